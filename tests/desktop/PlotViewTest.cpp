#include "desktop/PlotView.h"

#include "desktop/CalculationWindowView.h"
#include "desktop/FontTextMetrics.h"
#include "desktop/PainterCanvas.h"
#include "model/CalculationWindow.h"
#include "report/PlotDrawing.h"
#include "report/ReportComposer.h"
#include "support/CalcFixture.h"
#include "support/Controls.h"
#include "support/SamplePlots.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tervo::test {
namespace {

// Dark pixels: what was drawn in black on the white page.
int inkedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ++count;
        }
    }
    return count;
}

// Where the texts of a recording go when a painter draws them, in page units and recorded order.
struct PaintedText
{
    QString text;
    QRectF rect;
    std::size_t item; // index in the recording
};

std::vector<PaintedText> paintedTexts(const RecordingCanvas& page, QImage& image)
{
    QPainter painter(&image);
    PainterCanvas canvas(painter, QRectF(0, 0, ReportCanvas::PageWidth, ReportCanvas::PageHeight));
    page.replay(canvas);
    std::vector<PaintedText> result;
    std::size_t rect = 0;
    for (std::size_t i = 0; i < page.items().size(); ++i) {
        const RecordingCanvas::Kind kind = page.items()[i].kind;
        if (kind == RecordingCanvas::Kind::Text || kind == RecordingCanvas::Kind::TextBlock)
            result.push_back({page.items()[i].text, canvas.textRects().at(rect++), i});
    }
    return result;
}

QImage pageImage()
{
    QImage image(ReportCanvas::PageWidth, ReportCanvas::PageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Two texts overlap when they share more than a sliver: the line boxes of a face reach a little
// beyond its letters, so boxes that merely touch do not count.
bool overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 1 && common.height() > 2;
}

struct BoxCase
{
    const char* name;
    QRectF box;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlotTextsOnAPainter : public testing::TestWithParam<BoxCase>
{
};

// With the real faces' widths: every text of the sample diagrams inside the box and clear of the
// others, on the page and at the window's smallest size.
TEST_P(PlotTextsOnAPainter, StayInsideTheBoxAndApart)
{
    const QRectF box = GetParam().box;
    for (const Plot& plot : samplePlots()) {
        SCOPED_TRACE(plot.title.toStdString());
        RecordingCanvas page;
        page.beginDocument();
        drawPlot(page, box, plot, QStringLiteral("Arial"));
        page.endDocument();
        QImage image = pageImage();
        const std::vector<PaintedText> texts = paintedTexts(page, image);
        if (const QString folder = qEnvironmentVariable("TERVO_SCREENSHOTS"); !folder.isEmpty()) {
            image.copy(box.toAlignedRect())
                .save(folder + QStringLiteral("/plot-%1-%2.png")
                                   .arg(QString::fromLatin1(GetParam().name))
                                   .arg(plot.title.size()));
        }
        ASSERT_GE(texts.size(), 8u);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(box.contains(texts[i].rect)) << texts[i].text.toStdString();
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                EXPECT_FALSE(overlap(texts[i].rect, texts[j].rect))
                    << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, PlotTextsOnAPainter,
                         testing::Values(BoxCase{"OnThePage", ReportComposer::plotBox()},
                                         BoxCase{"SmallestWindow", QRectF(0, 0, PlotView::MinimumWidth,
                                                                          PlotView::MinimumHeight)}),
                         [](const auto& info) { return std::string(info.param.name); });

class PlotPageTest : public testing::Test
{
protected:
    CalcFixture fx;

    // The page of form, and where its diagram went.
    RecordingCanvas composed(const CalculationWindow& form, QRectF& box)
    {
        RecordingCanvas page;
        box = ReportComposer(fx.session,
                             {QStringLiteral("Котельная"), QStringLiteral("ООО Пример"),
                              QStringLiteral("Проверено на объекте, согласовано с заказчиком")},
                             fontTextMetrics())
                  .composeCalculationReport(page, &form)
                  .value_or(QRectF());
        return page;
    }
};

// A window with the longest lists and a diagram, printed: no text of the page runs into another, and
// no line of the diagram crosses a text that is not its own.
TEST_F(PlotPageTest, LongListsAndTheDiagramDoNotOverlap)
{
    fx.config.MediumNames[1] = QStringLiteral("Раствор хлорида кальция 20 %");
    fx.session.values.MediumIndex = 1;
    auto form = fx.open(ctTempDropPipe);
    form->inputLines[form->layout().materialLine()].chooseMaterial(CalcFixture::Foam);
    ASSERT_TRUE(form->calculate());
    lengthenLikeAPlottedKind(*form);
    for (const Plot& plot : samplePlots()) {
        SCOPED_TRACE(plot.title.toStdString());
        form->plotSource = [plot = plot] { return plot; };
        QRectF box;
        const RecordingCanvas page = composed(*form, box);
        ASSERT_FALSE(box.isEmpty());
        QImage image = pageImage();
        const std::vector<PaintedText> texts = paintedTexts(page, image);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                EXPECT_FALSE(overlap(texts[i].rect, texts[j].rect))
                    << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
            }
        }
        for (const RecordingCanvas::Item& line : page.items()) {
            if (line.kind != RecordingCanvas::Kind::Line || !box.contains(line.at))
                continue;
            for (const PaintedText& text : texts) {
                if (!box.contains(text.rect)) {
                    EXPECT_FALSE(text.rect.contains(line.at) || text.rect.contains(line.to))
                        << text.text.toStdString();
                }
            }
        }
        if (const QString folder = qEnvironmentVariable("TERVO_SCREENSHOTS"); !folder.isEmpty())
            image.save(folder + QStringLiteral("/page-%1.png").arg(plot.title.size()));
    }
}

class PlotViewWindowTest : public testing::Test
{
protected:
    CalcFixture fx;
    std::unique_ptr<CalculationWindow> form;
    std::unique_ptr<CalculationWindowView> view;

    void openWindow(CalcType kind)
    {
        view.reset(); // it holds the window it shows
        form = std::make_unique<CalculationWindow>(fx.session, kind);
        view = std::make_unique<CalculationWindowView>(*form);
        view->show();
    }
};

TEST_F(PlotViewWindowTest, KindsWithADiagramShowItBesideTheLines)
{
    openWindow(ctHeatLossPipe);
    EXPECT_FALSE(requireChild<PlotView>(*view, QStringLiteral("PlotView")).isVisible());
    EXPECT_EQ(view->width(), CalculationWindowView::ClientWidth);

    openWindow(ctEconomicThicknessPipe);
    PlotView& plotView = requireChild<PlotView>(*view, QStringLiteral("PlotView"));
    form->plotSource = [plot = yearlyCostPlot()] { return plot; };
    // Whatever changes the window tells its view; a calculation does so through onChange.
    form->onChange();
    EXPECT_TRUE(plotView.isVisible());
    EXPECT_EQ(plotView.plot().title, form->plot().title);
    EXPECT_GE(plotView.width(), 380);
    EXPECT_GE(plotView.height(), 260);
    // Beside the inputs and below the results, inside the window.
    EXPECT_TRUE(view->rect().contains(plotView.geometry()));
    for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox3"}) {
        EXPECT_FALSE(requireChild<QGroupBox>(*view, QString::fromLatin1(name))
                         .geometry()
                         .intersects(plotView.geometry()))
            << name;
    }
}

TEST_F(PlotViewWindowTest, PaintsIntoAnImage)
{
    openWindow(ctMultiLayerPipe);
    for (const Plot& plot : samplePlots()) {
        form->plotSource = [plot = plot] { return plot; };
        form->onChange();
        PlotView& plotView = requireChild<PlotView>(*view, QStringLiteral("PlotView"));
        QImage image(plotView.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        plotView.render(&image);
        // Axes, curves and texts leave ink; a blank view would leave only its border.
        EXPECT_GT(inkedPixels(image), 2 * (plotView.width() + plotView.height()) + 500)
            << plot.title.toStdString();
        if (const QString folder = qEnvironmentVariable("TERVO_SCREENSHOTS"); !folder.isEmpty())
            view->grab().save(folder + QStringLiteral("/window-%1.png").arg(plot.title.size()));
    }
}

TEST(PlotViewAlone, EmptyPlotLeavesTheViewBlank)
{
    PlotView plotView;
    plotView.resize(PlotView::MinimumWidth, PlotView::MinimumHeight);
    QImage image(plotView.size(), QImage::Format_RGB32);
    plotView.render(&image);
    // The border in the palette's mid tone; nothing black.
    EXPECT_EQ(inkedPixels(image.copy(2, 2, image.width() - 4, image.height() - 4)), 0);
    plotView.setPlot(surfaceTemperaturePlot(), QStringLiteral("Arial"));
    plotView.render(&image);
    EXPECT_GT(inkedPixels(image), 500);
}

} // namespace
} // namespace tervo::test
