#include "report/PreviewZoom.h"

#include <algorithm>

namespace tervo {

void PreviewZoom::trackBarChanged(int position)
{
    m_zoom = std::clamp(position, TrackBarMin, TrackBarMax);
}

int PreviewZoom::trackBarPosition() const
{
    return std::clamp(m_zoom, TrackBarMin, TrackBarMax);
}

// A zoom the track bar left between two steps still stops at the limit, never beyond it.
bool PreviewZoom::wheelDown()
{
    if (m_zoom >= WheelMax)
        return false;
    m_zoom = std::min(m_zoom + WheelStep, WheelMax);
    return true;
}

bool PreviewZoom::wheelUp()
{
    if (m_zoom <= WheelMin)
        return false;
    m_zoom = std::max(m_zoom - WheelStep, WheelMin);
    return true;
}

} // namespace tervo
