/*
 * Checks that opening and closing each window or dialog of the desktop program many times leaves
 * the application's widget counts, the children of long-lived objects, the models' onChange
 * callbacks and the heap as they were. Each Scenario subclass owns whatever must outlive the
 * openings, such as a started program, a fixture with an open calculation window or a user
 * interface. Its openAndClose repeats one full cycle. Modal windows are played by a script queued
 * with whenModal before the call that runs their event loop. The parameterized test builds a
 * scenario from its LeakRow, warms it up, settles, takes a Tally and a heap reading, runs the
 * openings, settles again and compares.
 */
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
#include "model/MainLogic.h"
#include "report/ReportComposer.h"
#include "support/CalcFixture.h"
#include "support/HeapInUse.h"
#include "support/SampleDataFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace tervo::test {
namespace {

// What a window must leave as it found it, by name: widget counts, children of the objects that
// outlive it, the callbacks of the models it binds itself to.
using Tally = std::map<std::string, long long>;

// Openings made before measuring, so that one-time allocations such as lazily created windows and
// first-use caches land in the baseline and are not counted as growth.
constexpr int WarmUpOpenings = 20;
// Caches of Qt (fonts, glyphs, style data) mostly fill during the warm-up; what they add afterwards stays
// well below the bound. A window that kept even 1 KB per opening would leave 100 KB after 100 openings.
constexpr std::size_t HeapGrowthBound = 48 * 1024;

// Objects released with deleteLater are deleted only when their DeferredDelete events are sent.
// The first send runs those already posted, processEvents handles what is still pending, and the
// second send deletes objects whose deleteLater came from that round. Without this, widgets merely
// waiting to be deleted would show up in the tally.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// findChild searches all descendants by object name, not only direct children. A missing control
// is a non-fatal failure and yields nullptr, so callers skip their action instead of crashing and
// the test goes on to report.
QWidget* child(const QWidget& parent, const char* name)
{
    auto* found = parent.findChild<QWidget*>(QLatin1String(name));
    if (!found)
        ADD_FAILURE() << "no control " << name << " in " << parent.objectName().toStdString();
    return found;
}

// When the control is missing, child has already recorded the failure and nothing is clicked.
void click(const QWidget& parent, const char* name)
{
    if (QWidget* button = child(parent, name))
        QTest::mouseClick(button, Qt::LeftButton);
}

// Plays the user in the modal window named name once its exec has shown it. A window the script
// leaves open is closed, so that a failing script cannot hang the suite.
void whenModal(const char* name, std::function<void(QWidget&)> script)
{
    // A zero-delay timer fires only once the event loop runs again, which for a modal window
    // happens inside its exec after it is shown. qApp is the context object, so the lambda runs in
    // the application's thread.
    QTimer::singleShot(0, qApp, [name, script = std::move(script)] {
        QWidget* modal = QApplication::activeModalWidget();
        // Checking the name keeps the script from acting on some other modal window, such as a
        // message box raised in its place.
        if (!modal || modal->objectName() != QLatin1String(name)) {
            ADD_FAILURE() << name << " is not the active modal window";
            return;
        }
        script(*modal);
        // A script that left its window open would leave exec running. done(Rejected) ends a
        // dialog's exec so the caller returns; a modal window that is not a QDialog is only
        // reported.
        if (modal->isVisible()) {
            ADD_FAILURE() << name << " stayed open";
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
        }
    });
}

void addChildren(Tally& tally, const char* name, const QObject& object)
{
    // findChildren counts descendants at every depth, so any object created anywhere under the
    // object and not deleted raises the number.
    tally[std::string(name) + " children"] = object.findChildren<QObject*>().size();
}

// One window or dialog, set up to be opened and closed again and again.
class Scenario
{
public:
    virtual ~Scenario() = default;
    // Must bring the window up and dismiss it completely in one call. The test calls it
    // WarmUpOpenings times, then row.openings times.
    virtual void openAndClose() = 0;
    // What must be the same after any number of openings, besides the application's widget counts.
    virtual void addTo(Tally&) {}
};

// The models that live for the whole run; a window binds itself to one through its onChange and must
// hand it back when it closes.
void addSessionCallbacks(Tally& tally, const Session& session, const PrintDecision& printDecision)
{
    // Records only whether each callback is set, not which function it holds. A callback still set
    // after the openings, where it was unset after the warm-up, changes a 0 to 1 and fails the
    // comparison.
    tally["co2.onChange set"] = session.co2.onChange ? 1 : 0;
    tally["thermalConductivity.onChange set"] = session.thermalConductivity.onChange ? 1 : 0;
    tally["printDecision.onChange set"] = printDecision.onChange ? 1 : 0;
}

// Runs the calculation window on the real widgets over the main window, as the desktop does, and the
// rest as scripted.
class DesktopUserInterface : public FakeUserInterface
{
public:
    // Set by Desktop to the main window once the program has started, so the calculation window is
    // run over it.
    QWidget* parent = nullptr;
    void runCalculationWindow(CalculationWindow& form) override { execCalculationWindow(form, parent); }
};

// The program started on the shipped data with its main window shown.
class Desktop
{
public:
    // Members are initialized in declaration order (data, ui, program), so the folder and the user
    // interface exist before the program is given their location and address. The program starts
    // without the splash and in Russian, with the two other run choices unset.
    Desktop() : program({data.location(), false, {Language::Russian, std::nullopt, std::nullopt}}, &ui)
    {
        EXPECT_TRUE(program.start());
        ui.parent = &program.mainWindow();
        program.showMainWindow();
        QCoreApplication::processEvents();
        // Start-up on the shipped data must raise no message; any that did are printed with the
        // failure.
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    }
    ~Desktop()
    {
        // Closing the main window asks for confirmation through ui; a queued yes lets the close go
        // through.
        ui.confirmAnswers = {true};
        program.mainWindow().close();
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    SampleDataFolder data{QStringLiteral(TERVO_SOURCE_DATA_DIR)};
    DesktopUserInterface ui;
    DesktopProgram program;
};

// The skins are application-wide; the other window tests run unskinned.
void resetSkin()
{
    // An empty style sheet and the current style's standard palette undo what applySkin set
    // application-wide.
    qApp->setStyleSheet(QString());
    QApplication::setPalette(QApplication::style()->standardPalette());
}

class MainWindowScenario : public Scenario
{
public:
    ~MainWindowScenario() override { resetSkin(); }

    void openAndClose() override
    {
        // Builds and destroys a whole program on each opening, so start-up and shutdown are
        // measured together; the data folder and ui outlive the openings.
        DesktopProgram program({data.location(), false, {Language::Russian, std::nullopt, std::nullopt}},
                               &ui);
        ASSERT_TRUE(program.start());
        program.showMainWindow();
        QCoreApplication::processEvents();
        // Without a yes to the close confirmation, close returns false and the window stays open.
        ui.confirmAnswers = {true};
        EXPECT_TRUE(program.mainWindow().close());
        // Drops what ui recorded during this opening, so recorded messages and confirmations do
        // not pile up and count as growth.
        ui.clear();
    }

private:
    SampleDataFolder data{QStringLiteral(TERVO_SOURCE_DATA_DIR)};
    FakeUserInterface ui;
};

class SplashScenario : public Scenario
{
public:
    void openAndClose() override
    {
        SplashWindow splash;
        // sButton1 is the start button, so quitChosen must stay false; the script is queued before
        // exec runs the splash's loop.
        whenModal("Splash", [](QWidget& window) { click(window, "sButton1"); });
        splash.exec();
        EXPECT_FALSE(splash.quitChosen());
    }
};

class AboutScenario : public Scenario
{
public:
    ~AboutScenario() override { resetSkin(); }

    void openAndClose() override
    {
        // The about window is kept by the program and reused. It opens modeless from the main
        // window's button, so no modal script is needed. processEvents lets it finish showing
        // before the close click.
        click(desktop.program.mainWindow(), "button_main_info");
        AboutWindow& about = desktop.program.aboutWindow();
        EXPECT_TRUE(about.isVisible());
        QCoreApplication::processEvents();
        click(about, "sButton1");
        EXPECT_FALSE(about.isVisible());
    }

    void addTo(Tally& tally) override
    {
        // Neither the main window nor the reused about window may gain children from one opening
        // to the next.
        addChildren(tally, "main window", desktop.program.mainWindow());
        addChildren(tally, "about window", desktop.program.aboutWindow());
    }

private:
    Desktop desktop;
};

class HelpScenario : public Scenario
{
public:
    void openAndClose() override
    {
        whenModal("F_Help", [](QWidget& window) { click(window, "Cmd_OK"); });
        // showHelpText runs the reused help window modally; the queued script closes it with
        // Cmd_OK.
        ui.showHelpText(QStringLiteral("Line 1\nLine 2"));
    }

    void addTo(Tally& tally) override { addChildren(tally, "help window", ui.helpWindow()); }

private:
    GuiUserInterface ui;
};

// Opened from the main window's button of its kind; calculates once and closes.
class CalculationWindowScenario : public Scenario
{
public:
    explicit CalculationWindowScenario(CalcType kind) : m_kind(kind) {}
    ~CalculationWindowScenario() override { resetSkin(); }

    void openAndClose() override
    {
        bool calculated = false;
        // Material index 0 is chosen, Button1 calculates and Button4 dismisses the window. More
        // than two report lines is taken as proof that a result was written. The static_cast
        // relies on the modal named PipeForm being a CalculationWindowView.
        whenModal("PipeForm", [&calculated](QWidget& window) {
            CalculationWindow& form = static_cast<CalculationWindowView&>(window).form();
            form.inputLines[form.layout().materialLine()].chooseMaterial(0);
            click(window, "Button1");
            calculated = form.reportLines.size() > 2;
            click(window, "Button4");
        });
        // Clicks the main window's button for this kind only. The click returns once the modal
        // window's exec has ended.
        for (const MainKindEntry& entry : MainKindEntries()) {
            if (entry.kind == m_kind)
                click(desktop.program.mainWindow(), entry.button);
        }
        EXPECT_TRUE(calculated) << desktop.ui.texts().join(u'\n').toStdString();
        // After the window closes, the logic must no longer hold a calculation window.
        EXPECT_EQ(desktop.program.logic().calculationWindow(), nullptr);
        desktop.ui.clear();
    }

    void addTo(Tally& tally) override
    {
        addChildren(tally, "main window", desktop.program.mainWindow());
        addSessionCallbacks(tally, desktop.program.logic().session, desktop.program.printDecision());
    }

private:
    CalcType m_kind;
    Desktop desktop;
};

// The dialogs of a calculation window, on the real widgets, over a window model.
class DialogScenario : public Scenario
{
public:
    // The fake user interface sends every dialog to its real exec function with no parent, so the
    // real widgets appear and the whenModal scripts play them. The skin is applied before the form
    // is opened, and foam is chosen as material.
    explicit DialogScenario(CalcType kind)
    {
        fx.ui.surfaceCoefficientScript = [](SurfaceCoefficientDialog& d) {
            execSurfaceCoefficientDialog(d, nullptr);
        };
        fx.ui.thermalConductivityScript = [](ConductivityDialog& d) {
            execThermalConductivityDialog(d, nullptr);
        };
        fx.ui.co2Script = [](Co2Dialog& d) { execCo2Dialog(d, nullptr); };
        fx.ui.printDecisionScript = [](PrintDecision& d) { execPrintDecisionDialog(d, nullptr); };
        // The desktop always runs with a skin, and style sheets bring caches of their own.
        applySkin(0);
        form = fx.open(kind);
        line(form->layout().materialLine()).chooseMaterial(CalcFixture::Foam);
    }
    ~DialogScenario() override { resetSkin(); }

    void addTo(Tally& tally) override
    {
        addSessionCallbacks(tally, fx.session, fx.printDecision);
        // Report rows and recorded messages must not grow with the openings.
        tally["report rows"] = form->reportLines.size();
        tally["messages"] = fx.ui.messages.size();
    }

protected:
    ParameterLine& line(int index) const { return form->inputLines[index]; }
    // An ASSERT inside a void helper returns only from the helper. The failure still stands, and
    // the test stops on it through HasFailure after construction.
    void calculate() { ASSERT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString(); }

    CalcFixture fx;
    std::unique_ptr<CalculationWindow> form;
};

class SurfaceCoefficientScenario : public DialogScenario
{
public:
    explicit SurfaceCoefficientScenario(bool outside) : DialogScenario(ctHeatLossPipe), m_outside(outside) {}

    void openAndClose() override
    {
        // Inside is the dialog's default. For outside, the second radio button is chosen and the
        // cladding list is moved down one entry. Button1 confirms.
        whenModal("InsideOutside", [this](QWidget& window) {
            if (m_outside) {
                click(window, "TntRadioButton2");
                // The first cladding of the list.
                if (QWidget* cladding = child(window, "TntComboBox1"))
                    QTest::keyClick(cladding, Qt::Key_Down);
            }
            click(window, "Button1");
        });
        line(form->layout().surfaceCoeffLine()).clickHButton();
        // Only an outside choice has to leave the session taking its surface coefficient from the
        // dialog.
        EXPECT_TRUE(fx.session.SurfaceCoeffFromDialog || !m_outside);
    }

private:
    bool m_outside;
};

class ThermalConductivityScenario : public DialogScenario
{
public:
    ThermalConductivityScenario() : DialogScenario(ctSurfaceTempPipe) {}

    void openAndClose() override
    {
        // Typing over the selected text replaces the dialog's value with 0.04. Cmd_finished
        // confirms it.
        whenModal("Thermal_Cond", [](QWidget& window) {
            auto* lambda = static_cast<QLineEdit*>(child(window, "ME_lambda"));
            lambda->selectAll();
            QTest::keyClicks(lambda, QStringLiteral("0.04"));
            click(window, "Cmd_finished");
        });
        ParameterLine& material = line(form->layout().materialLine());
        // Switching to the user-defined material brings up the conductivity dialog. Going back to
        // foam restores the material for the next opening.
        material.chooseMaterial(CalcFixture::UserDefined);
        material.chooseMaterial(CalcFixture::Foam);
        EXPECT_DOUBLE_EQ(fx.session.values.UserConductivity, 0.04);
    }
};

class Co2Scenario : public DialogScenario
{
public:
    // The CO2 dialog is opened over a calculated window, so the constructor calculates once and
    // every opening reuses that result.
    Co2Scenario() : DialogScenario(ctHeatLossPipe) { calculate(); }

    void openAndClose() override
    {
        whenModal("F_CO2", [](QWidget& window) { click(window, "Button4"); });
        fx.session.co2.showModal(*form);
        EXPECT_FALSE(fx.session.co2.isOpen());
    }
};

class PrintDecisionScenario : public DialogScenario
{
public:
    PrintDecisionScenario() : DialogScenario(ctHeatLossPipe) { calculate(); }

    // Copying is the choice that changes the window's report rows.
    void openAndClose() override
    {
        whenModal("PrintDecision", [](QWidget& window) {
            click(window, "RB2");
            click(window, "Button1");
        });
        // print asks through the print decision dialog. RB2 and Button1 choose copying, which must
        // place exactly one text on the clipboard. clear then empties the list for the next
        // opening.
        form->print();
        EXPECT_EQ(fx.ui.clipboardTexts.size(), 1);
        fx.ui.clear();
    }
};

// The one preview window of the run, shown again for every report.
class PreviewScenario : public DialogScenario
{
public:
    // The report is composed once, so every opening previews the same document and only the
    // preview window's own allocations are measured.
    PreviewScenario() : DialogScenario(ctHeatLossPipe)
    {
        calculate();
        document.title = form->caption();
        ReportComposer(fx.session, {}).composeCalculationReport(document.page, form.get());
    }

    void openAndClose() override
    {
        whenModal("TntPreview", [](QWidget& window) { click(window, "TntButton2"); });
        // The preview is shown with owner as its parent; TntButton2 closes it. The owner's
        // children are tallied so that a preview kept under it is caught.
        showReportPreviewWindow(document, fx.ui, &owner);
    }

    void addTo(Tally& tally) override
    {
        DialogScenario::addTo(tally);
        addChildren(tally, "owner", owner);
    }

private:
    ReportDocument document;
    QWidget owner; // the main window of the desktop; the preview goes with it
};

// The calculator of an open calculation window, opened with sButton1 and closed again.
class CalculatorScenario : public DialogScenario
{
public:
    // The view is built over the fixture's form and shown modeless. Its sButton1 brings up the
    // pocket calculator, which view.calculator() then returns.
    CalculatorScenario() : DialogScenario(ctHeatLossPipe), view(*form)
    {
        view.show();
        QCoreApplication::processEvents();
    }
    ~CalculatorScenario() override { view.close(); }

    void openAndClose() override
    {
        click(view, "sButton1");
        PocketCalculatorWindow* calculator = view.calculator();
        ASSERT_NE(calculator, nullptr);
        ASSERT_TRUE(calculator->isVisible());
        // Types a sum into the calculator and copies its result before closing it. processEvents
        // lets the close take effect before the next opening.
        QTest::keyClicks(calculator, QStringLiteral("12+3="));
        click(*calculator, "Copy");
        calculator->close();
        QCoreApplication::processEvents();
    }

    void addTo(Tally& tally) override
    {
        DialogScenario::addTo(tally);
        addChildren(tally, "calculation window", view);
    }

private:
    CalculationWindowView view;
};

struct LeakRow
{
    const char* name;
    std::function<std::unique_ptr<Scenario>()> make;
    // All rows keep the default of 100 openings.
    int openings = 100;
};

// Lets GoogleTest print a row by its name instead of its bytes.
void PrintTo(const LeakRow& row, std::ostream* os)
{
    *os << row.name;
}

// The arguments are captured by value, so each call of the returned function constructs a fresh
// scenario from the same values.
template <class T, class... Args> std::function<std::unique_ptr<Scenario>()> make(Args... args)
{
    return [args...] { return std::make_unique<T>(args...); };
}

Tally tallyOf(Scenario& scenario)
{
    Tally tally;
    // Counts kept by the application itself. The scenario's own entries are added after them under
    // names that do not clash.
    tally["application widgets"] = QApplication::allWidgets().size();
    tally["top-level widgets"] = QApplication::topLevelWidgets().size();
    addChildren(tally, "application", *qApp);
    scenario.addTo(tally);
    return tally;
}

class OpenAndClose : public testing::TestWithParam<LeakRow>
{
};

TEST_P(OpenAndClose, LeavesWidgetsObjectsAndHeapAsTheyWere)
{
    const LeakRow& row = GetParam();
    std::unique_ptr<Scenario> scenario = row.make();
    // A scenario's constructor can fail, for example in calculate; the openings are not run on a
    // half-built scenario.
    ASSERT_FALSE(HasFailure());
    for (int i = 0; i < WarmUpOpenings; ++i)
        scenario->openAndClose();
    ASSERT_FALSE(HasFailure());
    settle();

    const Tally before = tallyOf(*scenario);
    const std::size_t heapBefore = heapInUse();
    // Stops at the first failure, so a broken script does not repeat its failure a hundred times.
    for (int i = 0; i < row.openings && !HasFailure(); ++i)
        scenario->openAndClose();
    settle();
    // Read after settle, so memory of objects whose deletion was deferred is already freed.
    const std::size_t heapAfter = heapInUse();

    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(tallyOf(*scenario), before);
    if constexpr (heapMeasurable()) {
        // For example, with 10 000 000 bytes in use before, anything from 10 049 152 bytes on
        // fails.
        EXPECT_LT(heapAfter, heapBefore + HeapGrowthBound)
            << "grew by " << (heapAfter - heapBefore) << " bytes over " << row.openings << " openings";
    }
}

// The last argument names each instance after its row, as in
// OpenAndClose.LeavesWidgetsObjectsAndHeapAsTheyWere/EveryWindow/Co2.
INSTANTIATE_TEST_SUITE_P(
    EveryWindow, OpenAndClose,
    testing::Values(LeakRow{"MainWindow", make<MainWindowScenario>()},
                    LeakRow{"Splash", make<SplashScenario>()}, LeakRow{"About", make<AboutScenario>()},
                    LeakRow{"Help", make<HelpScenario>()},
                    LeakRow{"CondensationPipe", make<CalculationWindowScenario>(ctCondensationPipe)},
                    LeakRow{"SurfaceTempPipe", make<CalculationWindowScenario>(ctSurfaceTempPipe)},
                    LeakRow{"HeatLossPipe", make<CalculationWindowScenario>(ctHeatLossPipe)},
                    LeakRow{"TempDropPipe", make<CalculationWindowScenario>(ctTempDropPipe)},
                    LeakRow{"FreezePipe", make<CalculationWindowScenario>(ctFreezePipe)},
                    LeakRow{"CondensationSheet", make<CalculationWindowScenario>(ctCondensationSheet)},
                    LeakRow{"HeatLossSheet", make<CalculationWindowScenario>(ctHeatLossSheet)},
                    LeakRow{"SurfaceTempSheet", make<CalculationWindowScenario>(ctSurfaceTempSheet)},
                    LeakRow{"SurfaceCoefficientInside", make<SurfaceCoefficientScenario>(false)},
                    LeakRow{"SurfaceCoefficientOutside", make<SurfaceCoefficientScenario>(true)},
                    LeakRow{"ThermalConductivity", make<ThermalConductivityScenario>()},
                    LeakRow{"Co2", make<Co2Scenario>()},
                    LeakRow{"PrintDecision", make<PrintDecisionScenario>()},
                    LeakRow{"PrintPreview", make<PreviewScenario>()},
                    LeakRow{"PocketCalculator", make<CalculatorScenario>()}),
    [](const testing::TestParamInfo<LeakRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tervo::test
