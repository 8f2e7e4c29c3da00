#pragma once

#include "model/Plot.h"

#include <QString>
#include <QWidget>

namespace tervo {

// The calculation window's diagram, drawn by the report's own drawing through a painter canvas, so
// that the window shows what the preview, the printer and the PDF show. One page unit is one pixel
// here: the fonts are as large as on the page at 100 %.
class PlotView : public QWidget
{
public:
    static constexpr int MinimumWidth = 380;
    static constexpr int MinimumHeight = 260;

    explicit PlotView(QWidget* parent = nullptr);

    // Takes plot, drawn in fontFamily, and repaints.
    void setPlot(const Plot& plot, const QString& fontFamily);
    const Plot& plot() const { return m_plot; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Plot m_plot;
    QString m_fontFamily;
};

} // namespace tervo
