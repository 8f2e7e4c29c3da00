/*
 * Loads the desktop module, a shared library reached through a table of functions returned by a
 * single entry symbol. find() picks the module file, and open() loads it and checks its interface
 * version. open() records any failure in m_problem instead of throwing. Running the desktop
 * program, measuring text and writing PDFs all call through m_functions. reportPdfWriter wraps
 * composing and writing a report page into the writer that CommandLine accepts.
 * FontConfigurationWarmUp starts font initialisation on a background thread and waits for it when
 * destroyed.
 */
#include "cli/DesktopModule.h"

#include "model/CalculationWindow.h"
#include "report/ReportCanvas.h"
#include "util/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <memory>
#include <system_error>
#include <utility>

namespace tervo {

const char NoDisplayExplanation[] =
    "tervo: no display found, so the desktop program cannot start.\n"
    "Without a display Tervo works from the command line:\n"
    "  tervo calc KIND Key=Value ...     one calculation, e.g.\n"
    "                                    tervo calc heat-loss-pipe AmbientTemp=20 Material=0\n"
    "  tervo batch KIND INPUT.csv        one calculation per row of a CSV file\n"
    "  tervo config                      check the configuration and the product tables\n"
    "Run 'tervo --help' for the details.\n";

QString DesktopModule::find()
{
    // The running file itself, wherever a link or the search path led to it.
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString folder = QFileInfo(executable).absolutePath();
    const QString beside = folder + QStringLiteral("/" TERVO_DESKTOP_MODULE_FILE);
    const QString installed = QDir::cleanPath(
        folder + QStringLiteral("/" TERVO_INSTALLED_MODULE_DIR "/" TERVO_DESKTOP_MODULE_FILE));
    // The file beside the executable wins unless it is missing and the installed one exists. When
    // neither exists, beside is returned, so the loader's error names that path.
    return !QFileInfo::exists(beside) && QFileInfo::exists(installed) ? installed : beside;
}

FontConfigurationWarmUp::FontConfigurationWarmUp()
{
    // The library Qt Gui will use: loading it here only maps it earlier. It stays loaded, so the
    // thread's function stays valid however long it runs.
    void* library = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return;
    const auto init = reinterpret_cast<int (*)()>(::dlsym(library, "FcInit"));
    // Any failure just skips the warm-up and leaves m_thread empty.
    if (!init)
        return;
    // std::thread throws std::system_error when no thread can be started. The warm-up is then
    // skipped, and the destructor finds nothing joinable.
    try {
        m_thread = std::thread(init);
    } catch (const std::system_error&) {
    }
}

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    // Destroying a joinable std::thread calls std::terminate, so the thread must be joined first.
    if (m_thread.joinable())
        m_thread.join();
}

DesktopModule DesktopModule::open(const QString& path)
{
    DesktopModule module;
    // Every symbol is bound now, so that a module that does not fit this system fails here, with the
    // loader's message, rather than later in the middle of the program. Its symbols stay its own.
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror gives the loader's own reason, which names what failed to load or bind.
        module.m_problem = QString::fromLocal8Bit(::dlerror());
        return module;
    }
    const auto entry = reinterpret_cast<TervoDesktopModuleEntry>(::dlsym(handle, DesktopModuleEntryName));
    if (!entry) {
        module.m_problem = QString::fromLocal8Bit(::dlerror());
        return module;
    }
    // The entry returns null for an interface version it does not serve, which is the test for a
    // mismatched build.
    module.m_functions = entry(DesktopModuleInterfaceVersion);
    if (!module.m_functions)
        module.m_problem = path + QStringLiteral(": the module belongs to another build of Tervo");
    else
        module.m_problem.clear();
    return module;
}

int DesktopModule::runDesktop(const DataLocation& location, bool showSplash, const RunChoices& choices,
                              int& argc, char** argv) const
{
    // These arrays stay alive as locals because start holds pointers into them until runDesktop
    // returns. A choice that is not set passes an empty string, not null.
    const QByteArray directory = location.directory.toUtf8();
    const QByteArray baseName = location.baseName.toUtf8();
    const QByteArray userFile = location.userFile.toUtf8();
    const QByteArray language = choices.language ? languageCode(*choices.language).toUtf8() : QByteArray();
    const QByteArray units = choices.units ? unitsCode(*choices.units).toUtf8() : QByteArray();
    const QByteArray price = choices.price ? priceBasisCode(*choices.price).toUtf8() : QByteArray();
    const TervoDesktopStart start{directory.constData(),
                                  baseName.constData(),
                                  userFile.constData(),
                                  showSplash ? 1 : 0,
                                  language.constData(),
                                  units.constData(),
                                  price.constData(),
                                  &argc,
                                  argv};
    // This requires a module that opened successfully, since m_functions is used without a check.
    return m_functions->runDesktop(&start);
}

std::unique_ptr<QCoreApplication> DesktopModule::createPdfApplication(int& argc, char** argv) const
{
    // The caller takes ownership of the application the module creates.
    return std::unique_ptr<QCoreApplication>(m_functions->createPdfApplication(&argc, argv));
}

void DesktopModule::writePagePdf(const RecordingCanvas& page, const QString& fileName,
                                 const QString& title) const
{
    // Unlike the other calls, this one checks for a loaded module and turns the load problem into
    // an Error.
    if (!m_functions) {
        throw Error(QStringLiteral("the desktop module, which paints PDF files, could not be loaded: ") +
                    m_problem);
    }
    // The page crosses into the module as plain serialised bytes rather than as an object.
    const QByteArray bytes = page.toBytes();
    QString reason;
    // A lambda with no captures converts to a plain function pointer. The module calls it with
    // &reason, so its message lands in reason.
    const TervoFailure fail = [](void* context, const char* message) {
        *static_cast<QString*>(context) = QString::fromUtf8(message);
    };
    // A nonzero result means failure, and reason then holds whatever the module passed to fail.
    // The toUtf8 temporaries live until the end of this full expression, which covers the call.
    if (m_functions->writePagePdf(bytes.constData(), static_cast<std::size_t>(bytes.size()),
                                  fileName.toUtf8().constData(), title.toUtf8().constData(), fail,
                                  &reason) != 0)
        throw Error(reason);
}

namespace {

// Text measured by the module, which holds the fonts; this executable has none.
class ModuleTextMetrics : public TextMetrics
{
public:
    explicit ModuleTextMetrics(const TervoDesktopModule* functions) : m_functions(functions) {}

    double width(const QString& text, const ReportFont& font) const override
    {
        return measure(text, font).first;
    }
    double lineHeight(const ReportFont& font) const override { return measure(QString(), font).second; }

private:
    // A single module call yields both numbers. width() ignores the line height, and lineHeight()
    // measures empty text.
    std::pair<double, double> measure(const QString& text, const ReportFont& font) const
    {
        double width = 0;
        double lineHeight = 0;
        m_functions->measureText(font.family.toUtf8().constData(), font.pageSize(), font.bold ? 1 : 0,
                                 text.toUtf8().constData(), &width, &lineHeight);
        return {width, lineHeight};
    }

    const TervoDesktopModule* m_functions;
};

} // namespace

std::shared_ptr<const TextMetrics> DesktopModule::textMetrics() const
{
    return std::make_shared<ModuleTextMetrics>(m_functions);
}

ReportPdfWriter DesktopModule::reportPdfWriter() const
{
    // The module is captured by value, so the writer stays usable after the DesktopModule it came
    // from is gone.
    return
        [module = *this](const CalculationWindow& form, const ReportTexts& texts, const QString& fileName) {
            RecordingCanvas page;
            // Without the module's functions, the composer uses its default metrics, and
            // writePagePdf then throws with the load problem.
            if (module.isLoaded()) {
                const std::shared_ptr<const TextMetrics> metrics = module.textMetrics();
                ReportComposer(form.session(), texts, *metrics).composeCalculationReport(page, &form);
            } else {
                ReportComposer(form.session(), texts).composeCalculationReport(page, &form);
            }
            module.writePagePdf(page, fileName, form.caption());
        };
}

} // namespace tervo
