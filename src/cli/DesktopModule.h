#pragma once

#include "config/DataLocation.h"
#include "model/RunChoices.h"
#include "report/ReportComposer.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <thread>

class QCoreApplication;

// The interface of the desktop module, tervo-desktop.so beside the executable (or, installed, in
// <prefix>/lib/tervo): the desktop program
// and the PDF painter, which need Qt Gui, Widgets and PrintSupport, kept out of the executable so
// that the command line starts with Qt Core alone. The module exports one symbol, the entry below;
// it holds its own copy of every layer below the desktop, so only plain data crosses: texts as UTF-8,
// a report page as the bytes of RecordingCanvas::toBytes, and Qt's own application object.
extern "C" {

struct TervoDesktopStart
{
    const char* dataDirectory; // DataLocation::directory, UTF-8
    const char* dataBaseName;  // DataLocation::baseName, UTF-8
    const char* userFile;      // DataLocation::userFile, UTF-8, empty for none
    int showSplash;            // 0 for --no-splash
    const char* language;      // --lang ("ru", "en"), empty for none
    const char* units;         // --units ("metric", "us"), empty for none
    const char* priceBasis;    // --price-per ("kwh", "mmbtu"), empty for none
    int* argc;                 // main()'s, for the QApplication; they outlive it
    char** argv;
};

// Receives the reason (UTF-8) a call failed.
typedef void (*TervoFailure)(void* context, const char* message);

struct TervoDesktopModule
{
    // Creates the QApplication and runs the desktop program; returns its exit code. A display that
    // cannot be reached ends the process with the explanation and exit code 3.
    int (*runDesktop)(const TervoDesktopStart* start);
    // The application object of a command that writes PDF files: a QGuiApplication on the offscreen
    // platform unless QT_QPA_PLATFORM names another. The caller deletes it; argc and argv outlive it.
    QCoreApplication* (*createPdfApplication)(int* argc, char** argv);
    // Paints a report page (the bytes of RecordingCanvas::toBytes) into a one-page PDF file. Returns 0,
    // or 1 after passing the reason to fail.
    int (*writePagePdf)(const char* page, std::size_t pageSize, const char* fileName, const char* title,
                        TervoFailure fail, void* context);
    // Measures a line of text (UTF-8) in a report font (family UTF-8, empty for the canvas's initial
    // font; size in page units) with the fonts the PDF painter draws with: its width, and the height
    // of one line. Needs the application object of createPdfApplication.
    void (*measureText)(const char* family, double pageSize, int bold, const char* text, double* width,
                        double* lineHeight);
};

// The exported entry: the module's functions when it was built for interfaceVersion, null otherwise.
typedef const TervoDesktopModule* (*TervoDesktopModuleEntry)(int interfaceVersion);

} // extern "C"

namespace tervo {

// Changes whenever TervoDesktopStart or TervoDesktopModule change, so that an executable and a module
// of different builds refuse each other instead of misreading each other's data.
inline constexpr int DesktopModuleInterfaceVersion = 3;
inline constexpr const char* DesktopModuleEntryName = "tervo_desktop_module";

// Exit codes of the program started without a command.
inline constexpr int NoDisplayExitCode = 3;
inline constexpr int DesktopModuleMissingExitCode = 4;

// What the program says when it finds no display for the desktop program.
extern const char NoDisplayExplanation[];

// The desktop module as the executable sees it. Once opened it is never closed: the objects it creates
// (the application object, Qt's plugins and caches) live until the process ends, and so must its code.
class DesktopModule
{
public:
    // A module that was not opened; using it raises the error that says so.
    DesktopModule() = default;

    // The module file of the running executable: beside it in a build or portable folder, else in the
    // module folder of the installation the executable belongs to. When neither exists, the file
    // beside the executable, so that the failure names the usual place.
    static QString find();
    // Opens the module file. A file that is missing, not a library of this machine, or a module of
    // another build gives a module that is not loaded, with the reason in problem().
    static DesktopModule open(const QString& path);

    bool isLoaded() const { return m_functions != nullptr; }
    // Why the module cannot be used: the file and the dynamic loader's words.
    const QString& problem() const { return m_problem; }

    // See TervoDesktopModule; the module must be loaded.
    int runDesktop(const DataLocation& location, bool showSplash, const RunChoices& choices, int& argc,
                   char** argv) const;
    std::unique_ptr<QCoreApplication> createPdfApplication(int& argc, char** argv) const;

    // Paints page into a PDF file through the module. Raises Error with the module's reason, or with
    // the reason the module could not be loaded.
    void writePagePdf(const RecordingCanvas& page, const QString& fileName, const QString& title) const;

    // What `tervo calc --report` writes with: the report layer composes the page here, laid out with
    // the module's fonts exactly as the preview shows it, and the module paints it (see writePagePdf).
    ReportPdfWriter reportPdfWriter() const;
    // The module's measure of the report fonts; the module must be loaded.
    std::shared_ptr<const TextMetrics> textMetrics() const;

private:
    const TervoDesktopModule* m_functions = nullptr;
    QString m_problem = QStringLiteral("the desktop module was not opened");
};

// Reads the machine's font configuration (fontconfig's FcInit) on a thread of its own, from
// construction until destruction at the latest. It is a fifth of the work before the desktop
// program's first paint, and Qt would start it only once the main window asks for fonts; started before
// the module is loaded, it runs on another core while the loader binds the module's libraries and Qt
// connects to the display, and Qt then finds it done. Without fontconfig, or without a thread, it does
// nothing: Qt does the same work when it needs it.
class FontConfigurationWarmUp
{
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace tervo
