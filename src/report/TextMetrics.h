#pragma once

#include "report/ReportCanvas.h"

#include <QString>
#include <QStringList>

namespace tervo {

// How much room a line of text takes on the page, in page units. A report is laid out with it before
// anything is drawn, so that every text knows where the one beside it ends and a block that grows
// moves the blocks below it down. The painting layer measures with the fonts that will draw the page;
// without it the estimate below stands in.
class TextMetrics
{
public:
    virtual ~TextMetrics();

    // The advance of text as one line.
    virtual double width(const QString& text, const ReportFont& font) const = 0;
    // From the top of one line of the font to the top of the next, which is also what one line takes.
    virtual double lineHeight(const ReportFont& font) const = 0;

    // text broken into lines no wider than width: at blanks, and after a ';' of a list. A word wider
    // than width alone is broken between its characters. An empty text gives no line.
    QStringList wrap(const QString& text, const ReportFont& font, double width) const;
    // text cut short with an ellipsis so that it is no wider than width.
    QString elide(const QString& text, const ReportFont& font, double width) const;
};

// Guesses from the em size and the kind of each character, for a report composed where no font can be
// measured (the report layer's own tests, a program without the painting layer): near the widths of
// the sans-serif faces a report uses, so that a page laid out with them looks as it will.
class EstimatedTextMetrics : public TextMetrics
{
public:
    double width(const QString& text, const ReportFont& font) const override;
    double lineHeight(const ReportFont& font) const override;
};

const TextMetrics& estimatedTextMetrics();

} // namespace tervo
