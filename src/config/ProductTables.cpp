#include "config/ProductTables.h"

#include "config/DataLocation.h"
#include "config/IniFile.h"
#include "config/TextTable.h"
#include "util/Errors.h"
#include "util/MessageSink.h"
#include "util/NumberText.h"

#include <QByteArray>
#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

#include <array>
#include <optional>

namespace tervo {

int ProductTable::add(ProductRow line)
{
    m_lines.push_back(std::move(line));
    return count() - 1;
}

namespace {

// The tables are edited by hand at the sites, in whatever editor is at hand: a file saved as UTF-8
// (with or without BOM) or UTF-16 (with BOM, or told by its NUL bytes) is taken as such, and older files in
// the Cyrillic ANSI code page are recognised by not being valid UTF-8.
QString decodeTableText(const QByteArray& bytes)
{
    if (const std::optional<QStringConverter::Encoding> withBom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*withBom);
        return decoder(bytes);
    }
    if (const std::optional<IniFile::Encoding> utf16 = IniFile::unmarkedUtf16(bytes)) {
        QStringDecoder decoder(*utf16 == IniFile::Encoding::Utf16LE ? QStringConverter::Utf16LE
                                                                    : QStringConverter::Utf16BE);
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cyrillic("windows-1251");
    if (!cyrillic.isValid())
        return text; // no code-page support in this Qt build: keep the lossy UTF-8 reading
    return cyrillic(bytes);
}

// Lines end with CR LF, LF or CR, whichever the editor wrote.
QStringList splitTextLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

QStringList readTableLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return splitTextLines(decodeTableText(bytes));
}

// The tag of the field that gives the designation in English.
constexpr QStringView EnglishTag = u"en=";

// Fills the row field by field, so that a failing field leaves the ones before it set and the rest at
// their defaults. A missing ";" makes the field empty, which the number parser rejects. The fields
// after the designation are notes for the people who edit the file, except the first one tagged
// EnglishTag (in any case, blanks around it and its text ignored): the designation in English.
void fillRow(ProductRow& row, QString rest)
{
    const std::array<double*, 4> numbers = {&row.DiameterFrom, &row.DiameterTo, &row.ThicknessFrom,
                                            &row.ThicknessTo};
    for (double* field : numbers) {
        const qsizetype separator = rest.indexOf(u';');
        *field = parseNumber(separator < 0 ? QString() : rest.left(separator));
        rest.remove(0, separator + 1);
    }
    const qsizetype separator = rest.indexOf(u';');
    row.ProductText = separator < 0 ? rest : rest.left(separator);
    if (separator < 0)
        return;
    for (const QString& field : rest.sliced(separator + 1).split(u';')) {
        const QString note = field.trimmed();
        if (note.startsWith(EnglishTag, Qt::CaseInsensitive)) {
            row.ProductTextEnglish = note.sliced(EnglishTag.size()).trimmed();
            return;
        }
    }
}

// The first ten lines are a free-form header for the people who edit the file.
constexpr int HeaderLineCount = 10;

void loadTable(std::unique_ptr<ProductTable>& target, const QString& path, MessageSink& ui)
{
    target.reset();
    try {
        const QStringList lines = readTableLines(path);
        target = std::make_unique<ProductTable>();
        for (qsizetype i = HeaderLineCount; i < lines.size(); ++i) {
            if (lines.at(i).isEmpty())
                continue;
            // The row is in the table before it is parsed: a failing row stays, as far as it was read.
            const int index = target->add(ProductRow());
            fillRow(target->at(index), lines.at(i));
        }
    } catch (const Error& error) {
        ui.error(tx(txtErrReadTolerance) + error.message());
    }
}

template <typename Matches> const ProductRow* find(const ProductTable* table, Matches matches)
{
    if (!table)
        return nullptr;
    for (int i = 0; i < table->count(); ++i) {
        const ProductRow& row = table->at(i);
        if (matches(row))
            return &row;
    }
    return nullptr;
}

template <typename Matches>
QString lookup(const ProductTable* table, bool pipeTable, MessageSink& ui, Matches matches)
{
    if (!table) {
        ui.error(ProductTables::notLoadedMessage(pipeTable));
        return ProductTables::notLoadedText();
    }
    return ProductTables::designationOf(find(table, matches));
}

bool thicknessInBand(const ProductRow& row, double thicknessMm)
{
    return row.ThicknessFrom < thicknessMm && thicknessMm <= row.ThicknessTo;
}

auto pipeRowFor(double diameterMm, double thicknessMm)
{
    return [=](const ProductRow& row) {
        return row.DiameterFrom < diameterMm && diameterMm <= row.DiameterTo &&
               thicknessInBand(row, thicknessMm);
    };
}

} // namespace

QString ProductTables::designationOf(const ProductRow* row)
{
    if (!row)
        return tx(txtSeeHelp);
    const QString& text = row->productText(language());
    return text.isEmpty() ? tx(txtSeeHelp) : text;
}

const QString& ProductTables::notLoadedText()
{
    static const QString text = QStringLiteral("Error!");
    return text;
}

QString ProductTables::notLoadedMessage(bool pipeTable)
{
    return tx(txtErrFindTolerance) + (pipeTable ? QStringLiteral("Pipes Tolerance table not open!")
                                                : QStringLiteral("Sheets Tolerance table not open!"));
}

void ProductTables::LoadPipeProductTable(const DataLocation& location, MessageSink& ui)
{
    loadTable(PipeProductTable, location.pipeTableFile(), ui);
}

void ProductTables::LoadSheetProductTable(const DataLocation& location, MessageSink& ui)
{
    loadTable(SheetProductTable, location.sheetTableFile(), ui);
}

QString ProductTables::LookupPipeProduct(double pipeDiameterM, double thicknessMm, MessageSink& ui) const
{
    const double diameterMm = pipeDiameterM * 1000.0;
    return lookup(PipeProductTable.get(), true, ui, pipeRowFor(diameterMm, thicknessMm));
}

const ProductRow* ProductTables::findPipeProduct(double pipeDiameterM, double thicknessMm) const
{
    return find(PipeProductTable.get(), pipeRowFor(pipeDiameterM * 1000.0, thicknessMm));
}

const ProductRow* ProductTables::findSheetProduct(double thicknessMm) const
{
    return find(SheetProductTable.get(),
                [&](const ProductRow& row) { return thicknessInBand(row, thicknessMm); });
}

QString ProductTables::LookupSheetProduct(double thicknessMm, MessageSink& ui) const
{
    return lookup(SheetProductTable.get(), false, ui,
                  [&](const ProductRow& row) { return thicknessInBand(row, thicknessMm); });
}

} // namespace tervo
