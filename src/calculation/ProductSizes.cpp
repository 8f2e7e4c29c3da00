#include "calculation/ProductSizes.h"

namespace tervo::calculation {

namespace {

bool thicknessInBand(const ProductSize& size, double thicknessMm)
{
    return size.thicknessFrom < thicknessMm && thicknessMm <= size.thicknessTo;
}

template <class Covers> ProductMatch firstCovering(const ProductSizes& table, Covers covers)
{
    if (!table.loaded)
        return {ProductMatch::Kind::NoTable};
    for (std::size_t i = 0; i < table.sizes.size(); ++i) {
        if (covers(table.sizes[i]))
            return {ProductMatch::Kind::Found, static_cast<int>(i)};
    }
    return {ProductMatch::Kind::NoneCovers};
}

} // namespace

ProductMatch pipeProductSize(const ProductSizes& table, double pipeDiameter, double thickness)
{
    // Millimetres exactly as the tables were always looked up with, so that a size on the border of
    // two rows keeps falling into the same one.
    const double diameterMm = pipeDiameter * 1000.0;
    const double thicknessMm = thickness * 1000;
    return firstCovering(table, [=](const ProductSize& size) {
        return size.diameterFrom < diameterMm && diameterMm <= size.diameterTo &&
               thicknessInBand(size, thicknessMm);
    });
}

ProductMatch sheetProductSize(const ProductSizes& table, double thickness)
{
    const double thicknessMm = thickness * 1000;
    return firstCovering(table, [=](const ProductSize& size) { return thicknessInBand(size, thicknessMm); });
}

} // namespace tervo::calculation
