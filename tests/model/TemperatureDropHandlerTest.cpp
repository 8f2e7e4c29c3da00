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
using CV = CurrentValues;

QString text(const char* s)
{
    return QString::fromUtf8(s);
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
    form->inputOfKind(lkMaterial).chooseMaterial(CalcFixture::Foam);
    form->input(&CV::Flow).chooseFlowRate(in.unit);
    type(*form, &CV::AmbientTemp, in.ambient);
    type(*form, &CV::MediumTemp, in.medium);
    type(*form, &CV::MediumDensity, in.density);
    type(*form, &CV::HeatCapacity, in.heatCapacity);
    type(*form, &CV::Flow, in.flow);
    type(*form, &CV::PipeDiameter, in.diameter);
    type(*form, &CV::InsulationThickness, in.thickness);
    type(*form, &CV::PipeLength, in.length);
    type(*form, &CV::SurfaceCoeff, in.h);
    return form;
}

// ---------------------------------------------------------------------------------------------------

struct FlowRow
{
    const char* name;
    const char* flow;
    int unit;
    const char* unitText;
    const char* diameter;
    const char* change; // as shown
    const char* heat;
};

class CalcTempDropFlow : public testing::TestWithParam<FlowRow>
{
};

// A volume flow of water gives its mass flow whatever the pipe; a velocity goes through the cross-section.
// Water at 80 degC in air at 20 degC, 100 m of pipe under 20 mm of foam (lambda 0.04 at the mean 50 degC),
// h 9. Worked by hand, per metre:
//   25.4 mm: ln(65.4 / 25.4) = 0.945773, layer 0.945773 / (6.28318 * 0.04) = 3.763115, surface
//     1 / (0.0654 * 9 * 3.14159) = 0.540792 m K/W, k = 1 / 4.303907 = 0.232347 W/mK;
//   60.3 mm: ln(100.3 / 60.3) = 0.508834, layer 2.024586, surface 0.352620 m K/W, k = 0.420662 W/mK.
// The medium then changes by (1 - e^(-k L / (m cp))) * 60 K and gives off m cp times that:
//   1 l/s is 1 kg/s: e^(-0.232347 * 100 / 4180) = e^-0.00555854, 0.332587 K, 1390.215 W; in the larger
//     pipe e^-0.01006368, 0.600793 K, 2511.313 W;
//   1 gal/min is 0.0630901964 kg/s: e^-0.08810468, 5.060099 K, 1334.434 W;
//   0.5 m/s through 25.4 mm is 0.0127 * 3.14159 * 0.0127 * 0.5 * 1000 = 0.25335353 kg/s: e^-0.02193986,
//     1.302056 K, 1378.901 W;
//   2 ft/s = 0.6096 m/s is 0.30888862 kg/s: e^-0.01799529, 1.070061 K, 1381.614 W.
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

    EXPECT_EQ(result(*form, txtMeanConductivity), QStringLiteral("0.0400"));
    EXPECT_EQ(result(*form, txtTempChange), text(r.change));
    EXPECT_EQ(result(*form, txtHeatLossQ), text(r.heat));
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
                               text("0.0400"),
                               text(r.change),
                               text(r.heat)};
    EXPECT_EQ(form->reportLines[2], cells.join(u'\t') + u'\t');
}

INSTANTIATE_TEST_SUITE_P(
    Units, CalcTempDropFlow,
    testing::Values(
        FlowRow{"LitresPerSecondSmallPipe", "1", LitresPerSecond, "l/s", "25.4", "0.33", "-1390.215"},
        FlowRow{"LitresPerSecondLargePipe", "1", LitresPerSecond, "l/s", "60.3", "0.60", "-2511.313"},
        FlowRow{"GallonsPerMinute", "1", GallonsPerMinute, "gal/min", "25.4", "5.06", "-1334.434"},
        FlowRow{"MetresPerSecond", "0.5", MetresPerSecond, "m/s", "25.4", "1.30", "-1378.901"},
        FlowRow{"FeetPerSecond", "2", FeetPerSecond, "ft/s", "25.4", "1.07", "-1381.614"}),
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
    EXPECT_EQ(result(*a, txtTempChange), result(*b, txtTempChange));
    EXPECT_EQ(result(*a, txtHeatLossQ), result(*b, txtHeatLossQ));
}

struct DirectionRow
{
    const char* name;
    const char* medium;
    const char* length;
    const char* change; // as shown
    const char* heat;
};

class CalcTempDropDirection : public testing::TestWithParam<DirectionRow>
{
};

// The signs follow the medium: it cools and gives off heat, warms and takes heat in, or nothing happens;
// a very long pipe brings it to the air temperature. 1 kg/s of water in 25.4 mm under 20 mm, air 20 degC:
//   80 degC over 100 m: 0.332587 K and 1390.215 W given off (worked out above);
//   5 degC: lambda at 12.5 degC is 0.03625, layer 0.945773 / (6.28318 * 0.03625) = 4.152402, k = 1
//     / 4.693194 = 0.213074 W/mK; (1 - e^-0.00509748) * -15 = -0.076268 K, 318.799 W taken in;
//   20 degC: no difference, nothing changes;
//   80 degC over 1000 km: e^-55.6 is nothing beside 1, so the full 60 K and 4180 * 60 = 250800 W.
TEST_P(CalcTempDropDirection, SignsAndLimits)
{
    const DirectionRow& r = GetParam();
    CalcFixture fx;
    Inputs in;
    in.medium = r.medium;
    in.length = r.length;
    auto form = openTempDrop(fx, in);
    ASSERT_TRUE(form->calculate());
    EXPECT_EQ(result(*form, txtTempChange), text(r.change));
    EXPECT_EQ(result(*form, txtHeatLossQ), text(r.heat));
    const double change = parseNumber(result(*form, txtTempChange));
    const double heat = parseNumber(result(*form, txtHeatLossQ));
    if (text(r.medium).toDouble() < 20) {
        EXPECT_LT(change, 0);
        EXPECT_GT(heat, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Media, CalcTempDropDirection,
                         testing::Values(DirectionRow{"Cooling", "80", "100", "0.33", "-1390.215"},
                                         DirectionRow{"Warming", "5", "100", "-0.08", "318.799"},
                                         DirectionRow{"SameTemperature", "20", "100", "0.00", "0.000"},
                                         DirectionRow{"VeryLongPipe", "80", "1000000", "60.00",
                                                      "-250800.000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bare pipe: no conductivity to speak of, and h is the program's for the bare pipe: steel at the
// medium's 80 degC in air at 20 degC, 0.44 * 5.67e-8 * (353.15^2 + 293.15^2) * (353.15 + 293.15)
// = 3.396528 of radiation and 1.25 * (60 / 0.0254)^0.25 = 8.714438 of convection, 12.110966 W/m2K. So
// k = 12.110966 * 3.14159 * 0.0254 = 0.966411 W/mK and the change (1 - e^-0.02311989) * 60 = 1.371280 K.
TEST(calculateTempDropPipe, BarePipe)
{
    CalcFixture fx;
    Inputs in;
    in.thickness = "0";
    auto form = openTempDrop(fx, in);
    ASSERT_TRUE(form->calculate());
    EXPECT_NEAR(fx.session.values.SurfaceCoeff, 12.110966, 1e-6);
    EXPECT_EQ(result(*form, txtMeanConductivity), QStringLiteral("-/-"));
    EXPECT_EQ(form->inputOfKind(lkSurfaceCoeff).ParaLineEditText(), QStringLiteral("12.111"));
    EXPECT_EQ(result(*form, txtTempChange), QStringLiteral("1.37"));
    // Unlike the heat-loss kinds, the thickness line keeps its text.
    EXPECT_EQ(form->input(&CV::InsulationThickness).ParaLineEditText(), QStringLiteral("0"));
}

struct RangeRow
{
    const char* name;
    double CV::*field;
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
    type(*form, r.field, r.text);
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
    testing::Values(RangeRow{"Flow1000MetresPerSecond", &CV::Flow, "1000", MetresPerSecond, true},
                    RangeRow{"Flow1000_01MetresPerSecond", &CV::Flow, "1000.01", MetresPerSecond, false},
                    RangeRow{"Flow0_001LitresPerSecond", &CV::Flow, "0.001", LitresPerSecond, true},
                    RangeRow{"Flow0_0009LitresPerSecond", &CV::Flow, "0.0009", LitresPerSecond, false},
                    RangeRow{"FlowFeetBelowLimit", &CV::Flow, "3280.8", FeetPerSecond, true},
                    RangeRow{"FlowFeetAboveLimit", &CV::Flow, "3280.87", FeetPerSecond, false},
                    RangeRow{"FlowGallonsBelowLimit", &CV::Flow, "15850.3", GallonsPerMinute, true},
                    RangeRow{"FlowGallonsAboveLimit", &CV::Flow, "15850.4", GallonsPerMinute, false},
                    RangeRow{"Density22580", &CV::MediumDensity, "22580", LitresPerSecond, true},
                    RangeRow{"Density22580_1", &CV::MediumDensity, "22580.1", LitresPerSecond, false},
                    RangeRow{"Density0_0009", &CV::MediumDensity, "0.0009", LitresPerSecond, false},
                    RangeRow{"HeatCapacity25000_1", &CV::HeatCapacity, "25000.1", LitresPerSecond, false},
                    RangeRow{"HeatCapacity0_99", &CV::HeatCapacity, "0.99", LitresPerSecond, false},
                    RangeRow{"h0_99", &CV::SurfaceCoeff, "0.99", LitresPerSecond, false},
                    RangeRow{"h50_01", &CV::SurfaceCoeff, "50.01", LitresPerSecond, false},
                    RangeRow{"Length0_0009", &CV::PipeLength, "0.0009", LitresPerSecond, false},
                    RangeRow{"ThicknessNegative", &CV::InsulationThickness, "-1", LitresPerSecond, false},
                    RangeRow{"Diameter114_999", &CV::PipeDiameter, "114.999", LitresPerSecond, true, false},
                    RangeRow{"Diameter115", &CV::PipeDiameter, "115", LitresPerSecond, true, true}),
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
            form->inputOfKind(lkMaterial).chooseMaterial(CalcFixture::Foam);
        type(*form, &CV::AmbientTemp, "not a number");
        EXPECT_FALSE(form->calculate());
        EXPECT_EQ(fx.ui.texts(), QStringList{tx(withMaterial ? txtMsgSelectFlowUnit : txtMsgSelectMaterial)});
        EXPECT_TRUE(result(*form, txtMeanConductivity).isEmpty());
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
