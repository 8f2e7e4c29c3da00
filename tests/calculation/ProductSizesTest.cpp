#include "calculation/ProductSizes.h"

#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <string>

using namespace tervo::calculation;

namespace {

using tervo::test::PrintTo;
using Kind = ProductMatch::Kind;

// Pipes of 18..22 mm under 9..13 and 13..19 mm, pipes of 22..28 mm under 9..13 mm, and a second row for
// 18..22 mm under 9..13 mm that the first one hides.
const ProductSizes pipes{true, {{18, 22, 9, 13}, {18, 22, 13, 19}, {22, 28, 9, 13}, {18, 22, 9, 13}}};
const ProductSizes sheets{true, {{0, 0, 9, 13}, {0, 0, 13, 19}}};

struct SizeRow
{
    std::string name;
    double diameter;  // m
    double thickness; // m
    ProductMatch pipe;
};

class PipeProductSize : public testing::TestWithParam<SizeRow>
{
};

// Each size covers its bands open below and closed above, and the first size that covers is taken.
TEST_P(PipeProductSize, IsTheFirstSizeCoveringBoth)
{
    const SizeRow& row = GetParam();
    EXPECT_EQ(pipeProductSize(pipes, row.diameter, row.thickness), row.pipe);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, PipeProductSize,
    testing::Values(SizeRow{"Inside", 0.020, 0.010, {Kind::Found, 0}},
                    SizeRow{"UpperThicknessBelongs", 0.020, 0.013, {Kind::Found, 0}},
                    SizeRow{"LowerThicknessDoesNot", 0.020, 0.009, {Kind::NoneCovers}},
                    SizeRow{"NextThicknessBand", 0.020, 0.0131, {Kind::Found, 1}},
                    // 22 mm is the upper end of the first diameter band, not the start of the next one.
                    SizeRow{"UpperDiameterBelongs", 0.022, 0.010, {Kind::Found, 0}},
                    SizeRow{"NextDiameterBand", 0.0221, 0.010, {Kind::Found, 2}},
                    SizeRow{"LowerDiameterDoesNot", 0.018, 0.010, {Kind::NoneCovers}},
                    SizeRow{"TooThickForTheDiameter", 0.025, 0.015, {Kind::NoneCovers}}),
    [](const auto& info) { return info.param.name; });

TEST(ProductSizes, FlatSurfacesLookAtTheThicknessAlone)
{
    EXPECT_EQ(sheetProductSize(sheets, 0.013), (ProductMatch{Kind::Found, 0}));
    EXPECT_EQ(sheetProductSize(sheets, 0.014), (ProductMatch{Kind::Found, 1}));
    EXPECT_EQ(sheetProductSize(sheets, 0.009), (ProductMatch{Kind::NoneCovers}));
    EXPECT_EQ(sheetProductSize(sheets, 0.020), (ProductMatch{Kind::NoneCovers}));
}

TEST(ProductSizes, TableNotLoadedIsToldApartFromNoSize)
{
    const ProductSizes missing;
    EXPECT_EQ(pipeProductSize(missing, 0.020, 0.010), (ProductMatch{Kind::NoTable}));
    EXPECT_EQ(sheetProductSize(missing, 0.010), (ProductMatch{Kind::NoTable}));
    // A table that was read but holds no sizes covers nothing.
    const ProductSizes empty{true, {}};
    EXPECT_EQ(pipeProductSize(empty, 0.020, 0.010), (ProductMatch{Kind::NoneCovers}));
}

} // namespace
