/*
 * Sets up a calculation session with a fixed configuration of materials, claddings and media and
 * two small product tables, then opens calculation windows in it. The free functions type into a
 * window's input lines and read its result and report lines, either by position or by field and
 * label. prepare fills every input line of a new window in order. kindTestName supplies readable
 * names for tests parameterised by calculation kind.
 */
#include "support/CalcFixture.h"

#include "config/TextTable.h"
#include "model/WindowActions.h"

namespace tervo::test {

namespace {

Configuration makeConfiguration()
{
    Configuration config;
    // Each name list here is parallel to the record list after it: four materials, four claddings
    // and two media, matched by index. The last material uses UserDefinedMarker.
    config.MaterialNames = {QStringLiteral("Foam"), QStringLiteral("PE foam"), QStringLiteral("Wool"),
                            tx(txtConductivity)};
    config.Materials = {{0.035, 0.0001, -50, 110, false},
                        {0.038, 0.0002, -40, 100, true},
                        {0.033, 0.00019, -50, 250, false},
                        {MaterialRecord::UserDefinedMarker, -99, -200, 200, false}};
    config.CladdingNames = {tx(txtNone), QStringLiteral("Fe"), QStringLiteral("Alu"), QStringLiteral("Zero")};
    config.Claddings = {{0.93}, {0.44}, {0.13}, {0.0}};
    config.SteelEmissivity = 0.44;
    config.MediumNames = {QStringLiteral("Water"), QStringLiteral("Glycol")};
    config.Media = {{1000, 4180, 335, 0}, {1040, 3700, 250, -14}};
    return config;
}

ProductTables makeTables()
{
    ProductTables tables;
    tables.PipeProductTable = std::make_unique<ProductTable>();
    // Each table gets two rows, added in the order shown.
    tables.PipeProductTable->add({18, 22, 9, 13, QStringLiteral("P22-13"), {}});
    tables.PipeProductTable->add({18, 22, 13, 19, QStringLiteral("P22-19"), {}});
    tables.SheetProductTable = std::make_unique<ProductTable>();
    tables.SheetProductTable->add({0, 0, 9, 13, QStringLiteral("S13"), {}});
    tables.SheetProductTable->add({0, 0, 13, 19, QStringLiteral("S19"), {}});
    return tables;
}

} // namespace

CalcFixture::CalcFixture()
    : config(makeConfiguration()), tables(makeTables()), session(config, tables, ui),
      printDecision(session, ui)
{
    // The printer is attached only after the session and printDecision both exist, because
    // printDecision is built from the session. Window actions are attached last, to the finished
    // session.
    session.printer = &printDecision;
    attachWindowActions(session);
}

std::unique_ptr<CalculationWindow> CalcFixture::open(CalcType kind)
{
    // The window is shown before it is returned, and the caller owns it.
    auto form = std::make_unique<CalculationWindow>(session, kind);
    form->show();
    return form;
}

void type(CalculationWindow& form, int index, const QString& text)
{
    form.inputLines[index].setEditText(text);
}

void type(CalculationWindow& form, double CurrentValues::*field, const QString& text)
{
    form.input(field).setEditText(text);
}

QString result(const CalculationWindow& form, int index)
{
    return form.resultLines[index].editText();
}

QString result(const CalculationWindow& form, TextId label)
{
    return form.result(label).editText();
}

QStringList dataRows(const CalculationWindow& form)
{
    // Row 0 is the title, row 1 the heading.
    return form.reportLines.mid(2);
}

QStringList results(const CalculationWindow& form)
{
    QStringList texts;
    for (int i = 0; i < form.resultLines.count(); ++i)
        texts.append(result(form, i));
    return texts;
}

std::unique_ptr<CalculationWindow> prepare(CalcFixture& fx, CalcType kind, int material,
                                           const QStringList& texts)
{
    auto form = fx.open(kind);
    int next = 0;
    // Material lines take no text: they get the chosen material unless it is NoMaterial. Every
    // other line consumes the next text in order. For example, lines [value, material, value] with
    // texts {"a", "b"} type "a", choose the material, then type "b". texts must have at least as
    // many entries as there are non-material lines.
    for (int i = 0; i < form->inputLines.count(); ++i) {
        if (form->inputLines[i].kind() == lkMaterial) {
            if (material != NoMaterial)
                form->inputLines[i].chooseMaterial(material);
        } else {
            type(*form, i, texts.at(next++));
        }
    }
    return form;
}

std::string show(const QStringList& texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}

const char* kindTestName(CalcType kind)
{
    // The entries must follow the order that indexOf assigns to the calculation kinds, or tests
    // get the wrong names.
    static const char* const names[CalcTypeCount] = {"CondensationPipe",
                                                     "SurfaceTempPipe",
                                                     "HeatLossPipe",
                                                     "TempDropPipe",
                                                     "FreezePipe",
                                                     "CondensationSheet",
                                                     "HeatLossSheet",
                                                     "SurfaceTempSheet",
                                                     "PersonnelProtectionPipe",
                                                     "PersonnelProtectionSheet",
                                                     "EconomicThicknessPipe",
                                                     "EconomicThicknessSheet",
                                                     "MultiLayerPipe",
                                                     "MultiLayerSheet"};
    return names[indexOf(kind)];
}

} // namespace tervo::test
