#include "desktop/PlotView.h"

#include "desktop/PainterCanvas.h"
#include "report/PlotDrawing.h"

#include <QPaintEvent>
#include <QPainter>

namespace tervo {

PlotView::PlotView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlotView"));
    setMinimumSize(MinimumWidth, MinimumHeight);
}

void PlotView::setPlot(const Plot& plot, const QString& fontFamily)
{
    m_plot = plot;
    m_fontFamily = fontFamily;
    update();
}

void PlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    {
        // The canvas stretches its page onto the target: a target of the page's own size makes one
        // page unit one pixel, whatever size the window gives the view.
        PainterCanvas canvas(painter, QRectF(0, 0, ReportCanvas::PageWidth, ReportCanvas::PageHeight));
        canvas.beginDocument();
        drawPlot(canvas, QRectF(rect()).adjusted(1, 1, -1, -1), m_plot, m_fontFamily);
        canvas.endDocument();
    }
}

} // namespace tervo
