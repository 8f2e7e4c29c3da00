#pragma once

#include <QString>

namespace tervo {

// The magnification of the preview window's page, in percent. The track bar sets it between 50 and
// 200; the mouse wheel moves it in steps of 5 between 25 and 250 without moving the bar.
class PreviewZoom
{
public:
    static constexpr int TrackBarMin = 50;
    static constexpr int TrackBarMax = 200;
    static constexpr int WheelMin = 25;
    static constexpr int WheelMax = 250;
    static constexpr int WheelStep = 5;
    static constexpr int Initial = 100;

    int zoom() const { return m_zoom; }

    // The track bar moved to position (the bar itself keeps position within its range).
    void trackBarChanged(int position);
    // The track bar's hint for position: the position as decimal text.
    static QString trackBarHint(int position) { return QString::number(position); }
    // Where the track bar stands for the current zoom: the bar cannot go beyond its range.
    int trackBarPosition() const;

    // One notch of the wheel: turning down (towards the user) enlarges, turning up reduces. Returns
    // whether the zoom changed.
    bool wheelDown();
    bool wheelUp();

private:
    int m_zoom = Initial;
};

} // namespace tervo
