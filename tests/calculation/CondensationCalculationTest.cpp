#include "calculation/CondensationCalculation.h"

#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace tervo;
using namespace tervo::calculation;

namespace {

using test::PrintTo;

// A material of a fixed 0.04 W/mK, usable from -50 to 110 degC: with h given as well, every thickness
// is a hand calculation.
Material fixedMaterial()
{
    Material m;
    m.law = {0.04, 0.0, true};
    m.minTemp = -50.0;
    m.maxTemp = 110.0;
    return m;
}

// A pipe of 22 mm at 0 degC in air of 20 degC and 80 %, h 9 W/m2K.
CondensationInput coldPipe()
{
    CondensationInput in;
    in.pipe = true;
    in.ambientTemp = 20.0;
    in.mediumTemp = 0.0;
    in.pipeDiameter = 0.022;
    in.surfaceCoeff = 9.0;
    in.relativeHumidity = 80.0;
    in.material = fixedMaterial();
    in.products.loaded = true; // a table without sizes: no product covers, and nothing is told
    return in;
}

// A wall at 5 degC in air of 25 degC and 60 %, h 4 W/m2K.
CondensationInput coldWall()
{
    CondensationInput in;
    in.pipe = false;
    in.ambientTemp = 25.0;
    in.mediumTemp = 5.0;
    in.surfaceCoeff = 4.0;
    in.relativeHumidity = 60.0;
    in.material = fixedMaterial();
    in.products.loaded = true;
    return in;
}

// The dew point of ISO 12241, theta_d = (phi / 100)^(1 / 8.02) (109.8 + theta_a) - 109.8, worked by
// hand; the Magnus formula (a 17.62, b 243.12 degC), gamma = ln(phi / 100) + a theta_a / (b + theta_a)
// and theta_d = b gamma / (a - gamma), agrees with each to a few hundredths of a kelvin.
struct DewPointRow
{
    std::string name;
    double ambient;
    double humidity;
    double dewPoint; // ISO 12241
    double magnus;
};

class CondensationDewPoint : public testing::TestWithParam<DewPointRow>
{
};

TEST_P(CondensationDewPoint, FollowsTheHandWorkedFormula)
{
    const DewPointRow& row = GetParam();
    CondensationInput in = coldWall();
    in.ambientTemp = row.ambient;
    in.relativeHumidity = row.humidity;
    // A medium far below any of these dew points: every row has the risk.
    in.mediumTemp = -40.0;
    const Outcome<CondensationResult> outcome = condensation(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome.result.dewPointFound);
    EXPECT_NEAR(outcome.result.dewPoint, row.dewPoint, 1e-4);
    EXPECT_NEAR(outcome.result.dewPoint, row.magnus, 0.05);
    EXPECT_LT(outcome.result.dewPoint, row.ambient);
}

INSTANTIATE_TEST_SUITE_P(
    Air, CondensationDewPoint,
    testing::Values(
        // ln 0.6 = -0.510826, / 8.02 = -0.063694, e^ = 0.938292; x 129.8 = 121.7903: 11.9903 degC.
        // Magnus: gamma = -0.510826 + 352.4 / 263.12 = 0.828487, 201.42 / 16.7915 = 11.995 degC.
        DewPointRow{"Air20At60", 20.0, 60.0, 11.9903, 11.995},
        // 0.938292 x 134.8 = 126.4818: 16.6818 degC. Magnus: gamma = 1.132095, 16.693 degC.
        DewPointRow{"Air25At60", 25.0, 60.0, 16.6818, 16.693},
        // ln 0.8 / 8.02 = -0.027823, e^ = 0.972560; x 129.8 = 126.2383: 16.4383 degC. Magnus: 16.44 degC.
        DewPointRow{"Air20At80", 20.0, 80.0, 16.4383, 16.440},
        // ln 0.96 / 8.02 = -0.0050900, e^ = 0.994923; x 129.8 = 129.1410: 19.3410 degC. Magnus: 19.34.
        DewPointRow{"Air20At96", 20.0, 96.0, 19.3410, 19.345}),
    [](const auto& info) { return info.param.name; });

TEST(CondensationCalculation, FlatSurfaceGetsTheHandWorkedThickness)
{
    // With the surface at the dew point theta_s = 16.6818 degC, the layer passes what the surface gives
    // to the air: lambda (theta_s - theta_m) / d = h (theta_a - theta_s), so
    // d = 0.04 x 11.6818 / (4 x 8.3182) = 0.467271 / 33.2729 = 0.0140436 m.
    const Outcome<CondensationResult> outcome = condensation(coldWall());
    ASSERT_TRUE(outcome.ok());
    const CondensationResult& r = outcome.result;
    EXPECT_TRUE(r.risk);
    EXPECT_NEAR(r.thickness, 0.0140436, 1e-7);
    EXPECT_TRUE(outcome.notices.empty());
}

TEST(CondensationCalculation, PipeGetsTheHandWorkedThickness)
{
    // Around a pipe h pi De (theta_a - theta_s) = 2 pi lambda (theta_s - theta_m) / ln(De / Di), so
    // De ln(De / 0.022) = 2 x 0.04 x 16.4383 / (9 x 3.5617) = 0.0410249; on paper De = 0.05 gives
    // 0.05 x ln 2.27273 = 0.041049, and bisection settles at De = 0.0499868 m: d = 0.0139934 m.
    const Outcome<CondensationResult> outcome = condensation(coldPipe());
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome.result.risk);
    EXPECT_NEAR(outcome.result.thickness, 0.0139934, 1e-7);
}

// Without risk (the medium warmer than the dew point) there is no thickness and no look-up; at the dew
// point itself there is.
TEST(CondensationCalculation, NoRiskAboveTheDewPoint)
{
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "flat");
        CondensationInput in = pipe ? coldPipe() : coldWall();
        in.ambientTemp = 20.0;
        in.relativeHumidity = 60.0; // dew point 11.9903 degC
        in.mediumTemp = 12.0;
        in.products.loaded = false; // a missing table would be told if it were looked up
        const Outcome<CondensationResult> dry = condensation(in);
        ASSERT_TRUE(dry.ok());
        EXPECT_TRUE(dry.result.dewPointFound);
        EXPECT_FALSE(dry.result.risk);
        EXPECT_EQ(dry.result.thickness, 0.0);
        EXPECT_EQ(dry.result.product.kind, ProductMatch::Kind::NotLookedUp);
        EXPECT_TRUE(dry.notices.empty());

        in.mediumTemp = 11.99;
        EXPECT_TRUE(condensation(in).result.risk);
    }
}

// The product tables of the calculation: a pipe of 18..22 mm under 9..13 or 13..19 mm, a flat surface
// under 9..13 or 13..19 mm.
ProductSizes pipeSizes()
{
    return {true, {{18, 22, 9, 13}, {18, 22, 13, 19}}};
}
ProductSizes sheetSizes()
{
    return {true, {{0, 0, 9, 13}, {0, 0, 13, 19}}};
}

struct ProductCase
{
    std::string name;
    bool pipe;
    bool userDefined;
    bool loaded;
    ProductMatch product;
    std::vector<NoticeCode> notices;
};

class CondensationProduct : public testing::TestWithParam<ProductCase>
{
};

// The thicknesses found are 13.993 mm on the pipe and 14.044 mm on the wall: both in the second size.
TEST_P(CondensationProduct, IsLookedUpForTheThicknessFound)
{
    const ProductCase& row = GetParam();
    CondensationInput in = row.pipe ? coldPipe() : coldWall();
    in.material.userDefined = row.userDefined;
    in.products = row.pipe ? pipeSizes() : sheetSizes();
    in.products.loaded = row.loaded;
    const Outcome<CondensationResult> outcome = condensation(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.result.product, row.product);
    std::vector<NoticeCode> codes;
    for (const Notice& notice : outcome.notices)
        codes.push_back(notice.code);
    EXPECT_EQ(codes, row.notices);
}

using Kind = ProductMatch::Kind;

INSTANTIATE_TEST_SUITE_P(
    Tables, CondensationProduct,
    testing::Values(
        ProductCase{"Pipe", true, false, true, {Kind::Found, 1}, {}},
        ProductCase{"Flat", false, false, true, {Kind::Found, 1}, {}},
        ProductCase{
            "PipeTableMissing", true, false, false, {Kind::NoTable}, {NoticeCode::PipeProductTableMissing}},
        ProductCase{
            "FlatTableMissing", false, false, false, {Kind::NoTable}, {NoticeCode::SheetProductTableMissing}},
        // The user-defined material has no products: no look-up, so no missing table either.
        ProductCase{"PipeUserDefined", true, true, false, {Kind::NotLookedUp}, {}},
        ProductCase{"FlatUserDefined", false, true, false, {Kind::NotLookedUp}, {}}),
    [](const auto& info) { return info.param.name; });

// A pipe of 115 mm is told that slabs or rolls insulate it, before a missing table is told, and only
// when it gets a thickness. De ln(De / 0.115) = 0.0410249 settles at De = 0.150922 m: d = 0.0179609 m,
// which no size of the 22 mm table covers.
TEST(CondensationCalculation, LargePipeIsToldAboutSlabsBeforeTheLookUp)
{
    CondensationInput in = coldPipe();
    in.pipeDiameter = 0.115;
    in.products = pipeSizes();
    Outcome<CondensationResult> outcome = condensation(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_NEAR(outcome.result.thickness, 0.0179609, 1e-7);
    EXPECT_EQ(outcome.result.product.kind, Kind::NoneCovers);
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::RecommendSlabs);
    EXPECT_DOUBLE_EQ(outcome.notices[0].value, 0.115);

    in.products.loaded = false;
    outcome = condensation(in);
    ASSERT_EQ(outcome.notices.size(), 2u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::RecommendSlabs);
    EXPECT_EQ(outcome.notices[1].code, NoticeCode::PipeProductTableMissing);

    // Just below 115 mm, and without the risk, nothing is told.
    in.pipeDiameter = 0.1149;
    EXPECT_FALSE(condensation(in).notices.contains(NoticeCode::RecommendSlabs));
    in.pipeDiameter = 0.115;
    in.mediumTemp = 17.0;
    EXPECT_TRUE(condensation(in).notices.empty());
}

// The ranges, each refused naming its field, and each limit itself accepted.
struct RangeRow
{
    std::string name;
    bool pipe;
    void (*change)(CondensationInput&);
    std::optional<Refusal> refusal; // none: accepted
};

class CondensationRanges : public testing::TestWithParam<RangeRow>
{
};

TEST_P(CondensationRanges, RefuseNamingTheField)
{
    const RangeRow& row = GetParam();
    CondensationInput in = row.pipe ? coldPipe() : coldWall();
    row.change(in);
    const Outcome<CondensationResult> outcome = condensation(in);
    if (!row.refusal) {
        EXPECT_TRUE(outcome.ok());
        return;
    }
    ASSERT_FALSE(outcome.ok());
    const Refusal& got = *outcome.refusal;
    EXPECT_EQ(got.code, row.refusal->code);
    EXPECT_EQ(got.field, row.refusal->field);
    EXPECT_DOUBLE_EQ(got.value, row.refusal->value);
    EXPECT_DOUBLE_EQ(got.low, row.refusal->low);
    EXPECT_DOUBLE_EQ(got.high, row.refusal->high);
    // Refused before the dew point is computed.
    EXPECT_FALSE(outcome.result.dewPointFound);
    EXPECT_EQ(condensationRangeRefusal(in).has_value(), true);
}

constexpr double NoLimit = 1e300;
constexpr RefusalCode Range = RefusalCode::InputsOutOfRange;

INSTANTIATE_TEST_SUITE_P(
    Pipe, CondensationRanges,
    testing::Values(
        RangeRow{"MediumWarmerThanAir", true, [](CondensationInput& in) { in.mediumTemp = 20.01; },
                 Refusal{Range, Field::MediumTemp, 20.01, -NoLimit, 20.0}},
        RangeRow{"MediumAsWarmAsAir", true, [](CondensationInput& in) { in.mediumTemp = 20.0; },
                 std::nullopt},
        // The medium warmer than the air is told before the air out of range.
        RangeRow{"AirTooHotAndColderThanMedium", true,
                 [](CondensationInput& in) {
                     in.ambientTemp = 300.5;
                     in.mediumTemp = 301.0;
                     in.material.maxTemp = 1000.0;
                 },
                 Refusal{Range, Field::MediumTemp, 301.0, -NoLimit, 300.5}},
        RangeRow{"AirTooHot", true,
                 [](CondensationInput& in) {
                     in.ambientTemp = 300.01;
                     in.material.maxTemp = 1000.0;
                 },
                 Refusal{Range, Field::AmbientTemp, 300.01, -200, 300}},
        RangeRow{"MediumTooCold", true,
                 [](CondensationInput& in) {
                     in.mediumTemp = -200.01;
                     in.material.minTemp = -273.0;
                 },
                 Refusal{Range, Field::MediumTemp, -200.01, -200, 300}},
        RangeRow{"DiameterTooSmall", true, [](CondensationInput& in) { in.pipeDiameter = 0.000999; },
                 Refusal{Range, Field::PipeDiameter, 0.000999, 0.001, NoLimit}},
        RangeRow{"DiameterOneMillimetre", true, [](CondensationInput& in) { in.pipeDiameter = 0.001; },
                 std::nullopt},
        RangeRow{"HTooSmall", true, [](CondensationInput& in) { in.surfaceCoeff = 0.99; },
                 Refusal{Range, Field::SurfaceCoeff, 0.99, 1, 50}},
        RangeRow{"HTooLarge", true, [](CondensationInput& in) { in.surfaceCoeff = 50.01; },
                 Refusal{Range, Field::SurfaceCoeff, 50.01, 1, 50}},
        RangeRow{"HOne", true, [](CondensationInput& in) { in.surfaceCoeff = 1; }, std::nullopt},
        RangeRow{"HFifty", true, [](CondensationInput& in) { in.surfaceCoeff = 50; }, std::nullopt},
        RangeRow{"HumidityTooLow", true, [](CondensationInput& in) { in.relativeHumidity = 24.9; },
                 Refusal{Range, Field::RelHumidity, 24.9, 25, 96}},
        RangeRow{"HumidityTooHigh", true, [](CondensationInput& in) { in.relativeHumidity = 96.1; },
                 Refusal{Range, Field::RelHumidity, 96.1, 25, 96}},
        RangeRow{"Humidity25", true, [](CondensationInput& in) { in.relativeHumidity = 25; }, std::nullopt},
        RangeRow{"Humidity96", true, [](CondensationInput& in) { in.relativeHumidity = 96; }, std::nullopt},
        // h is checked before the humidity.
        RangeRow{"HAndHumidity", true,
                 [](CondensationInput& in) {
                     in.surfaceCoeff = 60;
                     in.relativeHumidity = 10;
                 },
                 Refusal{Range, Field::SurfaceCoeff, 60, 1, 50}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Flat, CondensationRanges,
    testing::Values(
        RangeRow{"MediumWarmerThanAir", false, [](CondensationInput& in) { in.mediumTemp = 25.01; },
                 Refusal{Range, Field::MediumTemp, 25.01, -NoLimit, 25.0}},
        RangeRow{"HumidityTooHigh", false, [](CondensationInput& in) { in.relativeHumidity = 96.01; },
                 Refusal{Range, Field::RelHumidity, 96.01, -NoLimit, 96}},
        RangeRow{"Humidity96", false, [](CondensationInput& in) { in.relativeHumidity = 96; }, std::nullopt},
        // No lower humidity limit: very dry air has its dew point far below the medium.
        RangeRow{"HumidityZero", false, [](CondensationInput& in) { in.relativeHumidity = 0; }, std::nullopt},
        // A flat surface has no diameter to check.
        RangeRow{"NoDiameter", false, [](CondensationInput& in) { in.pipeDiameter = 0; }, std::nullopt},
        RangeRow{"HTooSmall", false, [](CondensationInput& in) { in.surfaceCoeff = 0.99; },
                 Refusal{Range, Field::SurfaceCoeff, 0.99, 1, 50}},
        RangeRow{"HTooLarge", false, [](CondensationInput& in) { in.surfaceCoeff = 50.01; },
                 Refusal{Range, Field::SurfaceCoeff, 50.01, 1, 50}}),
    [](const auto& info) { return info.param.name; });

// The material is checked before the ranges: none chosen, and too hot, refuse; too cold and
// polyethylene in the cold are told, and the calculation goes on to its ranges.
TEST(CondensationCalculation, MaterialComesFirst)
{
    CondensationInput in = coldPipe();
    in.material.chosen = false;
    in.relativeHumidity = 10; // out of range, but not reached
    Outcome<CondensationResult> outcome = condensation(in);
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->code, RefusalCode::NoMaterial);

    in = coldPipe();
    in.ambientTemp = 110.01;
    in.relativeHumidity = 10;
    outcome = condensation(in);
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->code, RefusalCode::MaterialTooHot);

    in = coldPipe();
    in.material.polyethyleneNote = true;
    in.mediumTemp = -50.01;
    in.relativeHumidity = 10;
    outcome = condensation(in);
    ASSERT_EQ(outcome.notices.size(), 2u);
    EXPECT_EQ(outcome.notices[0].code, NoticeCode::MaterialBelowMinTemp);
    EXPECT_EQ(outcome.notices[1].code, NoticeCode::PolyethyleneCold);
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->field, Field::RelHumidity);
}

// A layer that carries no heat leaves the surface at the medium's temperature however thick it is: no
// thickness reaches the dew point, which is known all the same (air at 20 degC and 60 %: 11.9903 degC).
TEST(CondensationCalculation, NoThicknessReachingTheDewPointIsUnsolvable)
{
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "flat");
        CondensationInput in = pipe ? coldPipe() : coldWall();
        in.ambientTemp = 20.0;
        in.relativeHumidity = 60.0;
        in.material.law = {0.0, 0.0, false};
        const Outcome<CondensationResult> outcome = condensation(in);
        ASSERT_TRUE(outcome.refusal);
        EXPECT_EQ(outcome.refusal->code, RefusalCode::Unsolvable);
        EXPECT_TRUE(outcome.result.dewPointFound);
        EXPECT_NEAR(outcome.result.dewPoint, 11.9903, 1e-4);
    }
}

// Realistic cold pipes: every one gets a finite positive thickness that puts its surface at the dew
// point. The surface is worked out independently of the engine, with pi = 3.14159: 60.3 mm under 30 mm at
// 0.04, 80 degC in air at 20 degC, h 9: layer ln(120.3 / 60.3) / (6.28318 x 0.04) = 2.748037, surface
// 1 / (3.14159 x 0.1203 x 9) = 0.293997 m K/W, so 20 + 60 x 0.293997 / 3.042034 = 25.7987 degC.
double dewPoint(double theta, double humidity)
{
    return std::pow(0.01 * humidity, 1 / 8.02) * (109.8 + theta) - 109.8;
}

double pipeSurface(double medium, double ambient, double diameter, double thickness, double lambda, double h)
{
    const double outer = diameter + 2 * thickness;
    const double inner = std::log(outer / diameter) / (2 * 3.14159 * lambda);
    const double outside = 1 / (3.14159 * outer * h);
    return ambient + (medium - ambient) * outside / (inner + outside);
}

TEST(CondensationCalculation, RealisticPipesGetTheDewPointThickness)
{
    ASSERT_NEAR(dewPoint(20, 60), 11.9903, 1e-4);
    ASSERT_NEAR(pipeSurface(80, 20, 0.0603, 0.03, 0.04, 9), 25.7987, 1e-4);
    // Foam: 0.035 + 0.0001 t W/mK, taken at the mean of the medium and the dew point.
    Material foam = fixedMaterial();
    foam.law = {0.035, 0.0001, false};
    const double diameters[] = {0.010, 0.022, 0.0603, 0.114};
    const double belowDewPoint[] = {0.5, 5, 20};
    for (double ambient = 15; ambient <= 35; ambient += 5) {
        for (double humidity = 40; humidity <= 90; humidity += 10) {
            for (const double below : belowDewPoint) {
                for (const double diameter : diameters) {
                    const double dew = dewPoint(ambient, humidity);
                    const double medium = std::round((dew - below) * 100) / 100;
                    SCOPED_TRACE(testing::Message() << "air " << ambient << " humidity " << humidity
                                                    << " medium " << medium << " diameter " << diameter);
                    CondensationInput in = coldPipe();
                    in.material = foam;
                    in.ambientTemp = ambient;
                    in.mediumTemp = medium;
                    in.pipeDiameter = diameter;
                    in.relativeHumidity = humidity;
                    const Outcome<CondensationResult> outcome = condensation(in);
                    ASSERT_TRUE(outcome.ok());
                    EXPECT_TRUE(outcome.notices.empty());
                    const double thickness = outcome.result.thickness;
                    ASSERT_TRUE(std::isfinite(thickness));
                    ASSERT_GT(thickness, 0.0);
                    const double lambda = 0.035 + 0.0001 * (medium + dew) * 0.5;
                    EXPECT_NEAR(pipeSurface(medium, ambient, diameter, thickness, lambda, 9), dew, 1e-3);
                }
            }
        }
    }
}

} // namespace
