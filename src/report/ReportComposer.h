#pragma once

#include "report/ReportCanvas.h"
#include "report/TextMetrics.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace tervo {

class Configuration;
class Session;
class CalculationWindow;

// What the user typed into the print decision dialog for the report's header.
struct ReportTexts
{
    QString project;
    QString company;
    QString remarks;
};

// A composed report as the preview window receives it: the page and what the window needs besides.
struct ReportDocument
{
    RecordingCanvas page;
    QString title;   // the calculation kind's title, or the CO2 report's heading
    QString project; // as typed for the report

    // A file name for saving the page as PDF: the title and the project, without the characters a
    // file name cannot hold.
    QString proposedFileName() const;
};

// Writes the calculation report of form as a one-page A4 PDF file. The painting layer supplies it;
// the command line receives it from the program that links that layer.
using ReportPdfWriter =
    std::function<void(const CalculationWindow& form, const ReportTexts& texts, const QString& fileName)>;

// Composes the two one-page reports onto a canvas: the calculation report of the open calculation
// window and the CO2 report of the CO2 and energy savings dialog. Each handler begins a new document,
// draws the frame, the logo and the footer (a logo that cannot be read leaves out the logo and the
// footer, silently), then the texts, and ends the document. A failure while drawing the texts is
// raised; the caller shows it and no preview.
//
// The page is laid out with metrics before anything is drawn: texts keep their layout's places and
// sizes as long as nothing runs into anything else. A block that grows (a value or a name over two
// lines, a long address or disclaimer, more rows than the layout has room for) moves the blocks below
// it down, a table may take two columns, and only when the page cannot hold everything at its size are
// the rows made smaller, as little as needed and never below a legible size.
class ReportComposer
{
public:
    ReportComposer(const Session& session, ReportTexts texts,
                   const TextMetrics& metrics = estimatedTextMetrics());

    // The logo of the folder of the configuration file, which is the program's data folder, that goes
    // with the texts (DataLocation::logoFile).
    QString logoFile;

    // The calculation report of form; without a form only the page's fixed parts are drawn. Returns
    // where the diagram went, for a window that holds one.
    std::optional<QRectF> composeCalculationReport(ReportCanvas& canvas, const CalculationWindow* form) const;
    // The CO2 report from the session's CO2 dialog; form gives the calculation window's caption.
    void composeCo2Report(ReportCanvas& canvas, const CalculationWindow* form) const;

    static QString footerText();
    // Where the diagram of a window that holds one goes while the results start at their place; more
    // input rows than that place leaves room for move it down with the results.
    static QRectF plotBox();
    static QString logoFileFor(const Configuration& config);
    // logo drawn no larger than the room the page has for it, in its proportions.
    static ReportPicture fittedLogo(ReportPicture logo);

private:
    void drawFrame(ReportCanvas& canvas, const QPointF& footerAt) const;

    const Session& m_session;
    ReportTexts m_texts;
    const TextMetrics& m_metrics;
};

} // namespace tervo
