#pragma once

#include "model/Plot.h"
#include "report/ReportCanvas.h"

#include <QRectF>
#include <QString>

namespace tervo {

// Draws plot inside box with the canvas's lines and texts alone: the title, the y axis's title above
// the axes, the axes with round ticks, the x axis's title below them, a legend of the labelled series
// at the foot, and the guides, segments and markers with their labels. The canvas knows no colours
// and no dashes, so the series are told apart by their pattern (drawn as short pieces) and their
// width. Points and values that are NaN or infinite are left out; an empty plot, or a box too small
// to hold the axes, draws nothing. Nothing is drawn outside box.
void drawPlot(ReportCanvas& canvas, const QRectF& box, const Plot& plot, const QString& fontFamily);

} // namespace tervo
