// Every window, report and clipboard row of the desktop program in both languages and both unit
// systems: every text is in the run's language, every unit in its system, and no caption is cut off by
// a longer translation.
#include "config/TextTable.h"
#include "desktop/CalculationWindowView.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/KindLayouts.h"
#include "model/ParameterLine.h"
#include "model/Plot.h"
#include "model/Session.h"
#include "model/Units.h"
#include "report/PrintDecision.h"
#include "support/Cyrillic.h"
#include "support/ProgramWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tervo::test {
namespace {

struct LanguageUnitsRow
{
    const char* name;
    Language language;
    UnitSystem units;
};

// One text the user sees, where it stands, and whether it names the unit of a value beside it (a
// unit label, a label or heading that ends in its unit, a report cell) rather than being prose, which
// may give a figure in both systems ("115 mm (4.5 in)").
struct SeenText
{
    std::string where;
    QString text;
    bool namesUnits = false;
};

// Whether text has a Russian letter outside the language menu's names. The menu names itself and
// Russian in Russian in any language, so that a user who cannot read the other language finds the way
// back, and the English help names them as the menu does.
bool hasCyrillicBesideTheLanguageNames(QString text)
{
    for (const TextId name : {txtMenuLanguage, txtLanguageRussian})
        text.remove(shippedText(Language::English, name));
    return hasCyrillic(text);
}

// The units a metric value is shown in, as the text table of language names them. Units that are the
// same in both systems (h, %, years) are left out.
QStringList metricUnits(Language language)
{
    const TextId units[] = {txtUnitCelsius,
                            txtUnitKelvin,
                            txtUnitMillimetre,
                            txtUnitMetre,
                            txtUnitSquareMetre,
                            txtUnitDensity,
                            txtUnitSpecificHeat,
                            txtUnitLatentHeat,
                            txtUnitCoefficient,
                            txtUnitConductivity,
                            txtUnitWatt,
                            txtUnitWattPerMetre,
                            txtUnitWattPerSquareMetre,
                            txtUnitCurrencyPerMetre,
                            txtUnitCurrencyPerSquareMetre,
                            txtUnitCurrencyPerCubicMetre,
                            txtUnitCurrencyPerMetreYear,
                            txtUnitCurrencyPerSquareMetreYear,
                            txtUnitLitre,
                            txtUnitLitrePerMetre,
                            txtUnitLitrePerSquareMetre,
                            txtUnitKilogram,
                            txtUnitKilogramPerMetre,
                            txtUnitKilogramPerSquareMetre};
    QStringList texts;
    for (const TextId unit : units)
        texts.append(shippedText(language, unit).trimmed());
    return texts;
}

// The US units, as the design of the US units names them.
const QStringList& usUnits()
{
    static const QStringList units = {
        QStringLiteral("°F"),          QStringLiteral("in"),
        QStringLiteral("ft"),          QStringLiteral("ft²"),
        QStringLiteral("lb/ft³"),      QStringLiteral("Btu/lb·°F"),
        QStringLiteral("Btu/lb"),      QStringLiteral("Btu/h·ft²·°F"),
        QStringLiteral("Btu/h·ft·°F"), QStringLiteral("Btu·in/h·ft²·°F"),
        QStringLiteral("Btu/h"),       QStringLiteral("Btu/h·ft"),
        QStringLiteral("Btu/h·ft²"),   QStringLiteral("mph"),
        QStringLiteral("gal"),         QStringLiteral("lb"),
        QStringLiteral("$/ft"),        QStringLiteral("$/ft²"),
        QStringLiteral("$/ft³"),       QStringLiteral("$/gal"),
        QStringLiteral("$/(ft·yr)"),   QStringLiteral("$/(ft²·yr)"),
        QStringLiteral("gal/ft"),      QStringLiteral("gal/ft²"),
        QStringLiteral("lb/ft"),       QStringLiteral("lb/ft²"),
    };
    return units;
}

// Whether text is unit or ends in it: after a blank ("12.5 mm", "Length, m") or in brackets ("Wind
// speed (m/s)").
bool endsInUnit(const QString& text, const QString& unit)
{
    const QString trimmed = text.trimmed();
    return trimmed == unit || trimmed.endsWith(u' ' + unit) || trimmed.endsWith(u'(' + unit + u')');
}

// The entries of the English table that read differently in Russian and hold a word: shown in a
// Russian run, one of them would be an entry left in English.
QStringList englishOnlyEntries()
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3}"));
    QStringList entries;
    for (int id = 0; id < TextCount; ++id) {
        const QString english = shippedText(Language::English, static_cast<TextId>(id)).trimmed();
        if (english != shippedText(Language::Russian, static_cast<TextId>(id)).trimmed() &&
            english.contains(word))
            entries.append(english);
    }
    return entries;
}

class EveryWindowInEachLanguage : public testing::TestWithParam<LanguageUnitsRow>, protected ProgramWindows
{
protected:
    void SetUp() override
    {
        startProgram(0, {GetParam().language, GetParam().units, PriceBasis::Kwh});
        ASSERT_EQ(language(), GetParam().language);
        ASSERT_EQ(session().units().system, GetParam().units);
    }
    void TearDown() override { stopProgram(); }

    // The texts of every shown widget of window: titles, captions, labels, list items, fields, tooltips
    // and the pages of the help window.
    static void collectWidgetTexts(QWidget& window, std::vector<SeenText>& seen)
    {
        const auto* view = qobject_cast<CalculationWindowView*>(&window);
        for (QWidget* widget : shownWidgets(window)) {
            const std::string where = describe(*widget);
            const auto add = [&](const QString& text, bool namesUnits) {
                if (!text.trimmed().isEmpty())
                    seen.push_back({where, text, namesUnits});
            };
            if (widget->isWindow())
                add(widget->windowTitle(), false);
            add(widget->toolTip(), false);
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
                    add(QTextDocumentFragment::fromHtml(label->text()).toPlainText(), false);
                else
                    add(label->text(), !label->wordWrap() && namesUnitOfValue(view, *label));
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                add(button->text(), false);
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                add(group->title(), false);
            } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
                for (int i = 0; i < box->count(); ++i)
                    add(box->itemText(i), false);
            } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                add(edit->text(), false);
            } else if (auto* text = qobject_cast<QTextEdit*>(widget)) {
                add(text->toPlainText(), false);
            }
        }
        // The menus open as windows of their own.
        for (QAction* action : window.findChildren<QAction*>())
            seen.push_back({"action " + action->objectName().toStdString(), action->text(), false});
    }

    // A label names the unit of a value unless it is the unit beside a product's designation, whose
    // sizes are millimetres in any units.
    static bool namesUnitOfValue(const CalculationWindowView* view, const QLabel& label)
    {
        static const QRegularExpression resultUnit(QStringLiteral("^Result(\\d+)\\.Unit$"));
        const QRegularExpressionMatch match = resultUnit.match(label.objectName());
        if (!view || !match.hasMatch())
            return true;
        const auto& results = view->form().layout().results;
        const auto line = static_cast<std::size_t>(match.captured(1).toInt());
        return line >= results.size() || results[line].quantity != Quantity::Plain;
    }

    // What every kind prints and copies: its diagram, its report page (and the CO2 report of the
    // kinds that offer one) and the rows it puts on the clipboard.
    std::vector<SeenText> printedTexts()
    {
        std::vector<SeenText> seen;
        ui.printDecisionScript = [](PrintDecision& decision) { decision.proceed(); };
        ui.co2Script = [](Co2Dialog& dialog) {
            dialog.print();
            dialog.close();
        };
        session().values.MaterialIndex = 0;
        for (int k = 0; k < CalcTypeCount; ++k) {
            const auto kind = static_cast<CalcType>(k);
            const std::string name = "kind " + std::to_string(k);
            // A cold medium where the kind guards against condensation, a hot one elsewhere, and a
            // material in every layer.
            session().values.MediumTemp = kind == ctCondensationPipe || kind == ctCondensationSheet ? 5 : 70;
            CalculationWindow form(session(), kind);
            form.show();
            for (int i = 0; i < form.inputLines.count(); ++i) {
                ParameterLine& line = form.inputLines[i];
                if (line.kind() == lkMaterial && line.materialIndex() < 0)
                    line.chooseMaterial(0);
            }
            EXPECT_TRUE(form.calculate()) << name << ": " << ui.texts().join(u'|').toStdString();

            const Plot plot = form.plot();
            for (const QString& text : {plot.title, plot.xLabel, plot.yLabel})
                seen.push_back({name + " diagram", text, true});
            for (const Plot::Series& series : plot.series)
                seen.push_back({name + " diagram", series.label, false});
            for (const Plot::Guide& guide : plot.guides)
                seen.push_back({name + " diagram", guide.label, false});

            const std::size_t reports = ui.previews.size();
            form.print();
            // The CO2 report of every kind that offers it.
            for (int i = 0; i < form.resultLines.count(); ++i) {
                if (form.resultLines[i].co2Visible())
                    session().co2.showModal(form);
            }
            EXPECT_GT(ui.previews.size(), reports) << name;
            for (std::size_t r = reports; r < ui.previews.size(); ++r)
                addPageTexts(ui.previews[r], name + " report", seen);

            ui.printDecisionScript = [](PrintDecision& decision) {
                decision.chooseCopy();
                decision.proceed();
            };
            form.print();
            ui.printDecisionScript = [](PrintDecision& decision) { decision.proceed(); };
            EXPECT_FALSE(ui.clipboardTexts.isEmpty()) << name;
            if (ui.clipboardTexts.isEmpty())
                continue;
            static const QRegularExpression cells(QStringLiteral("[\t\r\n]+"));
            for (const QString& cell : ui.clipboardTexts.takeLast().split(cells, Qt::SkipEmptyParts))
                seen.push_back({name + " clipboard", cell, !cell.startsWith(tx(txtProductSize).trimmed())});
        }
        return seen;
    }

    // The texts of a report page. A paragraph (a text block) is prose; a single text is a cell, which
    // names a unit unless it belongs to the row of a product's designation: a row is recorded as its
    // description's lines at the left, then its value and unit, until the next row starts at the left.
    static void addPageTexts(const ReportDocument& report, const std::string& where,
                             std::vector<SeenText>& seen)
    {
        bool productRow = false;
        bool productDescription = false;
        double productRowLeft = 0;
        for (const RecordingCanvas::Item& item : report.page.items()) {
            if (item.kind == RecordingCanvas::Kind::TextBlock) {
                seen.push_back({where, item.text, false});
                continue;
            }
            if (item.kind != RecordingCanvas::Kind::Text)
                continue;
            if (item.text.startsWith(tx(txtProductSize).trimmed())) {
                productRow = productDescription = true;
                productRowLeft = item.at.x();
            } else if (productRow && item.at.x() == productRowLeft && !productDescription) {
                productRow = false;
            } else if (productRow && item.at.x() != productRowLeft) {
                productDescription = false;
            }
            seen.push_back({where, item.text, !productRow});
        }
    }

    // Fails for every text in the other language and every unit of the other system.
    static void expectInTheRunsLanguageAndUnits(const std::vector<SeenText>& seen)
    {
        const bool english = GetParam().language == Language::English;
        const bool us = GetParam().units == UnitSystem::Us;
        static const QStringList englishOnly = englishOnlyEntries();
        const QStringList otherUnits = us ? metricUnits(GetParam().language) : usUnits();
        for (const SeenText& s : seen) {
            const std::string shown = s.where + ": \"" + s.text.toStdString() + "\"";
            if (english) {
                EXPECT_FALSE(hasCyrillicBesideTheLanguageNames(s.text)) << shown;
            } else {
                EXPECT_FALSE(englishOnly.contains(s.text.trimmed())) << shown;
            }
            if (!s.namesUnits)
                continue;
            for (const QString& unit : otherUnits)
                EXPECT_FALSE(endsInUnit(s.text, unit)) << shown << " names " << unit.toStdString();
        }
    }
};

TEST_P(EveryWindowInEachLanguage, ShowsEveryTextInTheRunsLanguageAndUnits)
{
    std::vector<SeenText> seen;
    visitEveryWindow([&](QWidget& window) { collectWidgetTexts(window, seen); });
    // The visit saw the window of every kind.
    for (int k = 0; k < CalcTypeCount; ++k) {
        const QString title = tx(kindLayout(static_cast<CalcType>(k)).title);
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const SeenText& s) {
            return s.text.contains(title);
        })) << title.toStdString();
    }
    expectInTheRunsLanguageAndUnits(seen);
}

TEST_P(EveryWindowInEachLanguage, PrintsAndCopiesEveryKindInTheRunsLanguageAndUnits)
{
    const std::vector<SeenText> seen = printedTexts();
    expectInTheRunsLanguageAndUnits(seen);
}

// A translation longer than the Russian text still fits its control.
TEST_P(EveryWindowInEachLanguage, CutsNoCaptionOff)
{
    visitEveryWindow(expectNoCaptionCutOff);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EveryWindowInEachLanguage,
    testing::Values(LanguageUnitsRow{"RussianMetric", Language::Russian, UnitSystem::Metric},
                    LanguageUnitsRow{"RussianUs", Language::Russian, UnitSystem::Us},
                    LanguageUnitsRow{"EnglishMetric", Language::English, UnitSystem::Metric},
                    LanguageUnitsRow{"EnglishUs", Language::English, UnitSystem::Us}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tervo::test
