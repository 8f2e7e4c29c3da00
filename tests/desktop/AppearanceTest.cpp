// What every window looks like in every skin: the lists readable, no caption cut off, one font, captions
// that name the program rather than the executable.
#include "config/TextTable.h"
#include "desktop/AboutWindow.h"
#include "desktop/CalculationWindowView.h"
#include "desktop/Co2DialogView.h"
#include "desktop/ConductivityDialogView.h"
#include "desktop/DesktopProgram.h"
#include "desktop/GuiUserInterface.h"
#include "desktop/HelpWindow.h"
#include "desktop/MainWindow.h"
#include "desktop/PocketCalculatorWindow.h"
#include "desktop/PreviewWindow.h"
#include "desktop/PrintDecisionView.h"
#include "desktop/Skins.h"
#include "desktop/SplashWindow.h"
#include "desktop/SurfaceCoefficientDialogView.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/ConductivityDialog.h"
#include "model/KindLayouts.h"
#include "model/MainLogic.h"
#include "model/SurfaceCoefficientDialog.h"
#include "report/ReportComposer.h"
#include "support/Controls.h"
#include "support/FakeUserInterface.h"
#include "support/SampleDataFolder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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

std::string describe(const QWidget& widget)
{
    std::string path = widget.objectName().toStdString();
    for (const QWidget* w = widget.parentWidget(); w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            path = w->objectName().toStdString() + "/" + path;
    }
    return path + " (" + widget.metaObject()->className() + ")";
}

// The visible widgets of window, the window included.
QList<QWidget*> shownWidgets(QWidget& window)
{
    QList<QWidget*> shown{&window};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&window) && !widget->isWindow())
            shown.append(widget);
    }
    return shown;
}

// --- The program with every window ------------------------------------------------------------------------

// The desktop program on the shipped data in skin GetParam(), its dialogs shown as the real windows. The
// tests visit every window of the program in turn while it is on the (offscreen) screen.
class EveryWindow : public testing::TestWithParam<int>
{
protected:
    SampleDataFolder data{QStringLiteral(TERVO_SOURCE_DATA_DIR)};
    FakeUserInterface ui;
    std::unique_ptr<DesktopProgram> program;

    void SetUp() override
    {
        ui.surfaceCoefficientScript = [](SurfaceCoefficientDialog& d) {
            execSurfaceCoefficientDialog(d, nullptr);
        };
        ui.thermalConductivityScript = [](ConductivityDialog& d) {
            execThermalConductivityDialog(d, nullptr);
        };
        ui.co2Script = [](Co2Dialog& d) { execCo2Dialog(d, nullptr); };
        ui.printDecisionScript = [](PrintDecision& d) { execPrintDecisionDialog(d, nullptr); };
        // The skin stored in the configuration, as a user who chose it last time starts the program.
        data.setConfigValue(QStringLiteral("SkinIndex"), QString::number(GetParam()));
        program = std::make_unique<DesktopProgram>(
            DesktopProgram::Options{data.location(), false, {Language::Russian, std::nullopt, std::nullopt}},
            &ui);
        ASSERT_TRUE(program->start());
        ASSERT_EQ(appliedSkin(), GetParam());
        program->showMainWindow();
    }

    // The skin and the font are the application's; the other window tests run without them.
    void TearDown() override
    {
        program.reset();
        qApp->setStyleSheet(QString());
        QApplication::setPalette(QApplication::style()->standardPalette());
        QApplication::setFont(m_font);
    }

    const Configuration& config() const { return program->logic().config; }
    Session& session() const { return program->logic().session; }

    // Calls visit with every window of the program while it is shown: the main window, the splash, the
    // about window, a calculation window of every kind (calculated, so that its results and buttons
    // show), the dialogs a calculation window opens, the preview and the help window.
    void visitEveryWindow(const std::function<void(QWidget&)>& visit)
    {
        visit(program->mainWindow());

        {
            SplashWindow splash;
            splash.show();
            visit(splash);
        }

        AboutWindow& about = program->aboutWindow();
        about.showModeless();
        visit(about);
        about.close();

        // A hot medium and a material, so that the heat-loss kinds offer the CO2 button.
        session().values.MediumTemp = 70;
        session().values.MaterialIndex = 0;
        for (int k = 0; k < CalcTypeCount; ++k) {
            const auto kind = static_cast<CalcType>(k);
            auto form = std::make_unique<CalculationWindow>(session(), kind);
            auto view = std::make_unique<CalculationWindowView>(*form);
            view->show();
            form->calculate();
            visit(*view);
            if (kind == ctHeatLossPipe)
                visitDialogsOf(*form, *view, visit);
            view->close();
            view.reset();
        }

        PreviewWindow preview(ui, nullptr);
        preview.setReport(report());
        preview.show();
        visit(preview);
        preview.close();

        GuiUserInterface gui;
        HelpWindow& help = gui.helpWindow();
        help.show();
        visit(help);
        help.close();
    }

private:
    // The modal dialogs, each visited from inside its own event loop.
    void visitDialogsOf(CalculationWindow& form, CalculationWindowView& view,
                        const std::function<void(QWidget&)>& visit)
    {
        const auto whenShown = [&visit](const char* name) {
            QTimer::singleShot(0, qApp, [name, &visit] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog || dialog->objectName() != QLatin1String(name)) {
                    ADD_FAILURE() << name << " was not shown";
                    return;
                }
                visit(*dialog);
                dialog->close();
            });
        };
        whenShown("InsideOutside");
        form.inputLines[form.layout().surfaceCoeffLine()].clickHButton();
        whenShown("F_CO2");
        session().co2.showModal(form);
        whenShown("PrintDecision");
        form.print();
        whenShown("Thermal_Cond");
        session().thermalConductivity.showModal();

        QTest::mouseClick(child<QPushButton>(view, "sButton1"), Qt::LeftButton);
        if (PocketCalculatorWindow* calculator = view.calculator()) {
            visit(*calculator);
            calculator->close();
        }
    }

    ReportDocument report() const
    {
        ReportDocument document;
        document.title = tx(txtTitleHeatLossPipe);
        return document;
    }

    QFont m_font = QApplication::font();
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

// The room a control leaves for its text, and the room the text needs in the control's own font.
struct TextRoom
{
    QSize available;
    QSize needed;
};

// Labels: the contents rectangle against the text (word-wrapped labels: the height they need at their
// width). Push buttons: the rectangle the style draws the caption into. Radio buttons and check boxes:
// the size the style asks for the indicator, the gap and the text.
std::optional<TextRoom> textRoom(QWidget& widget)
{
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return std::nullopt;
        const QRect contents = label->contentsRect();
        const QFontMetrics metrics(label->font());
        if (label->wordWrap())
            return TextRoom{contents.size(), QSize(0, label->heightForWidth(label->width()))};
        int widest = 0;
        const QStringList lines = label->text().split(u'\n');
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return TextRoom{contents.size(), QSize(widest, metrics.height() * int(lines.size()))};
    }
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        if (button->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.features = button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        return TextRoom{contents.size(), QSize(metrics.horizontalAdvance(button->text()), metrics.height())};
    }
    if (qobject_cast<QRadioButton*>(&widget) || qobject_cast<QCheckBox*>(&widget)) {
        auto* button = static_cast<QAbstractButton*>(&widget);
        if (button->text().isEmpty())
            return std::nullopt;
        return TextRoom{button->size(), button->sizeHint()};
    }
    return std::nullopt;
}

// No caption, label, check box or radio button is cut off, in any window.
TEST_P(EveryWindow, CutsNoCaptionOff)
{
    visitEveryWindow([&](QWidget& window) {
        for (QWidget* widget : shownWidgets(window)) {
            const std::optional<TextRoom> room = textRoom(*widget);
            if (!room)
                continue;
            const QString text = widget->property("text").toString();
            EXPECT_GE(room->available.width(), room->needed.width())
                << describe(*widget) << " \"" << text.toStdString() << "\"";
            EXPECT_GE(room->available.height(), room->needed.height())
                << describe(*widget) << " \"" << text.toStdString() << "\"";
        }
    });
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
    session().values.MediumTemp = 70;
    session().values.MaterialIndex = 0;
    for (int k = 0; k < CalcTypeCount; ++k) {
        const auto kind = static_cast<CalcType>(k);
        auto form = std::make_unique<CalculationWindow>(session(), kind);
        auto view = std::make_unique<CalculationWindowView>(*form);
        view->show();
        form->calculate();
        int seen = 0;
        for (QPushButton* button : view->findChildren<QPushButton*>()) {
            if (!button->objectName().endsWith(QLatin1String(".CO2Button")) || !button->isVisible())
                continue;
            ++seen;
            auto* results = child<QGroupBox>(*view, "GroupBox2");
            EXPECT_EQ(button->parentWidget(), results);
            EXPECT_TRUE(results->contentsRect().contains(button->geometry()))
                << describe(*button) << " at " << button->geometry().right() << " in "
                << results->contentsRect().right();
        }
        if (kind == ctHeatLossPipe || kind == ctHeatLossSheet) {
            EXPECT_EQ(seen, 1) << kind;
        }
        view->close();
        view.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Skins, EveryWindow, testing::Range(0, SkinCount));

} // namespace
} // namespace tervo::test
