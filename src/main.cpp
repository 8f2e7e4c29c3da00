#include "cli/CommandLine.h"
#include "config/DataLocation.h"
#include "desktop/DesktopProgram.h"
#include "desktop/ReportPdf.h"
#include "util/NumberText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The exit code when the desktop program cannot start for want of a display.
constexpr int NoDisplayExitCode = 3;

void explainNoDisplay()
{
    std::fputs("tervo: no display found, so the desktop program cannot start.\n"
               "Without a display Tervo works from the command line:\n"
               "  tervo calc KIND Key=Value ...     one calculation, e.g.\n"
               "                                    tervo calc heat-loss-pipe AmbientTemp=20 Material=0\n"
               "  tervo batch KIND INPUT.csv        one calculation per row of a CSV file\n"
               "  tervo config                      check the configuration and the product tables\n"
               "Run 'tervo --help' for the details.\n",
               stderr);
}

// Qt picks the X11 or Wayland connection from these variables; with none of them set it cannot open
// a window, and asking it to try ends in an abort rather than an error.
bool displayConfigured()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// A display that is named but cannot be reached (a closed X server, a missing platform plugin) is
// only found out inside QApplication's constructor, which then stops the program as a fatal error.
// While the application is being created, Qt's messages are held back; a fatal one becomes the plain
// explanation, with Qt's words as the details, and exit code 3.
QtMessageHandler s_previousHandler = nullptr;
QStringList s_heldMessages;

void startUpMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        s_heldMessages.append(message);
        return;
    }
    explainNoDisplay();
    std::fputs("\nDetails:\n", stderr);
    s_heldMessages.append(message);
    for (const QString& held : std::as_const(s_heldMessages))
        std::fprintf(stderr, "  %s\n", held.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(NoDisplayExitCode);
}

} // namespace

int main(int argc, char** argv)
{
    tervo::DataLocation location;
    bool showSplash = true;
    {
        // The command modes need no display; they keep to a core application, except that a report
        // written as PDF needs fonts, which Qt Gui gives on its offscreen platform.
        const bool writesPdf = std::any_of(argv + 1, argv + argc, [](const char* a) {
            return std::strcmp(a, "--report") == 0 || std::strncmp(a, "--report=", 9) == 0;
        });
        const std::unique_ptr<QCoreApplication> app = writesPdf
                                                          ? tervo::makeOffscreenGuiApplication(argc, argv)
                                                          : std::make_unique<QCoreApplication>(argc, argv);
        tervo::initSystemSeparatorsFromLocale();
        QTextStream out(stdout);
        QTextStream err(stderr);
        tervo::CommandLine commandLine(QCoreApplication::arguments());
        commandLine.setReportPdfWriter(&tervo::writeReportPdf);
        if (const std::optional<int> code = commandLine.run(out, err))
            return *code;
        location = tervo::DataLocation::resolve(commandLine.executable(), commandLine.configDirectory());
        showSplash = !commandLine.noSplash();
    }

    if (!displayConfigured()) {
        explainNoDisplay();
        return NoDisplayExitCode;
    }
    s_previousHandler = qInstallMessageHandler(startUpMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(s_previousHandler);
    for (const QString& held : std::as_const(s_heldMessages))
        qWarning().noquote() << held;
    s_heldMessages.clear();
    tervo::initSystemSeparatorsFromLocale();
    return tervo::runDesktopProgram(location, showSplash);
}
