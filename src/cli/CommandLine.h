#pragma once

#include "config/DataLocation.h"
#include "model/RunChoices.h"
#include "report/ReportComposer.h"

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace tervo {

// The text mode of the program: "tervo config", "tervo calc", "tervo batch", "tervo --version" and the
// global options. Everything here runs without a display.
class CommandLine
{
public:
    // arguments as main() received them, the executable first.
    explicit CommandLine(QStringList arguments);

    // Runs the command the arguments name. Returns the exit code, or nothing when they name no
    // command, in which case the caller starts the desktop program.
    std::optional<int> run(QTextStream& out, QTextStream& err);

    // The data folder given with --config, empty when none.
    const QString& configDirectory() const { return m_configDirectory; }
    // --lang, --units and --price-per: the language and units of this run.
    const RunChoices& runChoices() const { return m_choices; }
    // --no-splash: the desktop program starts without its splash window.
    bool noSplash() const { return m_noSplash; }
    const QString& executable() const { return m_executable; }

    // What writes "calc --report FILE.pdf"; without one that option is refused. The program passes the
    // desktop module's writer (cli/DesktopModule.h); a program that links the painter itself may pass
    // writeReportPdf (desktop/ReportPdf.h).
    void setReportPdfWriter(ReportPdfWriter writer) { m_reportPdfWriter = std::move(writer); }

    static QString usage();

private:
    int runCalcCommand(QTextStream& out, QTextStream& err) const;
    int runBatchCommand(QTextStream& out, QTextStream& err) const;
    // The arguments after the command's name.
    QStringList commandArguments() const { return m_arguments.mid(1); }
    DataLocation dataLocation() const;
    // "tervo: problem", the usage text, exit code 2.
    static int usageError(QTextStream& err, const QString& problem);

    QString m_executable;
    QStringList m_arguments; // without the executable and the global options
    QString m_configDirectory;
    RunChoices m_choices;
    QString m_error;
    bool m_version = false;
    bool m_help = false;
    bool m_noSplash = false;
    ReportPdfWriter m_reportPdfWriter;
};

} // namespace tervo
