#include "model/CalculationHandlers.h"

#include "config/TextTable.h"
#include "support/CalcFixture.h"
#include "support/TableRows.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace tervo;
using namespace tervo::test;

namespace {

using test::PrintTo;

QString fmt(const char* pattern, double value)
{
    return formatNumber(pattern, value);
}

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

double pipeK(double d, double s, double lambda, double h)
{
    const double de = d + 2 * s;
    return 1 / (std::log(de / d) / (6.28318 * lambda) + 1 / (de * h * 3.14159));
}

double foamLambda(double thetaA, double thetaM)
{
    return 0.035 + 0.0001 * (thetaA + thetaM) / 2;
}

enum Unit
{
    MetresPerSecond = 0,
    LitresPerSecond = 1,
    FeetPerSecond = 2,
    GallonsPerMinute = 3
};

struct Inputs
{
    const char* ambient = "20";
    const char* medium = "80";
    const char* density = "1000";
    const char* heatCapacity = "4180";
    const char* flow = "1";
    int unit = LitresPerSecond;
    const char* diameter = "25.4";
    const char* thickness = "20";
    const char* length = "100";
    const char* h = "9";
};

std::unique_ptr<CalculationWindow> openTempDrop(CalcFixture& fx, const Inputs& in)
{
    auto form = fx.open(ctTempDropPipe);
    form->inputLines[8].chooseMaterial(CalcFixture::Foam);
    form->inputLines[4].chooseFlowRate(in.unit);
    type(*form, 0, in.ambient);
    type(*form, 1, in.medium);
    type(*form, 2, in.density);
    type(*form, 3, in.heatCapacity);
    type(*form, 4, in.flow);
    type(*form, 5, in.diameter);
    type(*form, 6, in.thickness);
    type(*form, 7, in.length);
    type(*form, 9, in.h);
    return form;
}

// The medium approaches the air temperature exponentially along the pipe; change and heat as the
// window shows them: a cooling medium has a positive change and gives off heat (negative Q).
struct Expected
{
    QString change;
    QString heat;
};

Expected expected(double thetaA, double thetaM, double massFlow, double cp, double k, double length)
{
    const double change = (1 - std::exp(-k * length / (massFlow * cp))) * (thetaM - thetaA);
    const double heat = massFlow * cp * change;
    return {fmt("#0.00", thetaM > thetaA ? std::fabs(change) : -std::fabs(change)),
            fmt("#0.000", thetaM > thetaA ? -std::fabs(heat) : std::fabs(heat))};
}

// ---------------------------------------------------------------------------------------------------

struct FlowRow
{
    const char* name;
    const char* flow;
    int unit;
    const char* unitText;
    const char* diameter;
    double massFlow; // kg/s of water
};

class CalcTempDropFlow : public testing::TestWithParam<FlowRow>
{
};

// A volume flow of water gives its mass flow whatever the pipe; a velocity goes through the cross-section.
TEST_P(CalcTempDropFlow, MassFlowOfEachUnit)
{
    const FlowRow& r = GetParam();
    CalcFixture fx;
    Inputs in;
    in.flow = r.flow;
    in.unit = r.unit;
    in.diameter = r.diameter;
    auto form = openTempDrop(fx, in);
    ASSERT_TRUE(form->calculate());

    const double d = text(r.diameter).toDouble() / 1000;
    const Expected e = expected(20, 80, r.massFlow, 4180, pipeK(d, 0.02, foamLambda(20, 80), 9), 100);
    EXPECT_EQ(result(*form, 0), QStringLiteral("0.0400"));
    EXPECT_EQ(result(*form, 1), e.change);
    EXPECT_EQ(result(*form, 2), e.heat);
    EXPECT_TRUE(fx.ui.messages.isEmpty());
    ASSERT_EQ(form->reportLines.size(), 3);
    const QStringList cells = {text("20"),
                               text("80"),
                               text("1000"),
                               text("4180"),
                               text(r.flow) + u'[' + text(r.unitText) + u']',
                               text(r.diameter),
                               text("20"),
                               text("100"),
                               text("Foam "),
                               text("9"),
                               result(*form, 0),
                               result(*form, 1),
                               result(*form, 2)};
    EXPECT_EQ(form->reportLines[2], cells.join(u'\t') + u'\t');
}

INSTANTIATE_TEST_SUITE_P(
    Units, CalcTempDropFlow,
    testing::Values(FlowRow{"LitresPerSecondSmallPipe", "1", LitresPerSecond, "l/s", "25.4", 1.0},
                    FlowRow{"LitresPerSecondLargePipe", "1", LitresPerSecond, "l/s", "60.3", 1.0},
                    FlowRow{"GallonsPerMinute", "1", GallonsPerMinute, "gal/min", "25.4", 0.0630901964},
                    FlowRow{"MetresPerSecond", "0.5", MetresPerSecond, "m/s", "25.4",
                            (0.0127 * 3.14159) * 0.0127 * 0.5 * 1000},
                    FlowRow{"FeetPerSecond", "2", FeetPerSecond, "ft/s", "25.4",
                            (0.0127 * 3.14159) * 0.0127 * 2 * 0.3048 * 1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(calculateTempDropPipe, OneFootPerSecondIsPointThreeZeroFourEightMetresPerSecond)
{
    CalcFixture fx;
    Inputs feet;
    feet.unit = FeetPerSecond;
    Inputs metres;
    metres.flow = "0.3048";
    metres.unit = MetresPerSecond;
    auto a = openTempDrop(fx, feet);
    ASSERT_TRUE(a->calculate());
    auto b = openTempDrop(fx, metres);
    ASSERT_TRUE(b->calculate());
    EXPECT_EQ(result(*a, 1), result(*b, 1));
    EXPECT_EQ(result(*a, 2), result(*b, 2));
}

struct DirectionRow
{
    const char* name;
    const char* medium;
    const char* length;
    const char* change; // nullptr: as computed
};

class CalcTempDropDirection : public testing::TestWithParam<DirectionRow>
{
};

// The signs follow the medium: it cools and gives off heat, warms and takes heat in, or nothing happens;
// a very long pipe brings it to the air temperature.
TEST_P(CalcTempDropDirection, SignsAndLimits)
{
    const DirectionRow& r = GetParam();
    CalcFixture fx;
    Inputs in;
    in.medium = r.medium;
    in.length = r.length;
    auto form = openTempDrop(fx, in);
    ASSERT_TRUE(form->calculate());
    const double thetaM = text(r.medium).toDouble();
    const Expected e = expected(20, thetaM, 1, 4180, pipeK(0.0254, 0.02, foamLambda(20, thetaM), 9),
                                text(r.length).toDouble());
    EXPECT_EQ(result(*form, 1), r.change ? text(r.change) : e.change);
    EXPECT_EQ(result(*form, 2), e.heat);
    const double change = parseNumber(result(*form, 1));
    const double heat = parseNumber(result(*form, 2));
    if (thetaM < 20) {
        EXPECT_LT(change, 0);
        EXPECT_GT(heat, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Media, CalcTempDropDirection,
                         testing::Values(DirectionRow{"Cooling", "80", "100", nullptr},
                                         DirectionRow{"Warming", "5", "100", nullptr},
                                         DirectionRow{"SameTemperature", "20", "100", "0.00"},
                                         DirectionRow{"VeryLongPipe", "80", "1000000", "60.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bare pipe: no conductivity to speak of, and h is the program's for the bare pipe.
TEST(calculateTempDropPipe, BarePipe)
{
    CalcFixture fx;
    Inputs in;
    in.thickness = "0";
    auto form = openTempDrop(fx, in);
    ASSERT_TRUE(form->calculate());
    const double h = fx.session.values.SurfaceCoeff;
    EXPECT_EQ(result(*form, 0), QStringLiteral("-/-"));
    EXPECT_EQ(form->inputLines[9].ParaLineEditText(), fmt("#0.000", h));
    EXPECT_EQ(result(*form, 1), expected(20, 80, 1, 4180, 0.0254 * h * 3.14159, 100).change);
    // Unlike the heat-loss kinds, the thickness line keeps its text.
    EXPECT_EQ(form->inputLines[6].ParaLineEditText(), QStringLiteral("0"));
}

struct RangeRow
{
    const char* name;
    int line;
    const char* text;
    int unit;
    bool accepted;
    bool slabMessage = false;
};

class CalcTempDropRange : public testing::TestWithParam<RangeRow>
{
};

// The flow limits hold after the conversion to m/s or l/s.
TEST_P(CalcTempDropRange, AcceptsOrRefuses)
{
    const RangeRow& r = GetParam();
    CalcFixture fx;
    Inputs in;
    in.unit = r.unit;
    auto form = openTempDrop(fx, in);
    type(*form, r.line, r.text);
    EXPECT_EQ(form->calculate(), r.accepted);
    if (r.accepted) {
        EXPECT_EQ(form->reportLines.size(), 3);
        EXPECT_EQ(fx.ui.texts(), r.slabMessage ? QStringList{tx(txtRecommendSlabs)} : QStringList{});
    } else {
        EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgEnterSensibleValues)});
        for (const auto& line : form->resultLines)
            EXPECT_TRUE(line->ParaLineEditText().isEmpty());
        EXPECT_EQ(form->reportLines.size(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CalcTempDropRange,
    testing::Values(RangeRow{"Flow1000MetresPerSecond", 4, "1000", MetresPerSecond, true},
                    RangeRow{"Flow1000_01MetresPerSecond", 4, "1000.01", MetresPerSecond, false},
                    RangeRow{"Flow0_001LitresPerSecond", 4, "0.001", LitresPerSecond, true},
                    RangeRow{"Flow0_0009LitresPerSecond", 4, "0.0009", LitresPerSecond, false},
                    RangeRow{"FlowFeetBelowLimit", 4, "3280.8", FeetPerSecond, true},
                    RangeRow{"FlowFeetAboveLimit", 4, "3280.87", FeetPerSecond, false},
                    RangeRow{"FlowGallonsBelowLimit", 4, "15850.3", GallonsPerMinute, true},
                    RangeRow{"FlowGallonsAboveLimit", 4, "15850.4", GallonsPerMinute, false},
                    RangeRow{"Density22580", 2, "22580", LitresPerSecond, true},
                    RangeRow{"Density22580_1", 2, "22580.1", LitresPerSecond, false},
                    RangeRow{"Density0_0009", 2, "0.0009", LitresPerSecond, false},
                    RangeRow{"HeatCapacity25000_1", 3, "25000.1", LitresPerSecond, false},
                    RangeRow{"HeatCapacity0_99", 3, "0.99", LitresPerSecond, false},
                    RangeRow{"h0_99", 9, "0.99", LitresPerSecond, false},
                    RangeRow{"h50_01", 9, "50.01", LitresPerSecond, false},
                    RangeRow{"Length0_0009", 7, "0.0009", LitresPerSecond, false},
                    RangeRow{"ThicknessNegative", 6, "-1", LitresPerSecond, false},
                    RangeRow{"Diameter114_999", 5, "114.999", LitresPerSecond, true, false},
                    RangeRow{"Diameter115", 5, "115", LitresPerSecond, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The material is asked for first, then the flow unit; both before any value is read.
TEST(calculateTempDropPipe, FlowUnitMustBeChosen)
{
    for (const bool withMaterial : {true, false}) {
        SCOPED_TRACE(withMaterial);
        CalcFixture fx;
        fx.session.values.FlowUnitIndex = -1;
        auto form = fx.open(ctTempDropPipe);
        if (withMaterial)
            form->inputLines[8].chooseMaterial(CalcFixture::Foam);
        type(*form, 0, "not a number");
        EXPECT_FALSE(form->calculate());
        EXPECT_EQ(fx.ui.texts(), QStringList{tx(withMaterial ? txtMsgSelectFlowUnit : txtMsgSelectMaterial)});
        EXPECT_TRUE(result(*form, 0).isEmpty());
        EXPECT_EQ(form->reportLines.size(), 2);
    }
}

// The temperatures are only written back when the window closes.
TEST(calculateTempDropPipe, StoresNothingButTheAutomaticH)
{
    CalcFixture fx;
    const CurrentValues before = fx.session.values;
    auto form = openTempDrop(fx, Inputs{});
    ASSERT_TRUE(form->calculate());
    EXPECT_EQ(fx.session.values.AmbientTemp, before.AmbientTemp);
    EXPECT_EQ(fx.session.values.MediumTemp, before.MediumTemp);
    EXPECT_EQ(fx.session.values.PipeLength, before.PipeLength);
    EXPECT_EQ(fx.session.values.SurfaceCoeff, before.SurfaceCoeff);
}

} // namespace
