#pragma once

namespace tervo {

class PrintDecision;
class TextMetrics;
struct ReportDocument;

// What the report layer asks of the user beyond the model's questions: the print decision dialog and
// the preview of a composed report. The desktop program answers with its windows, tests with a
// recording fake.
class ReportUserInterface
{
public:
    virtual ~ReportUserInterface();

    // The print decision dialog, modal; the default closes it at once.
    virtual void runPrintDecisionDialog(PrintDecision& dialog);
    // The preview window with a composed report, modal: returns once it has closed. The default shows
    // nothing.
    virtual void showReportPreview(const ReportDocument& report);
    // What reports are laid out with: the measure of the fonts the preview and the printer draw with.
    // The default estimates (see EstimatedTextMetrics).
    virtual const TextMetrics& reportTextMetrics() const;
};

} // namespace tervo
