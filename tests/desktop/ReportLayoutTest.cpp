// The calculation report laid out with the fonts it is painted with: for every kind, with as many rows
// as a calculation can leave and with long names and results, the page is painted and what the painter
// drew is measured. Nothing may run into anything else or off the page, and the texts keep the sizes of
// their layout unless the page cannot hold them at all.
#include "config/TextTable.h"
#include "desktop/FontTextMetrics.h"
#include "desktop/PainterCanvas.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "report/PlotDrawing.h"
#include "report/ReportComposer.h"
#include "support/CalcFixture.h"
#include "support/SamplePlots.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tervo::test {
namespace {

using Kind = RecordingCanvas::Kind;

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// What a page holds besides its texts, in page units: the frame's strokes, the logo and the diagram.
struct Block
{
    QString name;
    QRectF rect;
};

// A text as the painter drew it.
struct Painted
{
    QString text;
    QRectF rect;
    ReportFont font;
};

struct PaintedPage
{
    std::vector<Painted> texts; // the page's own, the diagram's left out
    std::vector<Block> blocks;
};

// Paints page on an image of the page's size and takes what the painter reports for each text. The
// texts of the diagram (the items of plotRun, found in the page) are the diagram's business: here the
// diagram is one block.
PaintedPage paint(const RecordingCanvas& page, const std::optional<QRectF>& plotBox,
                  const RecordingCanvas& plotRun)
{
    QImage image(ReportCanvas::PageWidth, ReportCanvas::PageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter, QRectF(0, 0, ReportCanvas::PageWidth, ReportCanvas::PageHeight));
    page.replay(canvas);

    // The diagram's items are a run of the page's items.
    const auto& items = page.items();
    std::size_t plotFirst = items.size();
    std::size_t plotEnd = items.size();
    if (!plotRun.items().empty()) {
        const auto same = [](const RecordingCanvas::Item& a, const RecordingCanvas::Item& b) {
            return a.kind == b.kind && a.at == b.at && a.to == b.to && a.text == b.text && a.font == b.font;
        };
        const auto found =
            std::search(items.begin(), items.end(), plotRun.items().begin(), plotRun.items().end(), same);
        EXPECT_NE(found, items.end()) << "the diagram is not on the page";
        plotFirst = static_cast<std::size_t>(found - items.begin());
        plotEnd = plotFirst + plotRun.items().size();
    }

    PaintedPage result;
    std::size_t rect = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RecordingCanvas::Item& item = items[i];
        const bool ofThePlot = i >= plotFirst && i < plotEnd;
        switch (item.kind) {
        case Kind::Text:
        case Kind::TextBlock: {
            const QRectF drawn = canvas.textRects().at(rect++);
            if (!ofThePlot)
                result.texts.push_back({item.text, drawn, item.font});
            break;
        }
        case Kind::Rect: {
            // The four strokes of the header's box.
            const double half = item.penWidth / 2;
            const QRectF r = item.rect;
            result.blocks.push_back(
                {u8("frame top"), QRectF(r.left() - half, r.top() - half, r.width() + 2 * half, 2 * half)});
            result.blocks.push_back({u8("frame bottom"), QRectF(r.left() - half, r.bottom() - half,
                                                                r.width() + 2 * half, 2 * half)});
            result.blocks.push_back(
                {u8("frame left"), QRectF(r.left() - half, r.top() - half, 2 * half, r.height() + 2 * half)});
            result.blocks.push_back({u8("frame right"), QRectF(r.right() - half, r.top() - half, 2 * half,
                                                               r.height() + 2 * half)});
            break;
        }
        case Kind::Line:
            if (!ofThePlot) {
                const double half = item.penWidth / 2;
                result.blocks.push_back(
                    {u8("rule"), QRectF(item.at, item.to).normalized().adjusted(-half, -half, half, half)});
            }
            break;
        case Kind::Picture:
            result.blocks.push_back({u8("logo"), item.rect});
            break;
        }
    }
    if (plotBox)
        result.blocks.push_back({u8("diagram"), *plotBox});
    return result;
}

// Boxes of faces reach a little beyond their letters; texts whose boxes share less than this do not
// touch.
constexpr double Sliver = 0.5;

bool overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > Sliver && common.height() > Sliver;
}

std::string describe(const Painted& t)
{
    // Appended piece by piece: gcc 12 at -O3 sees a possible overlap in the inlined insert of
    // "literal" + std::string&& and warns (-Wrestrict) where there is none.
    std::string text = "\"";
    text += t.text.toStdString();
    text += "\" at ";
    text += std::to_string(t.rect.x());
    text += ", ";
    text += std::to_string(t.rect.y());
    text += " (";
    text += std::to_string(t.rect.width());
    text += " x ";
    text += std::to_string(t.rect.height());
    text += ")";
    return text;
}

// Nothing runs into anything else, off the page or out of the frame's width; each text is painted in
// the size it was laid out with.
void expectNothingOverlaps(const PaintedPage& page)
{
    const QRectF frame(QPointF(38, 0), QPointF(756, ReportCanvas::PageHeight));
    for (std::size_t i = 0; i < page.texts.size(); ++i) {
        const Painted& a = page.texts[i];
        EXPECT_TRUE(frame.contains(a.rect)) << describe(a);
        // The painter made nothing smaller to keep it clear of its neighbour.
        const double height = QFontMetricsF(PainterCanvas::qtFont(a.font, 96)).height();
        EXPECT_NEAR(a.rect.height(), height, 0.5) << describe(a);
        for (std::size_t j = i + 1; j < page.texts.size(); ++j)
            EXPECT_FALSE(overlap(a.rect, page.texts[j].rect))
                << describe(a) << " / " << describe(page.texts[j]);
        for (const Block& block : page.blocks)
            EXPECT_FALSE(overlap(a.rect, block.rect)) << describe(a) << " / " << block.name.toStdString();
    }
}

// Long texts of every kind, as a configuration and a user may give them.
const char* const LongMaterial =
    "Маты минераловатные прошивные в обкладке из металлической сетки с обеих сторон";
const char* const LongMedium = "Водный раствор пропиленгликоля 40 % с ингибиторами коррозии";
const char* const LongCladding = "Оцинкованная сталь с полимерным покрытием толщиной 0,7 мм";
const char* const LongAddress =
    "ООО «Терво», отдел продаж: 123456, г. Москва, ул. Примерная, д. 1, офис 101<CR>"
    "Тел.: +7 (495) 555-01-23, факс: +7 (495) 555-01-24, e-mail: sales@tervo.example.ru";
const char* const ShippedAddress = "ООО «Терво», отдел продаж: 123456, г. Москва, ул. Примерная, д. 1<CR>"
                                   "Тел.: +7 (495) 555-01-23, e-mail: sales@tervo.example.ru";
const char* const LongDisclaimer =
    "Результаты являются расчётной оценкой по методике ISO 12241 и не заменяют проектную документацию. "
    "ООО «Терво» не несёт ответственности за решения, принятые на основании этих расчётов.";
const char* const LongVerdict =
    "Слой 1 выше допустимой температуры применения на 12,5 K; чтобы слой 1 остался в своих пределах, слой 2 "
    "должен быть не тоньше 40 мм";

class ReportLayoutTest : public testing::TestWithParam<CalcType>
{
protected:
    CalcFixture fx;
    // As long as the print decision dialog takes them without a warning.
    ReportTexts texts{u8("Реконструкция тепловой сети котельной № 3, ТК-12"),
                      u8("ООО «Теплоэнергомонтаж», г. Екатеринбург, цех 2"),
                      u8("Проверено на объекте; толщины согласованы с заказчиком, покровный слой")};

    void SetUp() override
    {
        fx.config.MaterialNames[CalcFixture::Foam] = u8(LongMaterial);
        fx.config.MaterialNames[CalcFixture::Wool] = u8(LongMaterial) + u8(" (второй слой)");
        fx.config.MediumNames[1] = u8(LongMedium);
        fx.config.CladdingNames[2] = u8(LongCladding);
        fx.config.SalesAddress = u8(ShippedAddress);
        fx.config.Disclaimer = u8(LongDisclaimer);
        fx.session.values.MediumIndex = 1;
    }

    // A window of kind filled as far as a calculation fills one: every material line with a long
    // name, the cladding row, every result with a long value, the longest tables and lists.
    std::unique_ptr<CalculationWindow> filled(CalcType kind)
    {
        auto form = fx.open(kind);
        const std::vector<int> materials = form->layout().materialLines();
        for (std::size_t i = 0; i < materials.size(); ++i)
            form->inputLines[materials[i]].chooseMaterial(i % 2 == 0 ? CalcFixture::Foam : CalcFixture::Wool);
        if (const int list = form->layout().lineOfText(&CurrentValues::Thicknesses); list >= 0) {
            QStringList thicknesses;
            for (int mm = 10; mm <= 300; mm += 10)
                thicknesses << QString::number(mm);
            form->inputLines[list].setEditText(thicknesses.join(QStringLiteral("; ")));
        }
        fx.session.SurfaceCoeffFromDialog = true;
        fx.session.CladdingChoice = 2;
        for (auto& line : form->resultLines) {
            if (line->hasAlternatives()) {
                QStringList table;
                for (const char* thickness : {"6", "13", "19", "25", "32", "40", "50"})
                    table << u8(thickness) + u8(" mm : 12345.67");
                line->setAlternatives(table);
            } else if (line->labelText() == tx(txtLayerCheck) || line->labelText() == tx(txtGoverning)) {
                line->setEditText(u8(LongVerdict));
            } else {
                line->setEditText(u8("1234567.89"));
            }
        }
        if (form->layout().plotted)
            form->plotSource = [plot = temperatureProfilePlot()] { return plot; };
        return form;
    }

    // The sizes of the page's texts other than the header, the headings and the standard's line,
    // which must keep theirs: the rows and the medium's name. Those of the remarks, the address and
    // the disclaimer go to closingSizes.
    std::map<double, int> closingSizes;
    std::map<double, int> rowSizes(const PaintedPage& painted)
    {
        closingSizes.clear();
        std::map<double, int> sizes;
        for (const Painted& t : painted.texts) {
            const double size = t.font.size;
            if (t.font.family.isEmpty())
                continue; // the footer, in the canvas's own font
            if (t.font.bold) {
                EXPECT_TRUE(size == 24 || size == 12 || size == 11) << describe(t) << " size " << size;
            } else if (t.text == tx(txtBasedOnStandard)) {
                EXPECT_EQ(size, 10);
            } else if (std::abs(t.rect.left() - 58) < 0.01) {
                // The remarks, the address and the disclaimer, left-aligned at their column.
                ++closingSizes[size];
            } else {
                ++sizes[size];
            }
        }
        return sizes;
    }
};

TEST_P(ReportLayoutTest, NothingOverlapsWithTheMostRowsAndLongTexts)
{
    const auto form = filled(GetParam());
    RecordingCanvas page;
    const std::optional<QRectF> plotBox =
        ReportComposer(fx.session, texts, fontTextMetrics()).composeCalculationReport(page, form.get());
    ASSERT_TRUE(page.isComplete());
    RecordingCanvas plotRun;
    if (form->layout().plotted) {
        ASSERT_TRUE(plotBox);
        drawPlot(plotRun, *plotBox, form->plot(), fx.config.FontName);
        EXPECT_EQ(plotBox->size(), ReportComposer::plotBox().size());
    }
    const PaintedPage painted = paint(page, plotBox, plotRun);
    expectNothingOverlaps(painted);

    // Every text is printed in full: the long names, the verdict, every alternative.
    QString all;
    for (const Painted& t : painted.texts)
        all += t.text + u' ';
    const auto words = [](const QString& text) { return text.split(u' ', Qt::SkipEmptyParts); };
    for (const QString& word : words(u8(LongMaterial)))
        EXPECT_TRUE(all.contains(word)) << word.toStdString();
    for (const QString& word : words(u8(LongCladding)))
        EXPECT_TRUE(all.contains(word)) << word.toStdString();
    for (const QString& word : words(u8(LongDisclaimer)))
        EXPECT_TRUE(all.contains(word)) << word.toStdString();
    if (form->layout().mediumLine() >= 0) {
        for (const QString& word : words(u8(LongMedium)))
            EXPECT_TRUE(all.contains(word)) << word.toStdString();
    }

    // The header, the headings and the closing texts keep their sizes; the rows are all alike, no
    // larger than their layout's and legible, the medium's name no larger than the rows.
    const std::map<double, int> sizes = rowSizes(painted);
    ASSERT_FALSE(sizes.empty());
    const double rows = sizes.rbegin()->first;
    EXPECT_LE(rows, 14);
    EXPECT_GE(sizes.begin()->first, 8);
    EXPECT_LE(sizes.size(), 2u);
    for (const auto& [size, count] : closingSizes) {
        EXPECT_LE(size, 11);
        EXPECT_GE(size, 8);
        // Only rows already at the smallest size let the closing texts shrink.
        if (size != 11 && size != 9) {
            EXPECT_EQ(sizes.begin()->first, 8);
        }
    }
}

std::vector<CalcType> everyKind()
{
    std::vector<CalcType> kinds;
    for (int k = 0; k < CalcTypeCount; ++k)
        kinds.push_back(static_cast<CalcType>(k));
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ReportLayoutTest, testing::ValuesIn(everyKind()),
                         [](const auto& info) { return std::string(kindTestName(info.param)); });

// The kinds without a diagram hold the cladding row, long material names, the freezing table and the
// shipped address and disclaimer with every text at its size: blocks move and a table takes two
// columns, nothing is made smaller.
class ReportSizesTest : public ReportLayoutTest
{
};

TEST_P(ReportSizesTest, KeepTheSizesOfTheLayout)
{
    fx.session.values.MediumIndex = 0;
    fx.config.CladdingNames[2] = u8("Алюминиевый лист 0,8 мм");
    const auto form = filled(GetParam());
    RecordingCanvas page;
    ReportComposer(fx.session, texts, fontTextMetrics()).composeCalculationReport(page, form.get());
    const PaintedPage painted = paint(page, std::nullopt, RecordingCanvas());
    expectNothingOverlaps(painted);
    for (const auto& [size, count] : rowSizes(painted))
        EXPECT_TRUE(size == 14 || size == 12) << size << " x " << count;
    for (const auto& [size, count] : closingSizes)
        EXPECT_TRUE(size == 11 || size == 9) << size << " x " << count;

    if (GetParam() == ctFreezePipe) {
        std::map<double, int> valuesAtY; // the table's values, by their line
        for (const RecordingCanvas::Item& item : page.items()) {
            if (item.kind == Kind::Text && item.text.endsWith(u8(" mm : 12345.67")))
                ++valuesAtY[item.at.y()];
        }
        ASSERT_EQ(valuesAtY.size(), 4u);
        EXPECT_EQ(valuesAtY.begin()->second, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(KindsWithoutADiagram, ReportSizesTest,
                         testing::Values(ctCondensationPipe, ctSurfaceTempPipe, ctHeatLossPipe,
                                         ctTempDropPipe, ctFreezePipe, ctCondensationSheet, ctHeatLossSheet,
                                         ctSurfaceTempSheet),
                         [](const auto& info) { return std::string(kindTestName(info.param)); });

// The page cannot hold the longest kind with a diagram at the rows' size: its rows are made smaller,
// all alike and legible, and the rest keeps its size.
TEST_F(ReportLayoutTest, RowsShrinkOnlyWhenThePageCannotHoldThem)
{
    const auto form = filled(ctEconomicThicknessPipe);
    RecordingCanvas page;
    const std::optional<QRectF> plotBox =
        ReportComposer(fx.session, texts, fontTextMetrics()).composeCalculationReport(page, form.get());
    ASSERT_TRUE(plotBox);
    RecordingCanvas plotRun;
    drawPlot(plotRun, *plotBox, form->plot(), fx.config.FontName);
    const std::map<double, int> sizes = rowSizes(paint(page, plotBox, plotRun));
    ASSERT_FALSE(sizes.empty());
    EXPECT_LT(sizes.rbegin()->first, 14);
    EXPECT_GE(sizes.begin()->first, 8);
}

// With the kind's own texts and nothing long, a report keeps the places of its layout.
TEST_F(ReportLayoutTest, ShortTextsKeepTheirPlaces)
{
    fx.config = CalcFixture().config;
    auto form = fx.open(ctHeatLossPipe);
    form->inputLines[form->layout().materialLine()].chooseMaterial(CalcFixture::Foam);
    ASSERT_TRUE(form->calculate());
    RecordingCanvas page;
    ReportComposer(fx.session, {u8("Котельная"), u8("ООО Пример"), u8("Проверено")}, fontTextMetrics())
        .composeCalculationReport(page, form.get());
    std::map<QString, QPointF> at;
    for (const RecordingCanvas::Item& item : page.items())
        at.emplace(item.text, item.at);
    EXPECT_EQ(at[tx(txtParameters)], QPointF(54, 353));
    EXPECT_EQ(at[tx(txtAmbientTemp)], QPointF(43, 389));
    EXPECT_EQ(at[tx(txtCostPerKw)], QPointF(43, 389 + 7 * 25));
    EXPECT_EQ(at[tx(txtResults)], QPointF(54, 699));
    EXPECT_EQ(at[tx(txtMeanConductivity)], QPointF(43, 735));
    EXPECT_EQ(at[tx(txtRemarks)], QPointF(54, 889));
    EXPECT_EQ(at[u8("Проверено")], QPointF(58, 935));
    EXPECT_EQ(at[tx(txtSalesContact)], QPointF(54, 969));
}

// The CO2 report with long texts in its closing block.
TEST_F(ReportLayoutTest, Co2ReportNothingOverlaps)
{
    fx.config.SalesAddress = u8(LongAddress);
    auto form = fx.open(ctHeatLossPipe);
    fx.session.co2.co2SavedEdit.setText(u8("1234567.89"));
    RecordingCanvas page;
    ReportComposer(fx.session, texts, fontTextMetrics()).composeCo2Report(page, form.get());
    const PaintedPage painted = paint(page, std::nullopt, RecordingCanvas());
    expectNothingOverlaps(painted);
    for (const Painted& t : painted.texts) {
        if (!t.font.family.isEmpty()) {
            EXPECT_TRUE(t.font.size == 24 || t.font.size == 14 || t.font.size == 12 || t.font.size == 11 ||
                        t.font.size == 9)
                << describe(t);
        }
    }
}

} // namespace
} // namespace tervo::test
