/*
 * Checks that the `calc` and `batch` commands give, field for field, what runEngine gives for the
 * same cells, and that rows the command cannot take stop with a reason before anything is
 * calculated. calcArguments turns a kind and its cells into `calc <kind> --json column=text`
 * arguments. calcJson runs them through runTervo and parses standard output into the JSON object
 * the tests compare. kindCases feeds both the per-case suite and the batch test, which runs each
 * kind's cases as one CSV file. RowProblemTest and the single tests cover refused input,
 * plain-text output, the decimal separator option, notes about unread columns and a refused
 * thickness search.
 */
#include "cli/CalcColumns.h"
#include "cli/CommandRun.h"
#include "config/TextTable.h"
#include "support/SampleDataFolder.h"
#include "support/TempDir.h"
#include "util/NumberText.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tervo;
using namespace tervo::test;

namespace {

// Installations of every kind, each entered through the command line and by hand into the window.
struct KindCase
{
    // Also the gtest parameter name, through the generator lambda and PrintTo, so it must be
    // unique in the suite and hold only letters, digits and underscores.
    const char* name;
    // Chooses the kind name passed on the command line and the result columns that are compared.
    CalcType kind;
    // Column/text pairs. Columns are read both as UTF-8 and as Latin-1 here, which agree only for
    // ASCII names, so column names must stay ASCII. A column repeated in one case would collapse
    // to one JSON key and break the key count.
    Cells cells;
    // The status runEngine must give for these cells: "ok", "rejected" or "error". It is asserted
    // before the command is compared.
    const char* status;
};

// A material may be named by this text or by its index. The UnknownMaterial message lists the
// indices 0 to 8, with these five texts at 0, 1, 2, 3 and 6.
const char* const Rubber = "Вспененный каучук (трубки и листы)";
const char* const Polyethylene = "Вспененный полиэтилен";
const char* const MineralWool = "Цилиндры из минеральной ваты";
const char* const StoneWool = "Плиты из каменной ваты";
const char* const FoamGlass = "Пеностекло";

// Built once, on first call, as a function-local static and never changed. The batch test keeps
// pointers into it, and it needs at least one case for every kind, so adding a CalcType also needs
// a case here.
const std::vector<KindCase>& kindCases()
{
    // Decimals are given with both a comma ("0,04", "80,5") and a point ("1.1", "0.5"). Materials
    // are given both by text and by index, so both forms of input are exercised.
    static const std::vector<KindCase> cases = {
        {"CondensationPipeColdWater",
         ctCondensationPipe,
         {{"AmbientTemp", "25"},
          {"MediumTemp", "5"},
          {"PipeDiameter", "22"},
          {"Material", Rubber},
          {"RelHumidity", "80"}},
         "ok"},
        {"CondensationPipeNoMaterial", ctCondensationPipe, {{"AmbientTemp", "25"}}, "rejected"},
        {"CondensationPipeWarmMedium",
         ctCondensationPipe,
         {{"MediumTemp", "40"}, {"Material", "0"}},
         "rejected"},
        {"CondensationPipeOutsideH",
         ctCondensationPipe,
         {{"MediumTemp", "5"},
          {"RelHumidity", "70"},
          {"Material", "0"},
          {"HLocation", "outside"},
          {"Cladding", "Fe"},
          {"WindSpeed", "3"}},
         "ok"},
        {"SurfaceTempPipeHot",
         ctSurfaceTempPipe,
         {{"AmbientTemp", "20"},
          {"MediumTemp", "90"},
          {"PipeDiameter", "60"},
          {"InsulationThickness", "25"},
          {"Material", MineralWool}},
         "ok"},
        {"SurfaceTempPipeUserDefinedConductivity",
         ctSurfaceTempPipe,
         {{"MediumTemp", "60"}, {"Material", "8"}, {"UserConductivity", "0,04"}},
         "ok"},
        {"SurfaceTempPipeBareVertical",
         ctSurfaceTempPipe,
         {{"MediumTemp", "70"},
          {"InsulationThickness", "0"},
          {"Material", "2"},
          {"HLocation", "inside"},
          {"Orientation", "vertical"}},
         "ok"},
        {"SurfaceTempPipeTooHotForTheMaterial",
         ctSurfaceTempPipe,
         {{"MediumTemp", "200"}, {"Material", Rubber}},
         "rejected"},
        {"HeatLossPipeHotWithCo2",
         ctHeatLossPipe,
         {{"AmbientTemp", "10"},
          {"MediumTemp", "80,5"},
          {"PipeDiameter", "89"},
          {"InsulationThickness", "40"},
          {"PipeLength", "25"},
          {"Material", MineralWool},
          {"CostPerKw", "0,12"},
          {"HeatingDays", "200"},
          {"OperatingHours", "24"},
          {"OilPrice", "1.1"},
          {"Efficiency", "85"}},
         "ok"},
        {"HeatLossPipeBare",
         ctHeatLossPipe,
         {{"MediumTemp", "60"}, {"InsulationThickness", "0"}, {"Material", "2"}},
         "ok"},
        {"HeatLossPipeLargeDiameter",
         ctHeatLossPipe,
         {{"MediumTemp", "95"},
          {"PipeDiameter", "159"},
          {"InsulationThickness", "50"},
          {"Material", StoneWool}},
         "ok"},
        {"HeatLossPipeTinyDiameter",
         ctHeatLossPipe,
         {{"PipeDiameter", "0.5"}, {"Material", "2"}},
         "rejected"},
        {"TempDropPipeGlycolInLitres",
         ctTempDropPipe,
         {{"AmbientTemp", "5"},
          {"MediumTemp", "70"},
          {"Medium", "Этиленгликоль 30 %"},
          {"FlowUnit", "l/s"},
          {"Flow", "0.5"},
          {"PipeDiameter", "48"},
          {"InsulationThickness", "30"},
          {"PipeLength", "120"},
          {"Material", FoamGlass}},
         "ok"},
        {"TempDropPipeHeatCapacityOverridesThePreset",
         ctTempDropPipe,
         {{"Medium", "Вода"},
          {"HeatCapacity", "4000"},
          {"FlowUnit", "gal/min"},
          {"Flow", "12"},
          {"Material", "0"}},
         "ok"},
        {"FreezePipeWater",
         ctFreezePipe,
         {{"AmbientTemp", "-20"},
          {"MediumTemp", "10"},
          {"PipeDiameter", "28"},
          {"InsulationThickness", "19"},
          {"Material", "0"}},
         "ok"},
        {"FreezePipeGlycolNeverFreezes",
         ctFreezePipe,
         {{"AmbientTemp", "-10"},
          {"MediumTemp", "10"},
          {"Medium", "Пропиленгликоль 40 %"},
          {"Material", "0"}},
         "ok"},
        // The density shares its line with the medium box, which takes any key: the text fails only
        // when calculated.
        {"FreezePipeDensityNotANumber", ctFreezePipe, {{"MediumDensity", "abc"}, {"Material", "0"}}, "error"},
        {"CondensationSheetHumid",
         ctCondensationSheet,
         {{"AmbientTemp", "30"}, {"MediumTemp", "2"}, {"RelHumidity", "85"}, {"Material", Rubber}},
         "ok"},
        {"CondensationSheetNoRisk",
         ctCondensationSheet,
         {{"AmbientTemp", "20"}, {"MediumTemp", "15"}, {"RelHumidity", "30"}, {"Material", Rubber}},
         "ok"},
        {"HeatLossSheetInsideWithWidth",
         ctHeatLossSheet,
         {{"AmbientTemp", "15"},
          {"MediumTemp", "150"},
          {"InsulationThickness", "50"},
          {"SurfaceArea", "12"},
          {"Material", StoneWool},
          {"HLocation", "inside"},
          {"SheetWidth", "2"}},
         "ok"},
        {"HeatLossSheetColdHasNoSavings", ctHeatLossSheet, {{"MediumTemp", "-10"}, {"Material", "0"}}, "ok"},
        {"SurfaceTempSheetPolyethyleneCold",
         ctSurfaceTempSheet,
         {{"AmbientTemp", "20"}, {"MediumTemp", "0"}, {"Material", Polyethylene}},
         "ok"},
        {"SurfaceTempSheetOutsideAluminium",
         ctSurfaceTempSheet,
         {{"MediumTemp", "120"},
          {"Material", StoneWool},
          {"HLocation", "outside"},
          {"Cladding", "Алюминиевый лист"},
          {"WindSpeed", "5"}},
         "ok"},
        {"PersonnelProtectionPipeHotSteam",
         ctPersonnelProtectionPipe,
         {{"AmbientTemp", "25"},
          {"MediumTemp", "180"},
          {"PipeDiameter", "60"},
          {"Material", MineralWool},
          {"SurfaceTempLimit", "52"}},
         "ok"},
        {"PersonnelProtectionPipeOutsideAluminium",
         ctPersonnelProtectionPipe,
         {{"MediumTemp", "200"},
          {"PipeDiameter", "114.3"},
          {"Material", MineralWool},
          {"HLocation", "outside"},
          {"Cladding", "Алюминиевый лист"},
          {"WindSpeed", "2"}},
         "ok"},
        {"PersonnelProtectionPipeLimitBelowAir",
         ctPersonnelProtectionPipe,
         {{"AmbientTemp", "40"},
          {"MediumTemp", "150"},
          {"Material", MineralWool},
          {"SurfaceTempLimit", "40"}},
         "rejected"},
        {"PersonnelProtectionSheetBareIsCoolEnough",
         ctPersonnelProtectionSheet,
         {{"AmbientTemp", "20"}, {"MediumTemp", "45"}, {"Material", StoneWool}},
         "ok"},
        {"PersonnelProtectionSheetNotReachable",
         ctPersonnelProtectionSheet,
         {{"AmbientTemp", "20"},
          {"MediumTemp", "500"},
          {"Material", StoneWool},
          {"SurfaceTempLimit", "21"},
          {"MaxThickness", "50"}},
         "rejected"},
        {"EconomicThicknessPipeRange",
         ctEconomicThicknessPipe,
         {{"AmbientTemp", "10"},
          {"MediumTemp", "150"},
          {"PipeDiameter", "114.3"},
          {"Material", MineralWool},
          {"SurfaceCoeff", "10"},
          {"OperatingHoursYear", "8000"},
          {"EnergyPrice", "0,06"},
          {"InterestRate", "6"},
          {"ServiceLife", "15"},
          {"CostFixed", "25"},
          {"CostPerVolume", "1200"},
          {"CostJacket", "30"},
          {"HeatingDays", "300"}},
         "ok"},
        {"EconomicThicknessPipeList",
         ctEconomicThicknessPipe,
         {{"AmbientTemp", "10"},
          {"MediumTemp", "150"},
          {"PipeDiameter", "114.3"},
          {"Material", MineralWool},
          {"Thicknesses", "30; 40; 50; 60; 80; 100; 120"}},
         "ok"},
        {"EconomicThicknessPipeBadList",
         ctEconomicThicknessPipe,
         {{"MediumTemp", "150"}, {"Material", MineralWool}, {"Thicknesses", "30; 900"}},
         "rejected"},
        {"EconomicThicknessSheetCondensationGoverns",
         ctEconomicThicknessSheet,
         {{"AmbientTemp", "30"},
          {"MediumTemp", "-20"},
          {"Material", Rubber},
          {"RelHumidity", "90"},
          {"EnergyPrice", "0.01"},
          {"ThicknessTo", "200"}},
         "ok"},
        {"EconomicThicknessSheetNoInterest",
         ctEconomicThicknessSheet,
         {{"MediumTemp", "90"}, {"Material", StoneWool}, {"InterestRate", "0"}, {"Efficiency", "85"}},
         "ok"},
        {"MultiLayerPipeTwoLayers",
         ctMultiLayerPipe,
         {{"AmbientTemp", "20"},
          {"MediumTemp", "400"},
          {"PipeDiameter", "168.3"},
          {"Material", StoneWool},
          {"InsulationThickness", "80"},
          {"Material2", MineralWool},
          {"Thickness2", "60"},
          {"PipeLength", "10"}},
         "ok"},
        {"MultiLayerPipeInnerLayerTooThin",
         ctMultiLayerPipe,
         {{"AmbientTemp", "20"},
          {"MediumTemp", "400"},
          {"PipeDiameter", "168.3"},
          {"Material", StoneWool},
          {"InsulationThickness", "10"},
          {"Material2", MineralWool},
          {"Thickness2", "60"}},
         "rejected"},
        {"MultiLayerSheetThreeLayersOutside",
         ctMultiLayerSheet,
         {{"AmbientTemp", "0"},
          {"MediumTemp", "350"},
          {"Material", FoamGlass},
          {"InsulationThickness", "40"},
          {"Material2", StoneWool},
          {"Thickness2", "40"},
          {"Material3", MineralWool},
          {"Thickness3", "40"},
          {"HLocation", "outside"},
          {"Cladding", "Алюминиевый лист"},
          {"WindSpeed", "4"}},
         "ok"},
        {"MultiLayerSheetThirdLayerWithoutMaterial",
         ctMultiLayerSheet,
         {{"MediumTemp", "100"}, {"Material", StoneWool}, {"Material2", StoneWool}, {"Thickness3", "20"}},
         "rejected"},
    };
    // Returns a reference to the static, so the addresses of its elements stay fixed for the whole
    // run.
    return cases;
}

// Keeps the order of the cells. For example {"AmbientTemp", "25"} becomes the argument
// "AmbientTemp=25", placed after "calc", the kind name and "--json".
QStringList calcArguments(CalcType kind, const Cells& cells)
{
    QStringList arguments = {QStringLiteral("calc"), calcKindName(kind), QStringLiteral("--json")};
    for (const auto& [column, text] : cells)
        arguments.append(QString::fromUtf8(column) + u'=' + QString::fromUtf8(text));
    return arguments;
}

// Runs the command and copies the whole CommandRun to the caller when asked, so exit code and
// stderr can be checked too. It then parses stdout as JSON.
QJsonObject calcJson(CalcType kind, const Cells& cells, CommandRun* run = nullptr)
{
    const CommandRun r = runTervo(calcArguments(kind, cells));
    // The run is optional: the nullptr default lets callers that need only the JSON skip it.
    if (run)
        *run = r;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void. On
    // a parse failure the output and stderr are printed, and the empty object returned makes every
    // later key check fail.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString() << r.err.toStdString();
    return document.object();
}

// Empty fixture: it only binds KindCase as the parameter type for TEST_P and
// INSTANTIATE_TEST_SUITE_P.
class KindCaseTest : public testing::TestWithParam<KindCase>
{
};

// gtest calls this to print a parameter in test names and failures. Printing the name replaces a
// raw byte dump of the struct.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

// `tervo calc` shows exactly what the window shows when the same values are entered by hand.
TEST_P(KindCaseTest, CalcShowsWhatTheWindowShows)
{
    const KindCase& c = GetParam();
    // The engine result for the same cells is the reference every JSON field is compared against.
    const EngineResult expected = runEngine(c.kind, c.cells);
    // If the engine no longer gives the status written in the case, the case itself is out of
    // date. The test stops here, before comparing the command against it.
    ASSERT_EQ(expected.status, QLatin1StringView(c.status)) << expected.messages.toStdString();

    CommandRun run;
    const QJsonObject json = calcJson(c.kind, c.cells, &run);
    // Only "ok" exits with 0; "rejected" and "error" both exit with 1.
    EXPECT_EQ(run.code, expected.status == u"ok" ? 0 : 1);
    EXPECT_EQ(json.value(QStringLiteral("Status")).toString(), expected.status);
    EXPECT_EQ(json.value(QStringLiteral("Messages")).toString(), expected.messages);
    // Result columns pair with engine results by position, so the two lists must have the same
    // length.
    const QStringList names = resultColumnNames(c.kind);
    ASSERT_EQ(names.size(), expected.results.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(json.value(names[i]).toString(), expected.results[i]) << names[i].toStdString();
    EXPECT_EQ(json.value(QStringLiteral("ReportRow")).toString(), expected.reportRow);
    // Every input cell comes back under its own column exactly as typed, not reformatted.
    for (const auto& [column, text] : c.cells) {
        EXPECT_EQ(json.value(QLatin1StringView(column)).toString(), QString::fromUtf8(text));
    }
    // Keys are the inputs, the result columns and the three fixed keys Status, Messages and
    // ReportRow. CondensationPipeColdWater, with 5 cells, must therefore have 5 + names.size() + 3
    // keys, so the JSON carries no extra key.
    EXPECT_EQ(json.size(), static_cast<qsizetype>(c.cells.size()) + names.size() + 3);
    // Something worth comparing: an accepted calculation fills its results.
    if (expected.status == u"ok") {
        // Without this, a kind whose results are all empty would pass by comparing empty to empty.
        EXPECT_FALSE(expected.results.front().isEmpty());
    }
}

// Each instance is named after its case, for example
// Kinds/KindCaseTest.CalcShowsWhatTheWindowShows/HeatLossPipeBare.
INSTANTIATE_TEST_SUITE_P(Kinds, KindCaseTest, testing::ValuesIn(kindCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One file with the cases of a kind twice over, in two orders: each row gives what the window gives
// for it alone, whatever came before it.
TEST(BatchOfKindCasesTest, EveryRowAsInAFreshWindow)
{
    // Treats every integer below CalcTypeCount as a kind.
    for (int k = 0; k < CalcTypeCount; ++k) {
        const auto kind = static_cast<CalcType>(k);
        // Pointers into the static case list, all for the current kind.
        std::vector<const KindCase*> cases;
        for (const KindCase& c : kindCases()) {
            if (c.kind == kind)
                cases.push_back(&c);
        }
        ASSERT_FALSE(cases.empty());
        // The count is taken first, so the pushes below do not lengthen the loop. `i-- > 0` visits
        // count-1 down to 0 and then stops. Three cases a, b, c become a, b, c, c, b, a, so each
        // case runs once after different rows than the other time.
        const std::size_t count = cases.size();
        for (std::size_t i = count; i-- > 0;)
            cases.push_back(cases[i]);

        // The header is the union of the columns of all rows, in first-seen order.
        QStringList header;
        for (const KindCase* c : cases) {
            for (const auto& [column, text] : c->cells) {
                if (!header.contains(QLatin1StringView(column)))
                    header.append(QLatin1StringView(column));
            }
        }
        QString csv = header.join(u';') + u'\n';
        for (const KindCase* c : cases) {
            // Fields start empty, one per header column. A column a case does not give stays blank
            // in its row, and the test relies on a blank meaning the same as a column left out.
            QStringList fields(header.size());
            for (const auto& [column, text] : c->cells) {
                // A list of thicknesses holds the separator itself, so it is quoted.
                QString field = QString::fromUtf8(text);
                if (field.contains(u';'))
                    field = u'"' + field + u'"';
                // indexOf always finds the column, because the header was built from these same
                // cells.
                fields[header.indexOf(QLatin1StringView(column))] = field;
            }
            csv += fields.join(u';') + u'\n';
        }
        // The temporary directory holds the input file for the run. write returns the path that is
        // passed to the command.
        test::TempDir dir;
        // Two threads let rows run side by side. Each row must still match a fresh runEngine call,
        // whatever rows came before it or ran next to it.
        const CommandRun run = runTervo({QStringLiteral("batch"), calcKindName(kind),
                                         dir.write(QStringLiteral("in.csv"), csv.toUtf8()),
                                         QStringLiteral("--threads"), QStringLiteral("2")});
        const CsvTable table = parseCsv(run.out);
        // One output row per input row, in input order. Otherwise the rows cannot be paired with
        // cases by index.
        ASSERT_EQ(table.rows.size(), static_cast<qsizetype>(cases.size())) << run.err.toStdString();
        const QStringList names = resultColumnNames(kind);
        bool allOk = true;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // Recomputed for each row on its own, as the reference for that row.
            const EngineResult expected = runEngine(kind, cases[i]->cells);
            const QMap<QString, QString>& row = table.rows[static_cast<qsizetype>(i)];
            // Names the case in any failure inside this loop iteration.
            SCOPED_TRACE(cases[i]->name);
            EXPECT_EQ(row[QStringLiteral("Status")], expected.status);
            EXPECT_EQ(row[QStringLiteral("Messages")], expected.messages);
            for (qsizetype r = 0; r < names.size(); ++r)
                EXPECT_EQ(row[names[r]], expected.results[r]);
            EXPECT_EQ(row[QStringLiteral("ReportRow")], expected.reportRow);
            allOk = allOk && expected.status == u"ok";
        }
        // The batch exits with 0 only when every row is "ok".
        EXPECT_EQ(run.code, allOk ? 0 : 1);
    }
}

// Values that cannot be entered, and dialogs that do not take what they are given: the row stops
// before calculate, with the reason.
struct ProblemCase
{
    // Test name, printed by PrintTo and by the generator lambda.
    const char* name;
    CalcType kind;
    Cells cells;
    // The expected status: "error" for values the command refuses to take, "rejected" for values
    // refused as out of range or unfit for the case.
    const char* status;
    QString message; // the first message shown
};

// Empty fixture binding ProblemCase as the parameter type.
class RowProblemTest : public testing::TestWithParam<ProblemCase>
{
};

// Prints the case name in test names and failures instead of the struct's bytes.
void PrintTo(const ProblemCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(RowProblemTest, StopsWithTheReason)
{
    const ProblemCase& c = GetParam();
    CommandRun run;
    const QJsonObject json = calcJson(c.kind, c.cells, &run);
    // Every problem row exits with 1.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(json.value(QStringLiteral("Status")).toString(), QLatin1StringView(c.status));
    // Messages are joined with " | ", and only the first is compared. "A | B" yields "A"; a single
    // message is compared whole.
    EXPECT_EQ(json.value(QStringLiteral("Messages")).toString().section(QStringLiteral(" | "), 0, 0),
              c.message);
    // Stopping before calculate leaves the report row and the first result column empty.
    EXPECT_TRUE(json.value(QStringLiteral("ReportRow")).toString().isEmpty());
    EXPECT_TRUE(json.value(resultColumnNames(c.kind).front()).toString().isEmpty());
}

// The expected range message for a user-typed conductivity. QString::replace puts the conductivity
// label into every "%s" of the format text.
QString rangeMessage()
{
    QString message = tx(txtMsgEnterSensibleValuesFmt);
    return message.replace(QStringLiteral("%s"), tx(txtConductivityLambda));
}

// The first message for each row is given in full. For an unknown material it includes the whole
// numbered list of materials, so a change to the material list changes that expectation too.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowProblemTest,
    testing::Values(
        ProblemCase{
            "UnknownMaterial",
            ctHeatLossPipe,
            {{"Material", "Cheese"}},
            "error",
            QStringLiteral("column Material: unknown material 'Cheese'; the materials are: 0 ") +
                QString::fromUtf8(Rubber) + QStringLiteral("; 1 ") + QString::fromUtf8(Polyethylene) +
                QStringLiteral("; 2 ") + QString::fromUtf8(MineralWool) + QStringLiteral("; 3 ") +
                QString::fromUtf8(StoneWool) +
                QStringLiteral("; 4 Пенополиизоцианурат (PIR); 5 Экструдированный пенополистирол; 6 ") +
                QString::fromUtf8(FoamGlass) +
                QStringLiteral("; 7 Маты из стеклянного штапельного волокна; 8 ") + tx(txtConductivity)},
        ProblemCase{
            "KeyTheFieldDiscards",
            ctHeatLossPipe,
            {{"AmbientTemp", "1e3"}, {"Material", "0"}},
            "error",
            QStringLiteral("column AmbientTemp: '1e3' cannot be typed into the field, which takes only "
                           "digits, '-', ',' and '.'")},
        ProblemCase{
            "UnknownFlowUnit",
            ctTempDropPipe,
            {{"FlowUnit", "mph"}},
            "error",
            QStringLiteral("column FlowUnit: unknown flow unit 'mph'; the units are: 0 m/s; 1 l/s; 2 ft/s; 3 "
                           "gal/min")},
        ProblemCase{"UnknownLocation",
                    ctHeatLossPipe,
                    {{"HLocation", "roof"}},
                    "error",
                    QStringLiteral("column HLocation: 'roof' is neither inside nor outside")},
        ProblemCase{"ConductivityOutOfRange",
                    ctSurfaceTempPipe,
                    {{"Material", "8"}, {"UserConductivity", "0.5"}},
                    "rejected",
                    rangeMessage()},
        // The density line takes any key, as in the window; calculate names the line it cannot read.
        ProblemCase{"DensityNotANumber",
                    ctTempDropPipe,
                    {{"MediumDensity", "abc"}, {"Material", "0"}},
                    "error",
                    QString::fromUtf8("Ошибка вычисления! Поле «Плотность среды, кг/м3»: «abc» — не число.")},
        ProblemCase{"ConductivityNotANumber",
                    ctSurfaceTempPipe,
                    {{"Material", "8"}, {"UserConductivity", "x"}},
                    "error",
                    QStringLiteral("'x' is not a valid floating point value")},
        ProblemCase{"StillAirOutside",
                    ctHeatLossPipe,
                    {{"Material", "0"}, {"HLocation", "outside"}, {"Cladding", "Fe"}, {"WindSpeed", "0"}},
                    "rejected",
                    tx(txtMsgEnterSensibleValues)},
        // Typing an emissivity clears the cladding, which the outside case needs.
        ProblemCase{"EmissivityTypedOutside",
                    ctHeatLossSheet,
                    {{"Material", "0"},
                     {"HLocation", "outside"},
                     {"Cladding", "Fe"},
                     {"WindSpeed", "2"},
                     {"Emissivity", "0.5"}},
                    "rejected",
                    tx(txtMsgEnterSensibleValues)},
        ProblemCase{"OutsideForABarePipe",
                    ctHeatLossPipe,
                    {{"InsulationThickness", "0"}, {"Material", "0"}, {"HLocation", "outside"}},
                    "error",
                    QStringLiteral("column HLocation: outside is not offered for a bare surface (insulation "
                                   "thickness 0)")}),
    [](const auto& info) { return std::string(info.param.name); });

// Plain-text output for kind "6", whose title is expected to be the heat-loss-sheet title. The
// second half shows what a rejected run prints.
TEST(CalcCommandTest, TextShowsResultLinesMessagesAndStatus)
{
    const CommandRun r = runTervo({QStringLiteral("calc"), QStringLiteral("6"),
                                   QStringLiteral("MediumTemp=60"), QStringLiteral("Material=0")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // SkipEmptyParts drops blank lines, so the count of 8 counts only lines with text: title,
    // result lines and status.
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 8) << r.out.toStdString();
    EXPECT_EQ(lines[0], tx(txtTitleHeatLossSheet));
    EXPECT_EQ(lines[1], tx(txtMeanConductivity) + QStringLiteral(": 0.0373 ") + tx(txtUnitConductivity));
    // Only the start of this line is fixed, so the rest of the size list can vary without failing
    // the test.
    EXPECT_TRUE(lines[6].startsWith(tx(txtAltProductSize) + QStringLiteral(": 6; 9; 13;")));
    EXPECT_EQ(lines[7], QStringLiteral("Status: ok"));
    // No note appears on stderr, because the kind reads every column it was given.
    EXPECT_TRUE(r.err.isEmpty());

    // The kind is given by name, with no cells. Rejection then comes from the missing material.
    const CommandRun rejected = runTervo({QStringLiteral("calc"), QStringLiteral("heat-loss-sheet")});
    EXPECT_EQ(rejected.code, 1);
    // A rejected run prints the title, a "message: " line and the status, with no result lines.
    EXPECT_EQ(rejected.out, tx(txtTitleHeatLossSheet) + QStringLiteral("\nmessage: ") +
                                tx(txtMsgSelectMaterial) + QStringLiteral("\nStatus: rejected\n"));
}

// The separator applies to the numbers the program writes, for the run only.
TEST(CalcCommandTest, DecimalSeparatorForTheRun)
{
    // The CommandRun lives only inside the lambda; just the parsed object is kept.
    const QJsonObject json = [] {
        const CommandRun r = runTervo({QStringLiteral("calc"), QStringLiteral("surface-temp-sheet"),
                                       QStringLiteral("--decimal-separator"), QStringLiteral(","),
                                       QStringLiteral("Material=0"), QStringLiteral("MediumTemp=60.5"),
                                       QStringLiteral("--json")});
        return QJsonDocument::fromJson(r.out.toUtf8()).object();
    }();
    // With "," as the separator, a number the program computes is written as 0,0373.
    EXPECT_EQ(json.value(QStringLiteral("MeanConductivity")).toString(), QStringLiteral("0,0373"));
    // What the user typed stays as typed.
    EXPECT_TRUE(json.value(QStringLiteral("ReportRow"))
                    .toString()
                    .startsWith(QStringLiteral("25,00\t60.5\t10,000\t")));
    // The process-wide separator still reports '.' afterwards, so the option held for that run
    // only.
    EXPECT_EQ(systemSeparators().decimal, u'.');
}

TEST(CalcCommandTest, ColumnsTheKindDoesNotReadAreNoted)
{
    // PipeLength is a column that surface-temp-sheet does not read.
    const CommandRun r = runTervo({QStringLiteral("calc"), QStringLiteral("surface-temp-sheet"),
                                   QStringLiteral("Material=0"), QStringLiteral("PipeLength=12")});
    // An unread column does not fail the run.
    EXPECT_EQ(r.code, 0);
    // The note goes to stderr as one line, naming the kind and the column.
    EXPECT_EQ(r.err, QStringLiteral("tervo: note: surface-temp-sheet does not read PipeLength\n"));
}

// A layer that carries no heat: no thickness keeps the surface above the dew point, so the thickness
// search is refused. The dew point is known before the search and shown all the same, by calc and in
// the batch row: air at 20 degC and 80 % has its dew point at 16.4383 degC.
TEST(CalcCommandTest, ARefusedThicknessSearchStillShowsTheDewPoint)
{
    // A copy of the sample data folder, whose configuration this test may change without touching
    // the source data.
    SampleDataFolder data(QStringLiteral(TERVO_SOURCE_DATA_DIR));
    // Replaces one material entry of the copied configuration; the cells below pick Material=7.
    data.setConfigValue(QStringLiteral("Mat8"), QStringLiteral("Nothing passes;0;0;-60;180;0;"));
    const QStringList cells = {QStringLiteral("AmbientTemp=20"), QStringLiteral("MediumTemp=0"),
                               QStringLiteral("SurfaceCoeff=9"), QStringLiteral("RelHumidity=80"),
                               QStringLiteral("Material=7")};
    // Both condensation kinds are checked. Only the pipe kind also gets a PipeDiameter cell.
    for (const QString& kind : {QStringLiteral("condensation-pipe"), QStringLiteral("condensation-sheet")}) {
        SCOPED_TRACE(kind.toStdString());
        // --config comes before the command, so runCommandLine is given the full argument list.
        QStringList arguments = {QStringLiteral("--config"), data.path(), QStringLiteral("calc"), kind};
        arguments += cells;
        if (kind == u"condensation-pipe")
            arguments << QStringLiteral("PipeDiameter=22");
        const CommandRun calc = runCommandLine(arguments);
        EXPECT_EQ(calc.code, 1);
        EXPECT_TRUE(calc.out.contains(tx(txtMsgEnterSensibleValues))) << calc.out.toStdString();
        // The 16.4383 degC dew point appears in the text output rounded to two places, as 16.44
        // °C.
        EXPECT_TRUE(calc.out.contains(QStringLiteral(": 16.44 °C\n"))) << calc.out.toStdString();
        // A text run ends with its status line, here after the refusal message and the dew point.
        EXPECT_TRUE(calc.out.endsWith(QStringLiteral("Status: rejected\n"))) << calc.out.toStdString();

        TempDir dir;
        QStringList header, row;
        // sliced(4) skips --config, the path, "calc" and the kind, leaving only column=value
        // cells. Splitting at the first '=' turns "PipeDiameter=22" into the header PipeDiameter
        // and the field 22.
        for (const QString& cell : arguments.sliced(4)) {
            header << cell.section(u'=', 0, 0);
            row << cell.section(u'=', 1);
        }
        const QString in = dir.write(QStringLiteral("in.csv"),
                                     (header.join(u';') + u'\n' + row.join(u';') + u'\n').toUtf8());
        const CommandRun batch =
            runCommandLine({QStringLiteral("--config"), data.path(), QStringLiteral("batch"), kind, in});
        const CsvTable table = parseCsv(batch.out);
        ASSERT_EQ(table.rows.size(), 1) << batch.out.toStdString() << batch.err.toStdString();
        EXPECT_EQ(table.rows[0].value(QStringLiteral("Status")), QStringLiteral("rejected"));
        // The batch row keeps the dew point, in its own format "16.44", although the row is
        // rejected.
        EXPECT_EQ(table.rows[0].value(QStringLiteral("DewPoint")), QStringLiteral("16.44"));
        // The thickness the search was refused for stays empty.
        EXPECT_TRUE(table.rows[0].value(QStringLiteral("MinThickness")).isEmpty());
    }
}

} // namespace
