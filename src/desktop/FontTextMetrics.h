#pragma once

#include "report/TextMetrics.h"

namespace tervo {

// The measure of the fonts a report is painted with (see PainterCanvas), so that a page laid out with
// it keeps its texts apart on the screen, the printer and in PDF files alike. Needs a
// QGuiApplication.
class FontTextMetrics : public TextMetrics
{
public:
    double width(const QString& text, const ReportFont& font) const override;
    double lineHeight(const ReportFont& font) const override;
};

const TextMetrics& fontTextMetrics();

} // namespace tervo
