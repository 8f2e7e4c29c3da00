#pragma once

#include "report/ReportCanvas.h"

#include <QRectF>
#include <QString>

#include <functional>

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
class ReportComposer
{
public:
    ReportComposer(const Session& session, ReportTexts texts);

    // logo.bmp in the folder of the configuration file, which is the program's data folder.
    QString logoFile;

    // The calculation report of form; without a form only the page's fixed parts are drawn.
    void composeCalculationReport(ReportCanvas& canvas, const CalculationWindow* form) const;
    // The CO2 report from the session's CO2 dialog; form gives the calculation window's caption.
    void composeCo2Report(ReportCanvas& canvas, const CalculationWindow* form) const;

    static QString footerText();
    // Where the diagram of a window that holds one goes on the calculation report.
    static QRectF plotBox();
    static QString logoFileFor(const Configuration& config);

private:
    void drawFrame(ReportCanvas& canvas, const QPointF& footerAt) const;
    void drawSalesContact(ReportCanvas& canvas, const ReportFont& font) const;
    // Remarks, the sales contact and the disclaimer at the foot of both reports; the remarks start at
    // remarksTop and keep left of remarksRight.
    void drawClosingTexts(ReportCanvas& canvas, double remarksTop, double remarksRight,
                          const QString& face) const;
    // Fitted rows share the page with a diagram: closer and smaller where there are many of them, the
    // results left of the diagram.
    void drawInputRows(ReportCanvas& canvas, const CalculationWindow& form, const QString& face,
                       bool fitted) const;
    void drawResultRows(ReportCanvas& canvas, const CalculationWindow& form, const QString& face,
                        bool fitted) const;

    const Session& m_session;
    ReportTexts m_texts;
};

} // namespace tervo
