#include "desktop/FontTextMetrics.h"

#include "desktop/PainterCanvas.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

namespace tervo {

namespace {

// A device of 96 dots per inch draws a page unit as one dot, so its measures are page units.
constexpr int PageDpi = 96;

const QImage& pageDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMetre = qRound(PageDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

QFontMetricsF metricsOf(const ReportFont& font)
{
    return QFontMetricsF(PainterCanvas::qtFont(font, pageDevice().logicalDpiY()), &pageDevice());
}

} // namespace

double FontTextMetrics::width(const QString& text, const ReportFont& font) const
{
    return metricsOf(font).horizontalAdvance(text);
}

double FontTextMetrics::lineHeight(const ReportFont& font) const
{
    const QFontMetricsF metrics = metricsOf(font);
    return std::max(metrics.height(), metrics.lineSpacing());
}

const TextMetrics& fontTextMetrics()
{
    static const FontTextMetrics metrics;
    return metrics;
}

} // namespace tervo
