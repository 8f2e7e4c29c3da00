#include "cli/CommandLine.h"
#include "cli/DesktopModule.h"
#include "config/DataLocation.h"
#include "model/RunChoices.h"
#include "util/NumberText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

// The program links Qt Core and the command line alone, so that `tervo calc`, `batch`, `config` and
// `--version` start without mapping Qt Gui, Widgets and PrintSupport with their X11, font and OpenGL
// libraries. The desktop program and the PDF painter are in the desktop module, which is opened only
// when one of them is needed.

namespace {

// Qt picks the X11 or Wayland connection from these variables; with none of them set it cannot open
// a window, and asking it to try ends in an abort rather than an error.
bool displayConfigured()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool writesPdf(int argc, char** argv)
{
    return std::any_of(argv + 1, argv + argc, [](const char* a) {
        return std::strcmp(a, "--report") == 0 || std::strncmp(a, "--report=", 9) == 0;
    });
}

void explainMissingModule(const tervo::DesktopModule& module)
{
    std::fprintf(stderr,
                 "tervo: the desktop program cannot start: its module could not be loaded:\n"
                 "  %s\n"
                 "The command line works without it: tervo calc, tervo batch, tervo config "
                 "(see 'tervo --help').\n",
                 module.problem().toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    tervo::DataLocation location;
    tervo::RunChoices choices;
    bool showSplash = true;
    {
        // The command modes need no display; they keep to a core application, except that a report
        // written as PDF needs fonts, which Qt Gui gives on its offscreen platform: the desktop module
        // makes that application and paints the report. When the module cannot be loaded the command
        // still runs, and the report fails with the reason.
        const tervo::DesktopModule pdfModule = writesPdf(argc, argv)
                                                   ? tervo::DesktopModule::open(tervo::DesktopModule::find())
                                                   : tervo::DesktopModule();
        const std::unique_ptr<QCoreApplication> app = pdfModule.isLoaded()
                                                          ? pdfModule.createPdfApplication(argc, argv)
                                                          : std::make_unique<QCoreApplication>(argc, argv);
        tervo::initSystemSeparatorsFromLocale();
        QTextStream out(stdout);
        QTextStream err(stderr);
        // The data are found from the executable's real place, not from the name it was started by: a
        // program found through PATH has a bare name there.
        QStringList arguments = QCoreApplication::arguments();
        const QString executable = QCoreApplication::applicationFilePath();
        if (!arguments.isEmpty() && !executable.isEmpty())
            arguments.front() = executable;
        tervo::CommandLine commandLine(arguments);
        commandLine.setReportPdfWriter(pdfModule.reportPdfWriter());
        if (const std::optional<int> code = commandLine.run(out, err))
            return *code;
        location = tervo::DataLocation::resolve(commandLine.executable(), commandLine.configDirectory());
        showSplash = !commandLine.noSplash();
        choices = commandLine.runChoices();
    }

    if (!displayConfigured()) {
        std::fputs(tervo::NoDisplayExplanation, stderr);
        return tervo::NoDisplayExitCode;
    }
    const tervo::FontConfigurationWarmUp fonts;
    const tervo::DesktopModule desktop = tervo::DesktopModule::open(tervo::DesktopModule::find());
    if (!desktop.isLoaded()) {
        explainMissingModule(desktop);
        return tervo::DesktopModuleMissingExitCode;
    }
    return desktop.runDesktop(location, showSplash, choices, argc, argv);
}
