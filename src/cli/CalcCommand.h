#pragma once

#include "cli/CalcColumns.h"
#include "model/CalcType.h"
#include "model/RunChoices.h"
#include "report/ReportComposer.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace tervo {

struct DataLocation;

// `tervo calc KIND Key=Value ...`: one calculation as if the values had been typed into a freshly
// opened calculation window of a freshly started program and calculate pressed.
struct CalcRequest
{
    CalcType kind = ctHeatLossPipe;
    QChar decimal = u'.';
    bool json = false;
    // The Key=Value pairs in the order given: the key as written, its column, its value.
    QStringList keys;
    QList<InputColumn> columns;
    QStringList values;
    // Where the report goes as PDF; empty for none.
    QString reportFile;
    ReportTexts reportTexts;
    // --lang, --units and --price-per.
    RunChoices choices;
};

// The arguments after "calc". Nothing, with the reason in problem, when they cannot be used.
std::optional<CalcRequest> parseCalcArguments(const QStringList& arguments, QString& problem);

// Runs the request on the data at location and prints the window's title, every message, the result
// lines and the status, or one JSON object with the columns of a batch row. After a successful
// calculation writer writes the report when the request asks for one. Returns the exit code: 0 when
// the calculation succeeded and any report was written, 1 otherwise.
int runCalc(const CalcRequest& request, const DataLocation& location, const ReportPdfWriter& writer,
            QTextStream& out, QTextStream& err);

} // namespace tervo
