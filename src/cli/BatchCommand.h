#pragma once

#include "model/CalcType.h"
#include "model/RunChoices.h"
#include "model/Units.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace tervo {

class Configuration;
class ProductTables;
struct DataLocation;

struct BatchOptions
{
    CalcType kind = ctHeatLossPipe;
    QString inputPath;  // "-" for standard input
    QString outputPath; // empty for standard output
    int threads = 1;
    bool progress = false; // draw a progress bar on err
    UnitChoice units;      // of the values read and the results written
};

// `tervo batch KIND INPUT [-o OUTPUT] [--threads N] [--decimal-separator C]` as given on the command
// line.
struct BatchRequest
{
    BatchOptions options; // threads: every core unless --threads says otherwise
    QChar decimal = u'.';
    // --lang, --units and --price-per.
    RunChoices choices;
};

// The arguments after "batch". Nothing, with the reason in problem, when they cannot be used.
std::optional<BatchRequest> parseBatchArguments(const QStringList& arguments, QString& problem);

// Runs the request on the data at location (see runBatch), with a progress bar when err is a terminal
// that the rows are not written to as well.
int runBatchCommand(BatchRequest request, const DataLocation& location, QTextStream& out, QTextStream& err);

// `tervo batch`: one calculation per row of a CSV file, each as in a freshly started program, written
// as one output row per input row in input order. The rows are calculated on several threads while
// the file is read and the output written, with a bounded number of rows in between, so memory does
// not grow with the file. An output file is written under a temporary name and only takes its own
// name once every row is written; a run that fails or is killed leaves no partial output behind.
//
// Returns the exit code: 0 every row ok, 1 some row rejected or failed, 2 the input cannot be used
// (the message on err names the file, line and column).
int runBatch(const Configuration& config, const ProductTables& tables, const BatchOptions& options,
             QTextStream& out, QTextStream& err);

} // namespace tervo
