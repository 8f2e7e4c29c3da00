// The product-size tables on arbitrary content, then look-ups with arbitrary numbers.
//
// Loading never crashes; a table that could be read is open afterwards (a file with NUL bytes that is not
// UTF-16 text is refused), and every look-up answers with a row's designation or the "see help" text,
// whatever number it is given: the table's own bounds and their neighbours, zero, subnormals, huge
// numbers, infinities, NaN, and two numbers taken from the input's last bytes.

#include "FuzzSupport.h"
#include "SilentUserInterface.h"

#include "config/DataLocation.h"
#include "config/IniFile.h"
#include "config/ProductTables.h"
#include "config/TextTable.h"
#include "util/Errors.h"

#include <QSet>
#include <QStringConverter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace tervo;

namespace {

using limits = std::numeric_limits<double>;

// Numbers no table row is written for, and two numbers taken from the input's last bytes.
std::vector<double> edgeValues(const uint8_t* data, size_t size)
{
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  6.0,
                                  0.006,
                                  limits::min(),
                                  limits::denorm_min(),
                                  limits::max(),
                                  -limits::max(),
                                  limits::infinity(),
                                  -limits::infinity(),
                                  limits::quiet_NaN(),
                                  1e-300,
                                  1e300};
    double tail[2] = {};
    const size_t taken = std::min(size, sizeof tail);
    std::memcpy(tail, data + size - taken, taken);
    values.insert(values.end(), std::begin(tail), std::end(tail));
    return values;
}

// A bound and its neighbours, where a comparison can go either way.
std::vector<double> around(std::initializer_list<double> bounds)
{
    std::vector<double> values;
    for (const double bound : bounds) {
        values.push_back(bound);
        values.push_back(std::nextafter(bound, limits::infinity()));
        values.push_back(std::nextafter(bound, -limits::infinity()));
    }
    return values;
}

// Text without a byte order mark: no NUL bytes, or those of UTF-16.
bool isText(const QByteArray& bytes)
{
    try {
        IniFile::unmarkedUtf16(bytes);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

QSet<QString> answersOf(const ProductTable& table)
{
    QSet<QString> answers{tx(txtSeeHelp)};
    for (int i = 0; i < table.count(); ++i)
        answers.insert(table.at(i).ProductText);
    return answers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::writeScratchFile(QStringLiteral("tervo_tol_r.dat"), bytes);
    fuzz::writeScratchFile(QStringLiteral("tervo_tol_p.dat"), bytes);
    const DataLocation location{fuzz::scratchDirectory(), QStringLiteral("tervo")};

    fuzz::SilentUserInterface ui;
    ProductTables tables;
    tables.LoadPipeProductTable(location, ui);
    tables.LoadSheetProductTable(location, ui);
    // A file with NUL bytes that is not UTF-16 text is refused as a whole, with a message for each table.
    if (!QStringConverter::encodingForData(bytes) && !isText(bytes)) {
        TERVO_FUZZ_CHECK(!tables.PipeProductTable && !tables.SheetProductTable, {});
        TERVO_FUZZ_CHECK(ui.messages == 2, QString::number(ui.messages));
        return 0;
    }
    // Otherwise the files exist and can be read, so both tables are open, however bad their rows.
    TERVO_FUZZ_CHECK(tables.PipeProductTable && tables.SheetProductTable, {});
    TERVO_FUZZ_CHECK(tables.PipeProductTable->count() == tables.SheetProductTable->count(), {});

    const QSet<QString> answers = answersOf(*tables.PipeProductTable);
    const auto checkPipe = [&](double diameterM, double thicknessMm) {
        const QString product = tables.LookupPipeProduct(diameterM, thicknessMm, ui);
        TERVO_FUZZ_CHECK(answers.contains(product), product);
    };
    const auto checkSheet = [&](double thicknessMm) {
        const QString product = tables.LookupSheetProduct(thicknessMm, ui);
        TERVO_FUZZ_CHECK(answers.contains(product), product);
    };

    const std::vector<double> edges = edgeValues(data, size);
    for (const double a : edges) {
        checkSheet(a);
        for (const double b : edges)
            checkPipe(a, b);
    }
    // The first rows' own bounds against each other and against the edge values; more rows only slow
    // the run down.
    const ProductTable& table = *tables.PipeProductTable;
    for (int i = 0; i < table.count() && i < 4; ++i) {
        const ProductRow& row = table.at(i);
        const std::vector<double> diameters = around({row.DiameterFrom / 1000.0, row.DiameterTo / 1000.0});
        const std::vector<double> thicknesses = around({row.ThicknessFrom, row.ThicknessTo});
        for (const double d : diameters) {
            for (const double t : thicknesses)
                checkPipe(d, t);
            for (const double e : edges)
                checkPipe(d, e);
        }
        for (const double t : thicknesses) {
            checkSheet(t);
            for (const double e : edges)
                checkPipe(e, t);
        }
    }

    ProductTables closed;
    const int before = ui.messages;
    TERVO_FUZZ_CHECK(closed.LookupPipeProduct(edges.back(), edges.front(), ui) == QStringLiteral("Error!"),
                     {});
    TERVO_FUZZ_CHECK(closed.LookupSheetProduct(edges.back(), ui) == QStringLiteral("Error!"), {});
    TERVO_FUZZ_CHECK(ui.messages == before + 2, {});
    return 0;
}
