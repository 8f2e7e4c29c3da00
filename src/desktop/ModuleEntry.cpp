// The entry of the desktop module (see cli/DesktopModule.h), built only into tervo-desktop.so. The
// executable has parsed the command line and found no command, or a PDF report to write; from here
// on this module's own copies of the layers do the work.
#include "cli/DesktopModule.h"
#include "config/DataLocation.h"
#include "desktop/DesktopProgram.h"
#include "desktop/FontTextMetrics.h"
#include "desktop/ReportPdf.h"
#include "report/ReportCanvas.h"
#include "util/Errors.h"
#include "util/NumberText.h"

#include <QApplication>
#include <QByteArray>
#include <QDebug>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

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
    std::fputs(tervo::NoDisplayExplanation, stderr);
    std::fputs("\nDetails:\n", stderr);
    s_heldMessages.append(message);
    for (const QString& held : std::as_const(s_heldMessages))
        std::fprintf(stderr, "  %s\n", held.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(tervo::NoDisplayExitCode);
}

// Nothing may be thrown across the C interface into the executable, which holds other copies of the
// exception classes: what the desktop program does not catch itself ends the process here, as it
// would have in main().
int runDesktop(const TervoDesktopStart* start) noexcept
{
    const tervo::DataLocation location{QString::fromUtf8(start->dataDirectory),
                                       QString::fromUtf8(start->dataBaseName),
                                       QString::fromUtf8(start->userFile)};
    s_previousHandler = qInstallMessageHandler(startUpMessageHandler);
    QApplication app(*start->argc, start->argv);
    qInstallMessageHandler(s_previousHandler);
    for (const QString& held : std::as_const(s_heldMessages))
        qWarning().noquote() << held;
    s_heldMessages.clear();
    // The menu entry tervo.desktop: how a Wayland compositor finds the window's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("tervo"));
    tervo::initSystemSeparatorsFromLocale();
    tervo::RunChoices choices;
    choices.language = tervo::languageOfCode(QString::fromUtf8(start->language));
    choices.units = tervo::unitSystemOfCode(QString::fromUtf8(start->units));
    choices.price = tervo::priceBasisOfCode(QString::fromUtf8(start->priceBasis));
    return tervo::runDesktopProgram(location, start->showSplash != 0, choices);
}

// A command that writes a PDF report owns its standard error: Qt's remarks about the machine (a missing
// runtime folder, fonts) are not the program's messages and are dropped; only critical and fatal ones
// are passed on.
QtMessageHandler s_qtHandler = nullptr;

void commandMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (s_qtHandler)
        s_qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

QCoreApplication* createPdfApplication(int* argc, char** argv) noexcept
{
    s_qtHandler = qInstallMessageHandler(commandMessageHandler);
    return tervo::makeOffscreenGuiApplication(*argc, argv).release();
}

int writePagePdf(const char* page, std::size_t pageSize, const char* fileName, const char* title,
                 TervoFailure fail, void* context) noexcept
{
    try {
        const std::optional<tervo::RecordingCanvas> recorded =
            tervo::RecordingCanvas::fromBytes(QByteArray(page, static_cast<qsizetype>(pageSize)));
        if (!recorded)
            throw tervo::Error(QStringLiteral("the report page reached the PDF painter damaged"));
        tervo::writeReportPagePdf(*recorded, QString::fromUtf8(fileName), QString::fromUtf8(title));
        return 0;
    } catch (const std::exception& e) {
        // tervo::Error gives its message as UTF-8.
        fail(context, e.what());
    } catch (...) {
        fail(context, "unknown error");
    }
    return 1;
}

void measureText(const char* family, double pageSize, int bold, const char* text, double* width,
                 double* lineHeight) noexcept
{
    tervo::ReportFont font;
    font.family = QString::fromUtf8(family);
    font.size = pageSize;
    font.unit = tervo::ReportFont::Unit::Pixel;
    font.bold = bold != 0;
    const tervo::TextMetrics& metrics = tervo::fontTextMetrics();
    *width = metrics.width(QString::fromUtf8(text), font);
    *lineHeight = metrics.lineHeight(font);
}

constexpr TervoDesktopModule Functions{&runDesktop, &createPdfApplication, &writePagePdf, &measureText};

} // namespace

extern "C" __attribute__((visibility("default"))) const TervoDesktopModule*
tervo_desktop_module(int interfaceVersion)
{
    return interfaceVersion == tervo::DesktopModuleInterfaceVersion ? &Functions : nullptr;
}

static_assert(std::is_same_v<decltype(&tervo_desktop_module), TervoDesktopModuleEntry>);
