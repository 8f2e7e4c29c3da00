/*
 * Implements the helpers that calc and batch share. OptionReader walks the command's arguments
 * from left to right. is() recognises an option, and value() takes the option's value from after
 * an '=' or from the next argument, stepping past that argument. decimalSeparator() combines the
 * two for the one option both commands accept. SeparatorScope swaps the system number separators
 * for its own lifetime. ProgramData::load reads the configuration, then the language and units,
 * then both product tables, and reports what went wrong only after all of them.
 */
#include "cli/CommandSupport.h"

#include "cli/CalcColumns.h"
#include "cli/ConsoleUserInterface.h"
#include "config/DataLocation.h"

#include <QLatin1StringView>
#include <QTextStream>

namespace tervo {

bool OptionReader::is(const char* name) const
{
    const QLatin1StringView option(name);
    const QString& argument = current();
    // A prefix counts only when '=' follows it: is("--units") matches "--units" and "--units=x"
    // but not "--unitsx".
    return argument == option || argument.startsWith(option + u'=');
}

std::optional<QString> OptionReader::value(const QString& name)
{
    // Cleared first, so that problem() always describes this call and not an earlier option.
    m_problem.clear();
    const QString& argument = current();
    if (argument.startsWith(name + u'='))
        return argument.mid(name.size() + 1);
    if (m_index + 1 >= m_arguments.size()) {
        m_problem = name + QStringLiteral(" needs a value");
        return std::nullopt;
    }
    // The pre-increment moves the reader onto the value, so the next call to next() does not read
    // it as an option. For example, "--lang fi" returns "fi" and leaves current() on "fi".
    return m_arguments[++m_index];
}

bool OptionReader::decimalSeparator(QChar& decimal)
{
    if (!is("--decimal-separator"))
        return false;
    const std::optional<QString> separator = value(QStringLiteral("--decimal-separator"));
    // Still true: the option was recognised, and problem() holds the reason its value is missing.
    if (!separator)
        return true;
    if (*separator == u"." || *separator == u",")
        decimal = separator->front();
    else
        m_problem = QStringLiteral("--decimal-separator takes '.' or ','");
    return true;
}

SeparatorScope::SeparatorScope(QChar decimal) : m_saved(systemSeparators())
{
    // The grouping separator is the other character, so the two never coincide: ',' gives grouping
    // '.', and '.' gives ','.
    setSystemSeparators({decimal, decimal == u',' ? u'.' : u','});
}

SeparatorScope::~SeparatorScope()
{
    setSystemSeparators(m_saved);
}

void ProgramData::load(const DataLocation& location, const RunChoices& choices, QTextStream& err)
{
    ConsoleUserInterface ui;
    config.LoadConfiguration(location, ui);
    // chosenLanguage and chosenUnits both read the configuration, so the configuration has to load
    // before either of them.
    applyLanguage(config, chosenLanguage(config, choices));
    units = chosenUnits(config, choices);
    tables.LoadPipeProductTable(location, ui);
    tables.LoadSheetProductTable(location, ui);
    // Messages from all three loads are printed here in the order they were recorded. Loading
    // never stops because of them.
    for (const ConsoleUserInterface::Message& m : ui.messages())
        err << "tervo: " << ConsoleUserInterface::kindName(m.kind) << " while loading: " << m.text
            << Qt::endl;
}

QString kindProblem(const QString& name)
{
    return QStringLiteral("unknown calculation kind '%1'; the kinds are: %2, or the number 0 to 13")
        .arg(name, calcKindNames().join(QLatin1StringView(", ")));
}

} // namespace tervo
