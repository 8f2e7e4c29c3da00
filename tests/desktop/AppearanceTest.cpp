// What every window looks like in every skin: the lists readable, no caption cut off, one font, captions
// that name the program rather than the executable.
#include "config/TextTable.h"
#include "desktop/CalculationWindowView.h"
#include "desktop/MainWindow.h"
#include "desktop/PreviewWindow.h"
#include "desktop/Skins.h"
#include "model/CalculationWindow.h"
#include "model/KindLayouts.h"
#include "model/MainLogic.h"
#include "support/Controls.h"
#include "support/ProgramWindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace tervo::test {
namespace {

// --- Contrast as WCAG 2 defines it -----------------------------------------------------------------------

double relativeLuminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The level WCAG asks of normal-sized text.
constexpr double ReadableContrast = 4.5;

// The strongest contrast between a pixel of area and the pixel at background: the text drawn there, if
// any. An area without text gives 1.
double textContrast(const QImage& image, const QRect& area, QPoint background)
{
    const QColor ground = image.pixelColor(background);
    double best = 1.0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            best = std::max(best, contrastRatio(ground, image.pixelColor(x, y)));
    }
    return best;
}

// --- The program with every window ------------------------------------------------------------------------

// The program in skin GetParam(), in Russian and metric units.
class EveryWindow : public testing::TestWithParam<int>, protected ProgramWindows
{
protected:
    void SetUp() override { startProgram(GetParam(), {Language::Russian, std::nullopt, std::nullopt}); }
    void TearDown() override { stopProgram(); }
};

// The family the configured font name stands for on this machine, as fontconfig maps it.
QString configuredFamily(const Configuration& config)
{
    return QFontInfo(QFont(config.FontName)).family();
}

// The shipped configuration names a font that fontconfig maps to another family than the platform's
// default: otherwise a window that ignored it could not be told apart.
TEST(ConfiguredFont, DiffersFromThePlatformsDefault)
{
    EXPECT_NE(QFontInfo(QFont(QStringLiteral("Arial"))).family(),
              QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
}

// Every widget of every window draws in the configured font.
TEST_P(EveryWindow, DrawsEveryWidgetInTheConfiguredFont)
{
    const QString family = configuredFamily(config());
    EXPECT_EQ(config().FontName, QStringLiteral("Arial"));
    visitEveryWindow([&](QWidget& window) {
        for (QWidget* widget : shownWidgets(window))
            EXPECT_EQ(QFontInfo(widget->font()).family(), family) << describe(*widget);
    });
    // The menus open as windows of their own.
    for (QMenu* menu : program->mainWindow().findChildren<QMenu*>())
        EXPECT_EQ(QFontInfo(menu->font()).family(), family) << describe(*menu);
}

// No caption, label, check box or radio button is cut off, in any window.
TEST_P(EveryWindow, CutsNoCaptionOff)
{
    visitEveryWindow(expectNoCaptionCutOff);
}

// No window is titled with the executable's name, which the window system shows for an empty title.
TEST_P(EveryWindow, NamesTheProgramRatherThanTheExecutable)
{
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
    visitEveryWindow([&](QWidget& window) {
        if (window.windowFlags() & Qt::FramelessWindowHint)
            return; // the splash has no title bar
        EXPECT_FALSE(window.windowTitle().trimmed().isEmpty()) << describe(window);
        EXPECT_NE(window.windowTitle().compare(executable, Qt::CaseInsensitive), 0) << describe(window);
    });
}

// Every item of an open list reads against its background, the current (hovered, selected) one
// included: the list is drawn with each item current in turn and every row checked.
void expectReadableList(QComboBox& box)
{
    box.showPopup();
    QAbstractItemView* list = box.view();
    ASSERT_TRUE(list->isVisible()) << describe(box);
    for (int current = 0; current < box.count(); ++current) {
        list->selectionModel()->setCurrentIndex(list->model()->index(current, 0),
                                                QItemSelectionModel::ClearAndSelect);
        const QImage image = list->viewport()->grab().toImage();
        for (int row = 0; row < box.count(); ++row) {
            const QRect item = list->visualRect(list->model()->index(row, 0));
            if (box.itemText(row).isEmpty() || !image.rect().intersects(item))
                continue;
            // The text stands at the left; the right end of the row is its background.
            const QPoint background(std::min(item.right(), image.width() - 1) - 2, item.center().y());
            EXPECT_GE(textContrast(image, item.adjusted(0, 0, -6, 0), background), ReadableContrast)
                << describe(box) << ": item " << row << " with item " << current << " current";
        }
    }
    box.hidePopup();
}

TEST_P(EveryWindow, ShowsEveryItemOfAnOpenListReadably)
{
    session().values.MediumTemp = 70;
    session().values.MaterialIndex = 0;
    for (const CalcType kind : {ctHeatLossPipe, ctTempDropPipe, ctFreezePipe, ctHeatLossSheet,
                                ctEconomicThicknessPipe, ctMultiLayerPipe}) {
        auto form = std::make_unique<CalculationWindow>(session(), kind);
        auto view = std::make_unique<CalculationWindowView>(*form);
        view->show();
        form->calculate();
        for (QComboBox* box : view->findChildren<QComboBox*>()) {
            if (box->isVisible() && box->count() > 0)
                expectReadableList(*box);
        }
        if (kind == ctHeatLossPipe) {
            QTimer::singleShot(0, qApp, [] {
                QWidget* dialog = QApplication::activeModalWidget();
                ASSERT_TRUE(dialog);
                expectReadableList(*child<QComboBox>(*dialog, "TntComboBox1"));
                dialog->close();
            });
            form->inputLines[form->layout().surfaceCoeffLine()].clickHButton();
        }
        view->close();
        view.reset();
    }
}

// The skins' own colours: text reads on every ground it is drawn on.
TEST_P(EveryWindow, PairsReadableColoursInTheSkinsPalette)
{
    const QPalette palette = skinPalette(GetParam());
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::HighlightedText, QPalette::Highlight}, {QPalette::Text, QPalette::Base},
        {QPalette::Text, QPalette::AlternateBase},        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},         {QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    for (const auto& [text, ground] : pairs) {
        // A textured ground (the brushed metal) is as readable as its least contrasting pixel.
        const QBrush brush = palette.brush(ground);
        QList<QColor> grounds{brush.color()};
        if (brush.style() == Qt::TexturePattern) {
            grounds.clear();
            const QImage texture = brush.textureImage();
            ASSERT_FALSE(texture.isNull());
            for (int y = 0; y < texture.height(); ++y)
                for (int x = 0; x < texture.width(); ++x)
                    grounds.append(texture.pixelColor(x, y));
        }
        double worst = std::numeric_limits<double>::max();
        for (const QColor& colour : grounds)
            worst = std::min(worst, contrastRatio(palette.color(text), colour));
        EXPECT_GE(worst, ReadableContrast) << "roles " << text << " on " << ground;
    }
}

// The zoom bar marks every quarter of its range rather than every percent, and the button that writes
// a file says so.
TEST_P(EveryWindow, PreviewMarksTheZoomInQuartersAndSaysItSavesThePdf)
{
    PreviewWindow preview(ui, nullptr);
    auto* bar = child<QSlider>(preview, "TntTrackBar1");
    EXPECT_EQ(bar->tickInterval(), 25);
    EXPECT_EQ((bar->maximum() - bar->minimum()) / bar->tickInterval(), 6);
    EXPECT_EQ(child<QPushButton>(preview, "TntButton3")->text(), QStringLiteral("Сохранить PDF"));
}

// The CO2 button stands inside the frame of the results, in every kind that offers it.
TEST_P(EveryWindow, KeepsTheCo2ButtonInsideTheResults)
{
    forEachCalculationWindow([](CalculationWindow& form, CalculationWindowView& view) {
        int seen = 0;
        for (QPushButton* button : view.findChildren<QPushButton*>()) {
            if (!button->objectName().endsWith(QLatin1String(".CO2Button")) || !button->isVisible())
                continue;
            ++seen;
            auto* results = child<QGroupBox>(view, "GroupBox2");
            EXPECT_EQ(button->parentWidget(), results);
            EXPECT_TRUE(results->contentsRect().contains(button->geometry()))
                << describe(*button) << " at " << button->geometry().right() << " in "
                << results->contentsRect().right();
        }
        if (form.kind() == ctHeatLossPipe || form.kind() == ctHeatLossSheet) {
            EXPECT_EQ(seen, 1) << static_cast<int>(form.kind());
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Skins, EveryWindow, testing::Range(0, SkinCount));

} // namespace
} // namespace tervo::test
