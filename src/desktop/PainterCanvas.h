#pragma once

#include "report/ReportCanvas.h"

#include <QFont>
#include <QRectF>

#include <vector>

class QPainter;

namespace tervo {

// Draws a report with QPainter onto any device: the preview's page view and thumbnails, a printer, a
// PDF file. The page's 794 x 1123 units are stretched exactly onto the target rectangle, so the
// layout does not depend on the device's resolution.
class PainterCanvas : public ReportCanvas
{
public:
    // The painter must be active; the canvas changes its transform, pen and font while it draws and
    // puts them back when it is destroyed.
    PainterCanvas(QPainter& painter, const QRectF& target);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    // The font a text without a family of its own is drawn in.
    static ReportFont initialFont();

    void beginDocument() override;
    void endDocument() override;
    void drawText(const QPointF& at, const QString& text, const ReportFont& font,
                  ReportAlign align = ReportAlign::Left) override;
    void drawTextBlock(const QRectF& box, const QString& text, const ReportFont& font) override;
    void drawLine(const QPointF& from, const QPointF& to, double penWidth) override;
    void drawRect(const QRectF& rect, double penWidth) override;
    // A picture whose data cannot be decoded is left out.
    void drawPicture(const QPointF& at, const ReportPicture& picture) override;

    // The Qt font for font on this canvas: its size is given so that an em is font.pageSize() page
    // units on any device.
    QFont qtFont(const ReportFont& font) const;
    // The same for a device of dpi dots per inch that draws one dot per page unit.
    static QFont qtFont(const ReportFont& font, int dpi);

    // Where the texts went, in page units, in the order they were drawn.
    const std::vector<QRectF>& textRects() const { return m_textRects; }

private:
    // The size, at most font's, at which a right-aligned text ending at at.x() keeps clear of the
    // texts drawn before it on its line.
    ReportFont fittedToTheLeft(const QPointF& at, const QString& text, const ReportFont& font) const;
    QRectF textRect(const QPointF& at, const QString& text, const QFont& font, ReportAlign align) const;

    QPainter& m_painter;
    std::vector<QRectF> m_textRects;
};

// Fills target white and draws page onto it.
void paintReportPage(QPainter& painter, const QRectF& target, const RecordingCanvas& page);

} // namespace tervo
