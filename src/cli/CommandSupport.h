#pragma once

#include "config/Configuration.h"
#include "config/ProductTables.h"
#include "model/RunChoices.h"
#include "model/Units.h"
#include "util/NumberText.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace tervo {

struct DataLocation;

// What calc and batch share: reading their options, the decimal separator of their output and the
// program data they load.

// The arguments after a command's name, read from left to right. An option that takes a value takes
// it as "--name VALUE" or "--name=VALUE".
class OptionReader
{
public:
    explicit OptionReader(const QStringList& arguments) : m_arguments(arguments) {}

    // Moves to the next argument; false after the last one.
    bool next() { return ++m_index < m_arguments.size(); }
    const QString& current() const { return m_arguments[m_index]; }

    // Whether the current argument is the option name, alone or as "name=VALUE".
    bool is(const char* name) const;

    // The value of the current option, which is spelled name; reading "--name VALUE" moves past the
    // value. Nothing, with problem() set, when the value is missing.
    std::optional<QString> value(const QString& name);

    // "--decimal-separator C", which calc and batch both take: when it is the current argument, its
    // separator goes into decimal (or problem() says why it cannot). False for any other argument.
    bool decimalSeparator(QChar& decimal);

    // Why the last option could not be read; empty when it could.
    const QString& problem() const { return m_problem; }

private:
    const QStringList& m_arguments;
    qsizetype m_index = -1;
    QString m_problem;
};

// The numbers a command writes use this decimal separator while it runs; the program's own setting
// comes back afterwards.
class SeparatorScope
{
public:
    explicit SeparatorScope(QChar decimal);
    ~SeparatorScope();
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    NumberSeparators m_saved;
};

// What a fresh start reads: the configuration and both product tables; and the language and units of
// the run.
struct ProgramData
{
    Configuration config;
    ProductTables tables;
    UnitChoice units;

    // A file that cannot be read is reported on err as the program reports it at start-up, and the
    // command goes on with what was read. The texts then speak the run's language (chosenLanguage).
    void load(const DataLocation& location, const RunChoices& choices, QTextStream& err);
};

// The message about a calculation kind that does not exist, with the ones that do.
QString kindProblem(const QString& name);

} // namespace tervo
