/*
 * Test helpers that run the text mode inside the test process and supply the other command-line
 * tests with an oracle. runTervo and runCommandLine build the argument list the executable would
 * see, run CommandLine into string streams and return the exit code together with both outputs.
 * shippedData loads the configuration and both product tables once from the source data folder.
 * parseCsv reads CSV text back into rows keyed by header name. runEngine drives a calculation
 * window the way a user would, through a FakeUserInterface, and reports its status, messages,
 * results and last report line.
 */
#include "cli/CommandRun.h"

#include "cli/CommandLine.h"
#include "cli/ConsoleUserInterface.h"
#include "config/DataLocation.h"
#include "model/CalculationWindow.h"
#include "model/ConductivityDialog.h"
#include "model/CurrentValues.h"
#include "model/KindLayouts.h"
#include "model/Session.h"
#include "model/SurfaceCoefficientDialog.h"
#include "model/WindowActions.h"
#include "support/CalcFixture.h"
#include "support/FakeUserInterface.h"
#include "util/Csv.h"

#include <QBuffer>
#include <QTextStream>

#include <algorithm>

#include <gtest/gtest.h>

#include <utility>

namespace tervo::test {

namespace {

// Only a path handed over: it is the first argument given to CommandLine and the executable given
// to DataLocation::resolve.
const QString Executable = QStringLiteral("/opt/tervo/tervo");

DataLocation shippedLocation()
{
    // Built again on each call; ShippedData calls it once for each of the three loads.
    return DataLocation::resolve(Executable, QStringLiteral(TERVO_SOURCE_DATA_DIR));
}

int indexIn(const QStringList& list, const QString& text)
{
    // A text that parses as an integer is taken as the index itself, unchecked; any other text is
    // looked up in list. For example, "2" gives 2, "99" gives 99, and a name that is absent gives
    // -1.
    bool number = false;
    const int index = text.toInt(&number);
    return number ? index : static_cast<int>(list.indexOf(text));
}

using CV = CurrentValues;

// Finds the CurrentValues member a numeric column fills by a linear search; it returns nullptr for
// columns such as Medium, FlowUnit, the materials and the dialog columns, which runEngine handles
// on their own. Two names differ from their fields: Thickness2 and Thickness3 fill
// InsulationThickness2 and 3.
double CurrentValues::*fieldOf(const QString& column)
{
    static const std::vector<std::pair<const char*, double CurrentValues::*>> fields = {
        {"AmbientTemp", &CV::AmbientTemp},
        {"MediumTemp", &CV::MediumTemp},
        {"PipeDiameter", &CV::PipeDiameter},
        {"InsulationThickness", &CV::InsulationThickness},
        {"PipeLength", &CV::PipeLength},
        {"SurfaceCoeff", &CV::SurfaceCoeff},
        {"CostPerKw", &CV::CostPerKw},
        {"MediumDensity", &CV::MediumDensity},
        {"HeatCapacity", &CV::HeatCapacity},
        {"Flow", &CV::Flow},
        {"FreezingTemp", &CV::FreezingTemp},
        {"LatentHeat", &CV::LatentHeat},
        {"MaxIce", &CV::MaxIce},
        {"RelHumidity", &CV::RelHumidity},
        {"SurfaceArea", &CV::SurfaceArea},
        {"SurfaceTempLimit", &CV::SurfaceTempLimit},
        {"MaxThickness", &CV::MaxThickness},
        {"Thickness2", &CV::InsulationThickness2},
        {"Thickness3", &CV::InsulationThickness3},
        {"OperatingHoursYear", &CV::OperatingHoursYear},
        {"EnergyPrice", &CV::EnergyPrice},
        {"InterestRate", &CV::InterestRate},
        {"ServiceLife", &CV::ServiceLife},
        {"PriceEscalation", &CV::PriceEscalation},
        {"Maintenance", &CV::Maintenance},
        {"CostFixed", &CV::CostFixed},
        {"CostPerVolume", &CV::CostPerVolume},
        {"CostJacket", &CV::CostJacket},
        {"ThicknessFrom", &CV::ThicknessFrom},
        {"ThicknessTo", &CV::ThicknessTo},
        // The economic thickness has a line of its own for it; it goes into the CO2 dialog as well.
        {"Efficiency", &CV::HeatingEfficiency},
    };
    for (const auto& [name, field] : fields) {
        if (column == QLatin1StringView(name))
            return field;
    }
    return nullptr;
}

} // namespace

CommandRun runTervo(QStringList arguments)
{
    // The two prepends happen in reverse order, so the list begins "--config", data folder, and
    // then the caller's arguments.
    arguments.prepend(QStringLiteral(TERVO_SOURCE_DATA_DIR));
    arguments.prepend(QStringLiteral("--config"));
    return runCommandLine(std::move(arguments));
}

CommandRun runCommandLine(QStringList arguments)
{
    // The tests expect the Russian texts whatever the machine's language, unless they ask for another;
    // a run that switched the language leaves Russian behind for the tests that follow.
    const bool languageGiven = std::any_of(arguments.begin(), arguments.end(), [](const QString& a) {
        return a == u"--lang" || a.startsWith(QStringLiteral("--lang="));
    });
    // The Russian language is added only when the caller gave neither "--lang" nor "--lang=...".
    if (!languageGiven)
        arguments.prepend(QStringLiteral("--lang=ru"));
    // Prepended last so that it comes first and takes the place of argv[0].
    arguments.prepend(Executable);
    CommandRun result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    // The code stays empty when no command is given, which leaves the choice to the caller.
    result.code = CommandLine(arguments).run(out, err);
    // QTextStream buffers its writes, so without the flushes the strings could lack the tail of
    // the output.
    out.flush();
    err.flush();
    // Done after every run, whether or not the language was switched.
    setLanguage(Language::Russian);
    return result;
}

ShippedData::ShippedData()
{
    // It collects the messages from loading, and any message at all fails the test below.
    ConsoleUserInterface ui;
    config.LoadConfiguration(shippedLocation(), ui);
    tables.LoadPipeProductTable(shippedLocation(), ui);
    tables.LoadSheetProductTable(shippedLocation(), ui);
    EXPECT_TRUE(ui.messages().isEmpty());
}

const ShippedData& shippedData()
{
    // A function-local static is built on the first call, so every test in the process shares the
    // same loaded data.
    static const ShippedData data;
    return data;
}

CsvTable parseCsv(const QString& text)
{
    // The text goes into a QBuffer as UTF-8 bytes so that CsvReader can read it as it reads a
    // file.
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    CsvTable table;
    CsvRecord record;
    // Text without a header gives an empty table with no header and no rows.
    if (!reader.readHeader(record))
        return table;
    table.header = record.fields;
    while (reader.readRecord(record)) {
        QMap<QString, QString> row;
        // Fields past the end of the header all land under the same default key, and the last of
        // them is the one kept.
        for (qsizetype i = 0; i < record.fields.size(); ++i)
            row.insert(table.header.value(i), record.fields[i]);
        table.rows.append(row);
    }
    return table;
}

// The user's hands: each value typed into its line, the medium, flow unit and material picked from
// their boxes, the dialogs filled in by their scripts, calculate pressed.
EngineResult runEngine(CalcType kind, const Cells& cells)
{
    const ShippedData& data = shippedData();
    FakeUserInterface ui;
    Session session(data.config, data.tables, ui);
    // The window actions are attached to the session before the window is created, and the window
    // is shown before anything is typed.
    attachWindowActions(session);
    CalculationWindow form(session, kind);
    form.show();
    const KindLayout& layout = form.layout();

    QMap<QString, QString> given;
    for (const auto& [column, text] : cells)
        given.insert(QString::fromUtf8(column), QString::fromUtf8(text));

    if (given.contains(QStringLiteral("Medium")))
        form.inputLines[layout.mediumLine()].chooseMedium(
            indexIn(data.config.MediumNames, given[QStringLiteral("Medium")]));
    for (const auto& [column, text] : cells) {
        if (double CurrentValues::*field = fieldOf(QString::fromUtf8(column))) {
            const int line = layout.lineOfField(field);
            // A column whose field has no line in this kind's layout is skipped.
            if (line < 0)
                continue;
            QString typed = QString::fromUtf8(text);
            // The numeric fields turn a typed comma into a full stop.
            if (form.inputLines[line].kind() != lkMedium)
                typed.replace(u',', u'.');
            type(form, line, typed);
        }
    }
    if (given.contains(QStringLiteral("Thicknesses")))
        type(form, layout.lineOfText(&CV::Thicknesses), given[QStringLiteral("Thicknesses")]);
    // The unit is looked up by its exact text in flowUnits, -1 when absent; unlike indexIn, a
    // number here is not taken as an index.
    if (given.contains(QStringLiteral("FlowUnit")))
        form.inputLines[layout.flowRateLine()].chooseFlowRate(
            static_cast<int>(flowUnits().indexOf(given[QStringLiteral("FlowUnit")])));
    // The script is set before calculate and changes the dialog only when a UserConductivity
    // column is given.
    ui.thermalConductivityScript = [&](ConductivityDialog& dialog) {
        if (given.contains(QStringLiteral("UserConductivity"))) {
            dialog.conductivityText = given[QStringLiteral("UserConductivity")];
            dialog.confirm();
        }
    };
    const std::vector<int> materialLines = layout.materialLines();
    const char* const materialColumns[] = {"Material", "Material2", "Material3"};
    // The n-th material line of the layout takes the column Material, Material2 or Material3 in
    // that order.
    for (std::size_t layer = 0; layer < materialLines.size(); ++layer) {
        const QString column = QLatin1StringView(materialColumns[layer]);
        if (given.contains(column))
            form.inputLines[materialLines[layer]].chooseMaterial(
                indexIn(data.config.MaterialNames, given[column]));
    }
    // The CO2 values go straight into the session's CO2 edits, without any dialog script.
    const std::vector<std::pair<const char*, NumericEdit*>> co2 = {
        {"HeatingDays", &session.co2.heatingDaysEdit},
        {"OperatingHours", &session.co2.operatingHoursEdit},
        {"OilPrice", &session.co2.oilPriceEdit},
        {"Efficiency", &session.co2.efficiencyEdit}};
    for (const auto& [column, edit] : co2) {
        if (given.contains(QLatin1StringView(column)))
            edit->setText(given[QLatin1StringView(column)]);
    }
    // The surface coefficient dialog opens only when HLocation is given. Only the exact text
    // "outside" selects outside, so "Outside" or "inside" keeps the dialog's default, and
    // Orientation, WindSpeed, Cladding, Emissivity and SheetWidth matter only here.
    if (given.contains(QStringLiteral("HLocation"))) {
        ui.surfaceCoefficientScript = [&](SurfaceCoefficientDialog& dialog) {
            if (given[QStringLiteral("HLocation")] == u"outside")
                dialog.selectOutside();
            if (given.value(QStringLiteral("Orientation")) == u"vertical")
                dialog.selectVertical();
            if (given.contains(QStringLiteral("WindSpeed")))
                dialog.windSpeedText = given[QStringLiteral("WindSpeed")];
            if (given.contains(QStringLiteral("Cladding")))
                dialog.chooseCladding(indexIn(data.config.CladdingNames, given[QStringLiteral("Cladding")]));
            if (given.contains(QStringLiteral("Emissivity")))
                dialog.emissivityText = given[QStringLiteral("Emissivity")];
            if (given.contains(QStringLiteral("SheetWidth")))
                dialog.sheetWidthText = given[QStringLiteral("SheetWidth")];
            dialog.computeAndClose();
        };
        // Clicking the h button opens the dialog, whose script fills it in and closes it before
        // the calculation.
        form.inputLines[layout.surfaceCoeffLine()].clickHButton();
    }

    // Only messages that arrive after this point decide between "rejected" and "error".
    const qsizetype before = ui.messages.size();
    const bool calculated = form.calculate();
    EngineResult result;
    result.status = QStringLiteral("ok");
    // A refused calculation is "rejected" unless any message it produced is of the Error kind,
    // which makes it "error".
    if (!calculated) {
        result.status = QStringLiteral("rejected");
        for (qsizetype i = before; i < ui.messages.size(); ++i) {
            if (ui.messages[i].kind == UserInterface::MessageKind::Error)
                result.status = QStringLiteral("error");
        }
    }
    // Unlike the status, this string carries every message of the run, including those from typing
    // and from the dialogs.
    result.messages = ui.texts().join(QStringLiteral(" | "));
    for (const auto& line : form.resultLines)
        result.results.append(line->hasAlternatives() ? line->alternatives().join(QStringLiteral("; "))
                                                      : line->editText());
    // The report row is filled only after a successful calculation that left more than two report
    // lines, and it is the last of them.
    if (calculated && form.reportLines.size() > 2)
        result.reportRow = form.reportLines.last();
    return result;
}

} // namespace tervo::test
