#pragma once

#include <vector>

namespace tervo::calculation {

// One size of a product table as the table gives it, in millimetres: the product covers pipe diameters
// in (diameterFrom, diameterTo] and insulation thicknesses in (thicknessFrom, thicknessTo]. A flat
// surface's table carries diameters too; its look-up leaves them alone.
struct ProductSize
{
    double diameterFrom = 0.0;
    double diameterTo = 0.0;
    double thicknessFrom = 0.0;
    double thicknessTo = 0.0;
};

// The sizes of one product table in the table's order, where the first that covers a size is the
// product; a table that could not be read is not loaded.
struct ProductSizes
{
    bool loaded = false;
    std::vector<ProductSize> sizes;
};

// What the look-up of a thickness found.
struct ProductMatch
{
    enum class Kind
    {
        NotLookedUp, // the user-defined material has no products, or there was no thickness to look up
        NoTable,     // the table is not loaded
        NoneCovers,  // no size of the table covers it
        Found,       // index: the size that covers it
    };
    Kind kind = Kind::NotLookedUp;
    int index = -1;

    bool operator==(const ProductMatch&) const = default;
};

// The product for a pipe of the outside diameter (m) under insulation of the thickness (m), and for a
// flat surface under insulation of the thickness (m). The sizes are compared in the table's
// millimetres.
ProductMatch pipeProductSize(const ProductSizes& table, double pipeDiameter, double thickness);
ProductMatch sheetProductSize(const ProductSizes& table, double thickness);

} // namespace tervo::calculation
