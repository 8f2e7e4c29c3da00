#pragma once

#include "desktop/DesktopProgram.h"
#include "model/RunChoices.h"
#include "support/FakeUserInterface.h"
#include "support/SampleDataFolder.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace tervo {
class CalculationWindow;
class CalculationWindowView;
class Configuration;
class Session;
} // namespace tervo

namespace tervo::test {

// The desktop program on the shipped data, its dialogs shown as the real windows, for the tests that
// look at every window of it: they visit each in turn while it is on the (offscreen) screen.
class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Starts the program in skin, stored in the configuration as a user who chose it last time starts
    // the program, with the language and units given for the run, and shows the main window.
    void startProgram(int skin, const RunChoices& choices);
    // Closes the program and gives the application back the look it had before.
    void stopProgram();

    const Configuration& config() const;
    Session& session() const;

    // Calls visit with every window of the program while it is shown: the main window, the splash, the
    // about window, a calculation window of every kind (calculated, so that its results and buttons
    // show), the dialogs a calculation window opens, the pocket calculator, the preview, the help
    // window and the help document window with the general help page.
    void visitEveryWindow(const std::function<void(QWidget&)>& visit);
    // Calls visit with a calculation window of every kind, shown and calculated with a hot medium and
    // a material.
    void
    forEachCalculationWindow(const std::function<void(CalculationWindow&, CalculationWindowView&)>& visit);

protected:
    SampleDataFolder data;
    FakeUserInterface ui;
    std::unique_ptr<DesktopProgram> program;

private:
    void visitDialogsOf(CalculationWindow& form, CalculationWindowView& view,
                        const std::function<void(QWidget&)>& visit);

    QFont m_font;
};

// The visible widgets of window, the window included.
QList<QWidget*> shownWidgets(QWidget& window);
// A widget by the object names of its ancestors, its own and its class, for failure messages.
std::string describe(const QWidget& widget);
// Fails for every caption, label, check box or radio button of window whose text does not fit it.
void expectNoCaptionCutOff(QWidget& window);

} // namespace tervo::test
