#pragma once

#include "config/TextTable.h"

#include <QString>

#include <memory>
#include <vector>

namespace tervo {

class MessageSink;
struct DataLocation;

// One row of a product-size table: the product covers pipe diameters in (DiameterFrom, DiameterTo]
// and insulation thicknesses in (ThicknessFrom, ThicknessTo], both in millimetres.
struct ProductRow
{
    double DiameterFrom = 0.0;
    double DiameterTo = 0.0;
    double ThicknessFrom = 0.0;
    double ThicknessTo = 0.0;
    QString ProductText;
    // The designation in English, from a field "en=..." after ProductText; empty when the row gives
    // none.
    QString ProductTextEnglish;

    // The designation to show in language: the English one where there is one, else ProductText.
    const QString& productText(Language language) const
    {
        return language == Language::English && !ProductTextEnglish.isEmpty() ? ProductTextEnglish
                                                                              : ProductText;
    }
};

// The rows of one table in file order; the look-ups depend on that order.
class ProductTable
{
public:
    int add(ProductRow line);
    const ProductRow& at(int index) const { return m_lines.at(static_cast<std::size_t>(index)); }
    ProductRow& at(int index) { return m_lines.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(m_lines.size()); }

private:
    std::vector<ProductRow> m_lines;
};

// The maker's product sizes for pipes ("_tol_r.dat") and sheets ("_tol_p.dat"). Each table is null
// until its file has been read; read-only afterwards.
class ProductTables
{
public:
    std::unique_ptr<ProductTable> PipeProductTable;
    std::unique_ptr<ProductTable> SheetProductTable;

    void LoadPipeProductTable(const DataLocation& location, MessageSink& ui);
    void LoadSheetProductTable(const DataLocation& location, MessageSink& ui);

    // The designation covering the pipe (outer diameter in metres, thickness in millimetres), in the
    // language of the texts; txtSeeHelp when no row covers it or the row names no product, "Error!"
    // after telling the user when the table is not loaded.
    QString LookupPipeProduct(double pipeDiameterM, double thicknessMm, MessageSink& ui) const;
    QString LookupSheetProduct(double thicknessMm, MessageSink& ui) const;
    // The row those look-ups take, or null when the table is not loaded or no row covers the size;
    // its ThicknessTo is the thickness of the product.
    const ProductRow* findPipeProduct(double pipeDiameterM, double thicknessMm) const;
    const ProductRow* findSheetProduct(double thicknessMm) const;

    // What the look-ups show: the designation of row in the language of the texts, txtSeeHelp for no
    // row or a row that names no product; without the table, notLoadedText after telling the user
    // notLoadedMessage of the pipes' or the sheets' table.
    static QString designationOf(const ProductRow* row);
    static const QString& notLoadedText();
    static QString notLoadedMessage(bool pipeTable);
};

} // namespace tervo
