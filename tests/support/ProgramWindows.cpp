/*
 * Drives the full desktop program for window tests. startProgram() builds it from the source data
 * folder with a chosen skin, and stopProgram() tears it down and resets the application-wide style
 * sheet, palette, font and language. visitEveryWindow() shows each kind of window in turn and
 * hands it to a visitor: the main, splash and about windows, every calculation kind, the heat-loss
 * pipe's modal dialogs, the preview, help and a help document. expectNoCaptionCutOff() is one such
 * visitor, comparing the room each shown caption gets with the room its text needs in the
 * control's font.
 */
#include "support/ProgramWindows.h"

#include "desktop/AboutWindow.h"
#include "desktop/CalculationWindowView.h"
#include "desktop/Co2DialogView.h"
#include "desktop/ConductivityDialogView.h"
#include "desktop/GuiUserInterface.h"
#include "desktop/HelpDocumentWindow.h"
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

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace tervo::test {

// The application font is captured before any program starts, so stopProgram() can put it back
// afterwards.
ProgramWindows::ProgramWindows() : data(QStringLiteral(TERVO_SOURCE_DATA_DIR)), m_font(QApplication::font())
{
}

ProgramWindows::~ProgramWindows()
{
    // A test that ends early still has its program stopped and the application state reset here.
    stopProgram();
}

void ProgramWindows::startProgram(int skin, const RunChoices& choices)
{
    // The scripts hand each modal dialog to the desktop exec functions with no parent, so the
    // dialogs come up as real windows.
    ui.surfaceCoefficientScript = [](SurfaceCoefficientDialog& d) {
        execSurfaceCoefficientDialog(d, nullptr);
    };
    ui.thermalConductivityScript = [](ConductivityDialog& d) { execThermalConductivityDialog(d, nullptr); };
    ui.co2Script = [](Co2Dialog& d) { execCo2Dialog(d, nullptr); };
    ui.printDecisionScript = [](PrintDecision& d) { execPrintDecisionDialog(d, nullptr); };
    // The skin is written into the configuration before the program is built; the assertion after
    // start checks that it was the one applied.
    data.setConfigValue(QStringLiteral("SkinIndex"), QString::number(skin));
    program = std::make_unique<DesktopProgram>(DesktopProgram::Options{data.location(), false, choices}, &ui);
    ASSERT_TRUE(program->start());
    ASSERT_EQ(appliedSkin(), skin);
    program->showMainWindow();
}

// The skin, the font and the language are the application's; the other window tests run without them.
void ProgramWindows::stopProgram()
{
    // A second call, or a call before startProgram(), does nothing.
    if (!program)
        return;
    program.reset();
    qApp->setStyleSheet(QString());
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(m_font);
    // The language goes back to Russian, the state the other window tests run in.
    setLanguage(Language::Russian);
}

const Configuration& ProgramWindows::config() const
{
    return program->logic().config;
}

Session& ProgramWindows::session() const
{
    return program->logic().session;
}

void ProgramWindows::visitEveryWindow(const std::function<void(QWidget&)>& visit)
{
    visit(program->mainWindow());

    {
        // The splash window lives only in this block, so it is destroyed once visited.
        SplashWindow splash;
        splash.show();
        visit(splash);
    }

    AboutWindow& about = program->aboutWindow();
    about.showModeless();
    visit(about);
    about.close();

    forEachCalculationWindow([&](CalculationWindow& form, CalculationWindowView& view) {
        visit(view);
        // Only the heat-loss pipe kind has its modal dialogs visited, so each dialog is visited
        // once rather than once per kind.
        if (form.kind() == ctHeatLossPipe)
            visitDialogsOf(form, view, visit);
    });

    // The preview needs a report; an empty one with the heat-loss pipe title is enough to lay the
    // window out.
    PreviewWindow preview(ui, nullptr);
    ReportDocument report;
    report.title = tx(txtTitleHeatLossPipe);
    preview.setReport(report);
    preview.show();
    visit(preview);
    preview.close();

    GuiUserInterface gui;
    HelpWindow& help = gui.helpWindow();
    help.show();
    visit(help);
    help.close();

    // The general help page of the run's language, as the Help menu finds it.
    program->logic().showGeneralHelp();
    // showGeneralHelp() only reaches the fake, which records the path; the last recorded path is
    // then opened in a real HelpDocumentWindow for the visit.
    if (ui.helpDocuments.isEmpty()) {
        ADD_FAILURE() << "no help document was asked for";
        return;
    }
    HelpDocumentWindow document(ui);
    EXPECT_TRUE(document.showDocument(ui.helpDocuments.last()));
    document.show();
    visit(document);
    document.close();
}

void ProgramWindows::forEachCalculationWindow(
    const std::function<void(CalculationWindow&, CalculationWindowView&)>& visit)
{
    // A hot medium and a material, so that the heat-loss kinds offer the CO2 button.
    session().values.MediumTemp = 70;
    session().values.MaterialIndex = 0;
    // Each kind gets a new window on the shared session, shown and calculated so that its results
    // are in place; its view is closed before the next kind opens.
    for (int k = 0; k < CalcTypeCount; ++k) {
        CalculationWindow form(session(), static_cast<CalcType>(k));
        CalculationWindowView view(form);
        view.show();
        form.calculate();
        visit(form, view);
        view.close();
    }
}

// The modal dialogs, each visited from inside its own event loop.
void ProgramWindows::visitDialogsOf(CalculationWindow& form, CalculationWindowView& view,
                                    const std::function<void(QWidget&)>& visit)
{
    // The visit is queued before each call that opens a dialog, because that call blocks in the
    // dialog's event loop. The zero-delay timer fires inside that loop, finds the active modal
    // dialog by object name, visits it and closes it, which lets the blocking call return.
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

    // After the click on sButton1, the view's calculator, if it has one, is visited as well.
    QTest::mouseClick(child<QPushButton>(view, "sButton1"), Qt::LeftButton);
    if (PocketCalculatorWindow* calculator = view.calculator()) {
        visit(*calculator);
        calculator->close();
    }
}

QList<QWidget*> shownWidgets(QWidget& window)
{
    // isVisibleTo() counts a child that would be visible whenever the window is, so the check does
    // not depend on the window itself being shown; children that are windows of their own are left
    // out.
    QList<QWidget*> shown{&window};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&window) && !widget->isWindow())
            shown.append(widget);
    }
    return shown;
}

std::string describe(const QWidget& widget)
{
    // Only named ancestors join the path: a QPushButton "ok" inside an unnamed frame inside "Main"
    // gives "Main/ok (QPushButton)".
    std::string path = widget.objectName().toStdString();
    for (const QWidget* w = widget.parentWidget(); w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            path = w->objectName().toStdString() + "/" + path;
    }
    return path + " (" + widget.metaObject()->className() + ")";
}

namespace {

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
        // Empty and rich-text labels are skipped, since font metrics of the raw text would measure
        // the markup rather than what is drawn.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return std::nullopt;
        const QRect contents = label->contentsRect();
        const QFontMetrics metrics(label->font());
        // A wrapped label needs only the height for its current width, so its needed width is 0.
        if (label->wordWrap())
            return TextRoom{contents.size(), QSize(0, label->heightForWidth(label->width()))};
        int widest = 0;
        // The widest line counts, and the height is one font height per line: two lines at a
        // height of 16 need 32.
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
        // The default-button feature is set as the button has it, because the style's caption
        // rectangle can depend on it.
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
        // For radio buttons and check boxes, the style's size hint is the room needed, compared
        // with the size the layout gave.
        return TextRoom{button->size(), button->sizeHint()};
    }
    return std::nullopt;
}

} // namespace

void expectNoCaptionCutOff(QWidget& window)
{
    for (QWidget* widget : shownWidgets(window)) {
        const std::optional<TextRoom> room = textRoom(*widget);
        if (!room)
            continue;
        // The text is read only for the failure message, through the "text" property that all
        // three kinds of control have.
        const QString text = widget->property("text").toString();
        // Width and height are checked separately, so a failure shows which one is short.
        EXPECT_GE(room->available.width(), room->needed.width())
            << describe(*widget) << " \"" << text.toStdString() << "\"";
        EXPECT_GE(room->available.height(), room->needed.height())
            << describe(*widget) << " \"" << text.toStdString() << "\"";
    }
}

} // namespace tervo::test
