#include "cli/CalcColumns.h"
#include "cli/CommandRun.h"
#include "config/TextTable.h"
#include "model/CalcType.h"
#include "model/KindLayouts.h"
#include "support/Cyrillic.h"
#include "support/TempDir.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <tuple>

// Every calculation kind in both languages and both unit systems, through `tervo calc` as a user runs
// it: the texts are all in the chosen language, and the US figures are the metric ones converted.

namespace tervo::test {
namespace {

// One result line of `calc`: its label, the first word after the colon and the unit after it.
struct PrintedLine
{
    QString value;
    QString unit;
    QString rest; // everything after the colon
};

struct Printed
{
    QString title;
    QStringList messages;
    QMap<QString, PrintedLine> lines; // by label
    QString status;
};

Printed parse(const QString& out, const KindLayout& layout, Language language)
{
    Printed printed;
    QStringList rows = out.split(u'\n', Qt::SkipEmptyParts);
    if (!rows.isEmpty())
        printed.title = rows.takeFirst();
    for (const QString& row : rows) {
        if (row.startsWith(QStringLiteral("Status: "))) {
            printed.status = row.mid(8);
            continue;
        }
        bool isResult = false;
        for (const ResultLineSpec& spec : layout.results) {
            QString label = shippedText(language, spec.label);
            if (spec.labelSuffix != NoText)
                label += shippedText(language, static_cast<TextId>(spec.labelSuffix));
            label = label.trimmed();
            if (!row.startsWith(label + QStringLiteral(": ")))
                continue;
            PrintedLine line;
            line.rest = row.mid(label.size() + 2);
            const qsizetype blank = line.rest.indexOf(u' ');
            line.value = blank < 0 ? line.rest : line.rest.first(blank);
            line.unit = blank < 0 ? QString() : line.rest.mid(blank + 1);
            printed.lines.insert(label, line);
            isResult = true;
            break;
        }
        if (!isResult)
            printed.messages.append(row);
    }
    return printed;
}

// The US unit a metric unit becomes and how: us = metric * factor + offset. The factors are worked
// out from the definitions (1 in = 25.4 mm, 1 ft = 0.3048 m, 1 lb = 0.45359237 kg, 1 Btu =
// 1055.05585262 J, 1 degF = 5/9 K), not taken from the program:
//   W -> Btu/h: 3600 / 1055.05585262 = 3.4121416
//   W/m -> Btu/(h ft): 3.4121416 * 0.3048 = 1.0400208
//   W/m2 -> Btu/(h ft2): 3.4121416 * 0.09290304 = 0.3169983
//   W/(m K) conductivity -> Btu in/(h ft2 degF): 3.4121416 * 0.09290304 / 0.0254 * 5/9 = 6.9334713
//   W/(m2 K) -> Btu/(h ft2 degF): 3.4121416 * 0.09290304 * 5/9 = 0.1761102
//   W/(m K) per metre of pipe -> Btu/(h ft degF): 3.4121416 * 0.3048 * 5/9 = 0.5777893
struct Conversion
{
    const char16_t* metricUnit;
    const char* usUnit;
    double factor;
    double offset;
};
const Conversion Conversions[] = {
    {u"°C", "°F", 1.8, 32.0},
    {u"мм", "in", 1.0 / 25.4, 0.0},
    {u"Вт", "Btu/h", 3.4121416, 0.0},
    {u"Вт/м", "Btu/h·ft", 1.0400208, 0.0},
    {u"Вт/м2", "Btu/h·ft²", 0.3169983, 0.0},
    {u"Вт/мК", "Btu·in/h·ft²·°F", 6.9334713, 0.0},
    {u"Вт/м2К", "Btu/h·ft²·°F", 0.1761102, 0.0},
    {u"Вт/м2К", "Btu/h·ft·°F", 0.5777893, 0.0},
    {u"руб.", "$", 1.0, 0.0},
    {u"руб./(м·год)", "$/(ft·yr)", 0.3048, 0.0},
    {u"руб./(м2·год)", "$/(ft²·yr)", 0.09290304, 0.0},
};

std::optional<Conversion> conversion(const QString& metricUnit, const QString& usUnit)
{
    for (const Conversion& c : Conversions) {
        if (metricUnit == QString::fromUtf16(c.metricUnit) && usUnit == QString::fromUtf8(c.usUnit))
            return c;
    }
    return std::nullopt;
}

CommandRun runKind(CalcType kind, const char* language, const char* units)
{
    return runTervo({QStringLiteral("--lang"), QLatin1StringView(language), QStringLiteral("--units"),
                     QLatin1StringView(units), QStringLiteral("calc"),
                     QString::number(static_cast<int>(kind)), QStringLiteral("Material=0"),
                     QStringLiteral("Material2=0"), QStringLiteral("Material3=0")});
}

class LanguageUnitsTest : public testing::TestWithParam<int>
{
};

// The texts of a run are those of its language: the title, every result label (found by the shipped
// text) and, in English, no Russian word at all, as the shipped data names everything in English too.
TEST_P(LanguageUnitsTest, EveryTextIsInTheChosenLanguage)
{
    const auto kind = static_cast<CalcType>(GetParam());
    const KindLayout& layout = kindLayout(kind);
    for (const auto& [code, language] :
         {std::pair{"ru", Language::Russian}, std::pair{"en", Language::English}}) {
        for (const char* units : {"metric", "us"}) {
            SCOPED_TRACE(std::string(code) + " " + units);
            const CommandRun run = runKind(kind, code, units);
            ASSERT_EQ(run.code, 0) << run.out.toStdString() << run.err.toStdString();
            const Printed printed = parse(run.out, layout, language);
            EXPECT_EQ(printed.title, shippedText(language, layout.title));
            EXPECT_EQ(printed.status, QStringLiteral("ok"));
            // Every result line is found by its label in the language: none is left in the other one.
            EXPECT_GE(printed.lines.size(), 1);
            EXPECT_TRUE(printed.messages.isEmpty()) << printed.messages.join(u'\n').toStdString();
            // The product designations too: the shipped tables give them in English.
            for (auto line = printed.lines.cbegin(); line != printed.lines.cend(); ++line) {
                if (language == Language::English) {
                    EXPECT_FALSE(hasCyrillic(line.value().rest)) << line.key().toStdString();
                }
            }
            if (language == Language::English) {
                EXPECT_FALSE(hasCyrillic(printed.title));
            }
        }
    }
}

// The same installation in US units gives the same figures, converted.
TEST_P(LanguageUnitsTest, UsFiguresAreTheMetricOnesConverted)
{
    const auto kind = static_cast<CalcType>(GetParam());
    const KindLayout& layout = kindLayout(kind);
    const Printed metric = parse(runKind(kind, "ru", "metric").out, layout, Language::Russian);
    const Printed us = parse(runKind(kind, "ru", "us").out, layout, Language::Russian);
    ASSERT_EQ(metric.lines.keys(), us.lines.keys());
    for (auto line = metric.lines.cbegin(); line != metric.lines.cend(); ++line) {
        const PrintedLine& m = line.value();
        const PrintedLine& u = us.lines.value(line.key());
        SCOPED_TRACE(line.key().toStdString() + ": " + m.rest.toStdString() + " / " + u.rest.toStdString());
        bool numbers = false;
        const double metricValue = m.value.toDouble(&numbers);
        bool usNumber = false;
        const double usValue = u.value.toDouble(&usNumber);
        if (!numbers || !usNumber || m.unit.contains(u';') || m.rest.contains(u';'))
            continue;
        double expected = metricValue;
        if (m.unit != u.unit) {
            std::optional<Conversion> c = conversion(m.unit, u.unit);
            ASSERT_TRUE(c.has_value()) << "no such conversion";
            // A change of temperature has no offset.
            const double offset = line.key() == tx(txtTempChange) ? 0.0 : c->offset;
            expected = metricValue * c->factor + offset;
        }
        // The US run reads the same inputs back from their US texts, rounded to the places shown.
        EXPECT_NEAR(usValue, expected, 0.01 * std::abs(expected) + 0.06);
    }
}

// A batch in US units reads its values in US units and writes its results in them; its column names
// and status values are those of every other batch, in either language.
TEST(LanguageUnitsBatchTest, ReadsAndWritesTheRunsUnits)
{
    // The same pipe twice: 68 degF = 20 degC, 176 degF = 80 degC, NPS 4 (4.5 in = 114.3 mm), 2 in =
    // 50.8 mm of insulation, 3.28084 ft = 1 m, h 1.7611 Btu/h ft2 degF = 10.000 W/m2K.
    TempDir dir;
    const QString metricIn = dir.write(QStringLiteral("metric.csv"),
                                       "AmbientTemp,MediumTemp,PipeDiameter,InsulationThickness,PipeLength,"
                                       "Material,SurfaceCoeff\n20,80,114.3,50.8,1,0,10\n");
    const QString usIn = dir.write(QStringLiteral("us.csv"),
                                   "AmbientTemp,MediumTemp,PipeDiameter,InsulationThickness,PipeLength,"
                                   "Material,SurfaceCoeff\n68,176,4.5,2,3.28084,0,1.7611\n");
    const CommandRun metric = runTervo({QStringLiteral("batch"), QStringLiteral("heat-loss-pipe"), metricIn});
    const CommandRun us =
        runTervo({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--units"),
                  QStringLiteral("us"), QStringLiteral("batch"), QStringLiteral("heat-loss-pipe"), usIn});
    ASSERT_EQ(metric.code, 0) << metric.out.toStdString() << metric.err.toStdString();
    ASSERT_EQ(us.code, 0) << us.out.toStdString() << us.err.toStdString();
    const CsvTable m = parseCsv(metric.out);
    const CsvTable u = parseCsv(us.out);
    EXPECT_EQ(u.header, m.header);
    ASSERT_EQ(u.rows.size(), 1);
    EXPECT_EQ(u.rows[0][QStringLiteral("Status")], QStringLiteral("ok"));
    const double watts = m.rows[0][QStringLiteral("HeatLossQ")].toDouble();
    const double btuPerHour = u.rows[0][QStringLiteral("HeatLossQ")].toDouble();
    // 1 W = 3600 / 1055.05585262 Btu/h = 3.4121416 Btu/h.
    EXPECT_NEAR(btuPerHour, watts * 3.4121416, 0.002 * std::abs(watts * 3.4121416));
    EXPECT_NE(watts, 0.0);
    // The reduction against the bare pipe is a ratio: the same in any units.
    EXPECT_NEAR(u.rows[0][QStringLiteral("HeatLossReduction")].toDouble(),
                m.rows[0][QStringLiteral("HeatLossReduction")].toDouble(), 0.02);
    // The report row holds the window's texts: the inputs as typed, the thickness as the calculation
    // rewrote it, in inches.
    const QStringList usCells = u.rows[0][QStringLiteral("ReportRow")].split(u'\t');
    const QStringList metricCells = m.rows[0][QStringLiteral("ReportRow")].split(u'\t');
    EXPECT_EQ(usCells.mid(0, 4), (QStringList{QStringLiteral("68"), QStringLiteral("176"),
                                              QStringLiteral("4.5"), QStringLiteral("2.000")}));
    // The CO2 cells at its end (days, hours, oil price, efficiency, oil, money, CO2, then the row's last
    // tab) are in the run's units as well: the default 0.90 per litre is 0.90 x 3.785411784 = 3.41 per
    // gallon, the oil saved is in gallons (l / 3.785411784) and the CO2 in pounds (kg / 0.45359237); the
    // money saved is the same number.
    ASSERT_EQ(usCells.size(), metricCells.size());
    const qsizetype oil = usCells.size() - 4;
    EXPECT_EQ(metricCells[oil - 2], QStringLiteral("0.90"));
    EXPECT_EQ(usCells[oil - 2], QStringLiteral("3.41"));
    const double litres = metricCells[oil].toDouble();
    const double kilograms = metricCells[oil + 2].toDouble();
    EXPECT_GT(litres, 1.0);
    EXPECT_NEAR(usCells[oil].toDouble(), litres / 3.785411784, 0.002 * litres / 3.785411784 + 0.1);
    EXPECT_NEAR(usCells[oil + 1].toDouble(), metricCells[oil + 1].toDouble(),
                0.003 * metricCells[oil + 1].toDouble() + 0.1);
    EXPECT_NEAR(usCells[oil + 2].toDouble(), kilograms / 0.45359237, 0.002 * kilograms / 0.45359237 + 0.1);
}

// The CO2 dialog takes the oil price per gallon in US units: 1 per litre is 3.785411784 per gallon, and
// the same money is saved for the same pipe (68 degF = 20 degC, 176 degF = 80 degC).
TEST(LanguageUnitsDialogTest, TheCo2DialogTakesTheOilPricePerGallon)
{
    const QStringList pipe = {QStringLiteral("calc"), QStringLiteral("heat-loss-pipe"),
                              QStringLiteral("--json"), QStringLiteral("Material=0")};
    const CommandRun metric =
        runTervo(pipe + QStringList{QStringLiteral("AmbientTemp=20"), QStringLiteral("MediumTemp=80"),
                                    QStringLiteral("OilPrice=1")});
    const CommandRun us =
        runTervo(QStringList{QStringLiteral("--units=us")} + pipe +
                 QStringList{QStringLiteral("AmbientTemp=68"), QStringLiteral("MediumTemp=176"),
                             QStringLiteral("OilPrice=3.785411784")});
    ASSERT_EQ(metric.code, 0) << metric.out.toStdString() << metric.err.toStdString();
    ASSERT_EQ(us.code, 0) << us.out.toStdString() << us.err.toStdString();
    const auto co2Cells = [](const QString& json) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\"ReportRow\":\"([^\"]*)\"")).match(json);
        const QStringList cells = m.captured(1).split(QStringLiteral("\\t"));
        return cells.size() > 8 ? cells.mid(cells.size() - 8, 7) : QStringList();
    };
    const QStringList m = co2Cells(metric.out);
    const QStringList u = co2Cells(us.out);
    ASSERT_EQ(m.size(), 7) << metric.out.toStdString();
    ASSERT_EQ(u.size(), 7) << us.out.toStdString();
    EXPECT_EQ(m[2], QStringLiteral("1"));
    EXPECT_EQ(u[2], QStringLiteral("3.785411784"));
    EXPECT_GT(m[5].toDouble(), 1.0);
    EXPECT_NEAR(u[5].toDouble(), m[5].toDouble(), 0.002 * m[5].toDouble() + 0.1);
}

// The h dialog takes the wind speed in the run's units: 5 m/s = 5 / 0.44704 mph = 11.18468 mph. The
// surface temperature it leads to is the same (11.18468 m/s would give none at all: 20.49 degC against
// a refusal).
TEST(LanguageUnitsDialogTest, TheHDialogTakesWindAndWidthInTheRunsUnits)
{
    struct Case
    {
        const char* what;
        QStringList metric;
        QStringList us;
    };
    const QStringList common = {QStringLiteral("calc"), QStringLiteral("surface-temp-sheet"),
                                QStringLiteral("Material=0"), QStringLiteral("--json")};
    const Case cases[] = {
        {"outside in the wind",
         {QStringLiteral("HLocation=outside"), QStringLiteral("WindSpeed=5"), QStringLiteral("Cladding=2")},
         {QStringLiteral("HLocation=outside"), QStringLiteral("WindSpeed=11.18468"),
          QStringLiteral("Cladding=2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 20 mm of insulation is 0.787402 in.
        const CommandRun metric =
            runTervo(common + c.metric + QStringList{QStringLiteral("InsulationThickness=20")});
        const CommandRun us = runTervo(QStringList{QStringLiteral("--units=us")} + common + c.us +
                                       QStringList{QStringLiteral("InsulationThickness=0.787402")});
        ASSERT_EQ(metric.code, 0) << metric.out.toStdString();
        ASSERT_EQ(us.code, 0) << us.out.toStdString() << us.err.toStdString();
        const auto surfaceTemp = [](const QString& json) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("\"SurfaceTemp\":\"([-0-9.]+)\"")).match(json);
            return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
        };
        const double celsius = surfaceTemp(metric.out);
        EXPECT_NEAR(surfaceTemp(us.out), celsius * 1.8 + 32.0, 0.05) << us.out.toStdString();
    }
}

// The conductivity dialog takes the user's conductivity in the run's units: 0.034 W/mK = 0.034 *
// 6.9334713 = 0.2357380 Btu in/h ft2 degF; its upper limit, 0.065 W/mK, is 0.4507 in those units.
TEST(LanguageUnitsDialogTest, TheConductivityDialogTakesTheRunsUnits)
{
    const QStringList pipe = {QStringLiteral("calc"), QStringLiteral("heat-loss-pipe"),
                              QStringLiteral("--json"), QStringLiteral("Material=Заданная теплопроводность")};
    const CommandRun metric = runTervo(pipe + QStringList{QStringLiteral("UserConductivity=0.034")});
    const CommandRun us = runTervo(QStringList{QStringLiteral("--units=us")} + pipe +
                                   QStringList{QStringLiteral("UserConductivity=0.235738")});
    ASSERT_EQ(metric.code, 0) << metric.out.toStdString() << metric.err.toStdString();
    ASSERT_EQ(us.code, 0) << us.out.toStdString() << us.err.toStdString();
    const auto column = [](const QString& json, const char* name) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\"%1\":\"([-0-9.]+)\"").arg(QLatin1StringView(name)))
                .match(json);
        return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
    };
    // The mean conductivity is the one typed, shown in each run's units.
    EXPECT_NEAR(column(metric.out, "MeanConductivity"), 0.034, 1e-4);
    EXPECT_NEAR(column(us.out, "MeanConductivity"), 0.2357, 1e-4);
    EXPECT_NEAR(column(us.out, "HeatLossQ"), column(metric.out, "HeatLossQ") * 3.4121416, 0.2);

    // 0.5 Btu in/h ft2 degF is 0.0721 W/mK: above the limit, refused; 0.45 is 0.0649 W/mK: taken.
    const CommandRun tooHigh = runTervo(QStringList{QStringLiteral("--units=us")} + pipe +
                                        QStringList{QStringLiteral("UserConductivity=0.5")});
    EXPECT_EQ(tooHigh.code, 1) << tooHigh.out.toStdString();
    EXPECT_TRUE(tooHigh.out.contains(QStringLiteral("\"Status\":\"rejected\""))) << tooHigh.out.toStdString();
    const CommandRun justBelow = runTervo(QStringList{QStringLiteral("--units=us")} + pipe +
                                          QStringList{QStringLiteral("UserConductivity=0.45")});
    EXPECT_EQ(justBelow.code, 0) << justBelow.out.toStdString();
}

// The names of the data files' entries: shown in the language of the run, and taken in either
// language, so that a batch written for a Russian run works in an English one and the other way round.
const char* const RubberRussian = "Вспененный каучук (трубки и листы)";
const char* const RubberEnglish = "Flexible elastomeric foam (tubes and sheets)";

QString jsonColumn(const QString& json, const char* name)
{
    return QJsonDocument::fromJson(json.toUtf8()).object().value(QLatin1StringView(name)).toString();
}

TEST(DataNamesTest, CalcShowsTheMaterialInTheRunsLanguageWhicheverNameWasGiven)
{
    struct Case
    {
        const char* language;
        const char* material;
        const char* shown;
    };
    const Case cases[] = {{"en", RubberRussian, RubberEnglish},
                          {"en", RubberEnglish, RubberEnglish},
                          {"en", "FLEXIBLE ELASTOMERIC FOAM (TUBES AND SHEETS)", RubberEnglish},
                          {"ru", RubberEnglish, RubberRussian},
                          {"ru", RubberRussian, RubberRussian},
                          {"en", "0", RubberEnglish}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.material);
        const CommandRun run =
            runTervo({QStringLiteral("--lang"), QLatin1StringView(c.language), QStringLiteral("calc"),
                      QStringLiteral("heat-loss-pipe"), QStringLiteral("--json"),
                      QStringLiteral("Material=") + QString::fromUtf8(c.material)});
        ASSERT_EQ(run.code, 0) << run.out.toStdString() << run.err.toStdString();
        // The report row names the material as the window shows it; 8.577 W is the heat loss of the
        // default pipe in this material, whatever the language.
        const QStringList row = jsonColumn(run.out, "ReportRow").split(u'\t');
        ASSERT_GT(row.size(), 5);
        EXPECT_EQ(row[5].trimmed(), QString::fromUtf8(c.shown));
        EXPECT_EQ(jsonColumn(run.out, "HeatLossQ"), QStringLiteral("8.577"));
    }

    // A name in neither language is refused with the list in the run's language.
    const CommandRun unknown =
        runTervo({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("calc"),
                  QStringLiteral("heat-loss-pipe"), QStringLiteral("Material=Rubber")});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_TRUE(unknown.out.contains(QStringLiteral("0 ") + QString::fromUtf8(RubberEnglish) + u';'))
        << unknown.out.toStdString();
    EXPECT_FALSE(hasCyrillic(unknown.out)) << unknown.out.toStdString();
}

// Material, medium and cladding named in Russian, in English and by number pick the same entries in
// an English run and in a Russian one; the built-in "no cladding" too. The results differ with the
// cladding (its emissivity sets h outside), so a wrong pick shows.
TEST(DataNamesTest, BatchRowsNameTheEntriesInEitherLanguage)
{
    TempDir dir;
    const QString in =
        dir.write(QStringLiteral("names.csv"),
                  "Material,Medium,HLocation,Cladding\n"
                  "0,1,outside,2\n"
                  "Вспененный каучук (трубки и листы),Этиленгликоль 30 %,outside,Алюминиевый лист\n"
                  "Flexible elastomeric foam (tubes and sheets),Ethylene glycol 30 %,outside,"
                  "Aluminium sheet\n"
                  "0,1,outside,0\n"
                  "0,1,outside,Нет\n"
                  "0,1,outside,None\n");
    const auto run = [&](const char* language) {
        const CommandRun r = runTervo({QStringLiteral("--lang"), QLatin1StringView(language),
                                       QStringLiteral("batch"), QStringLiteral("temp-drop-pipe"), in});
        EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
        return parseCsv(r.out);
    };
    const CsvTable english = run("en");
    const CsvTable russian = run("ru");
    // The columns are the contract: the same in both languages.
    EXPECT_EQ(english.header, russian.header);
    ASSERT_EQ(english.rows.size(), 6);
    ASSERT_EQ(russian.rows.size(), 6);
    for (const CsvTable* table : {&english, &russian}) {
        const auto& rows = table->rows;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][QStringLiteral("Status")], QStringLiteral("ok"))
                << i << rows[i][QStringLiteral("Messages")].toStdString();
            const qsizetype same = i < 3 ? 0 : 3;
            for (const char* column : {"HeatLossQ", "TempChange", "ReportRow"})
                EXPECT_EQ(rows[i][QLatin1StringView(column)], rows[same][QLatin1StringView(column)])
                    << i << column;
        }
        EXPECT_NE(rows[0][QStringLiteral("HeatLossQ")], rows[3][QStringLiteral("HeatLossQ")]);
    }
    EXPECT_EQ(english.rows[1][QStringLiteral("HeatLossQ")], russian.rows[1][QStringLiteral("HeatLossQ")]);
    EXPECT_TRUE(english.rows[1][QStringLiteral("ReportRow")].contains(QString::fromUtf8(RubberEnglish)));
    EXPECT_TRUE(russian.rows[2][QStringLiteral("ReportRow")].contains(QString::fromUtf8(RubberRussian)));
}

std::string kindName(const testing::TestParamInfo<int>& info)
{
    QString name = calcKindNames().at(info.param);
    name.remove(u'-');
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, LanguageUnitsTest, testing::Range(0, CalcTypeCount), kindName);

} // namespace
} // namespace tervo::test
