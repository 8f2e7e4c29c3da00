#pragma once

#include "config/Configuration.h"
#include "config/ProductTables.h"
#include "model/CalcType.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace tervo::test {

// One run of the text mode inside the test process, as `tervo --config <shipped data> ARGS...`.
struct CommandRun
{
    std::optional<int> code;
    QString out;
    QString err;
};
CommandRun runTervo(QStringList arguments);
// The same with the arguments as given, without the shipped data's --config.
CommandRun runCommandLine(QStringList arguments);

// The shipped data as the program loads it.
struct ShippedData
{
    ShippedData();
    Configuration config;
    ProductTables tables;
};
const ShippedData& shippedData();

// A CSV text read back: the header and the rows, each row by column name.
struct CsvTable
{
    QStringList header;
    QList<QMap<QString, QString>> rows;
};
CsvTable parseCsv(const QString& text);

using Cells = std::vector<std::pair<const char*, const char*>>;

// What the calculation window shows after the cells have been entered by hand, straight through the
// engine: the oracle for the command line.
struct EngineResult
{
    QString status;
    QString messages;
    QStringList results;
    QString reportRow;
};
EngineResult runEngine(CalcType kind, const Cells& cells);

} // namespace tervo::test
