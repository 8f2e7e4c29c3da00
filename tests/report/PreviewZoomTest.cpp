/*
 * Checks the preview zoom: the track bar sets any position exactly, while each wheel notch moves
 * the zoom by five, stays within 25 to 250 and reports whether it changed anything. A
 * parameterised case starts from a bar position, turns the wheel a number of notches in one
 * direction, then compares the final zoom and the count of notches that took effect. Further tests
 * cover the starting value of 100 and the bar position shown for a wheel zoom outside the bar's
 * own range.
 */
#include "report/PreviewZoom.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tervo {
namespace {

struct WheelCase
{
    const char* name;
    int start; // set through the track bar
    bool down; // down enlarges
    int notches;
    int expected;
    // Counts the notches whose call returned true; once a limit is reached, further notches return
    // false and are not counted.
    int changes; // notches that changed the zoom
};

void PrintTo(const WheelCase& c, std::ostream* os)
{
    *os << c.name;
}

class PreviewZoomWheel : public ::testing::TestWithParam<WheelCase>
{
};

TEST_P(PreviewZoomWheel, StepsOfFiveWithinTheLimits)
{
    const WheelCase& c = GetParam();
    PreviewZoom zoom;
    zoom.trackBarChanged(c.start);
    int changes = 0;
    // Example: from 53 going down, the first notch reaches 55 and the next 39 reach 250, so 40 of
    // 60 count; going up, 50, 45, 40, 35, 30 and 25 make 6.
    for (int i = 0; i < c.notches; ++i)
        changes += (c.down ? zoom.wheelDown() : zoom.wheelUp()) ? 1 : 0;
    EXPECT_EQ(zoom.zoom(), c.expected);
    EXPECT_EQ(changes, c.changes);
}

// From 100 down, (250 - 100) / 5 = 30 notches change the zoom; up, (100 - 25) / 5 = 15; the last
// two cases start from the bar's ends, 200 and 50.
INSTANTIATE_TEST_SUITE_P(Wheel, PreviewZoomWheel,
                         ::testing::Values(WheelCase{"OneDown", 100, true, 1, 105, 1},
                                           WheelCase{"OneUp", 100, false, 1, 95, 1},
                                           WheelCase{"DownStopsAt250", 100, true, 40, 250, 30},
                                           WheelCase{"UpStopsAt25", 100, false, 40, 25, 15},
                                           WheelCase{"BetweenStepsStopsAt250", 53, true, 60, 250, 40},
                                           WheelCase{"BetweenStepsStopsAt25", 53, false, 60, 25, 6},
                                           WheelCase{"FromTheBarMaximum", 200, true, 10, 250, 10},
                                           WheelCase{"FromTheBarMinimum", 50, false, 10, 25, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreviewZoom, StartsAtHundred)
{
    PreviewZoom zoom;
    EXPECT_EQ(zoom.zoom(), 100);
    EXPECT_EQ(zoom.trackBarPosition(), 100);
}

TEST(PreviewZoom, TrackBarSetsExactlyItsPositionAndHint)
{
    PreviewZoom zoom;
    for (const int position : {50, 73, 200}) {
        zoom.trackBarChanged(position);
        EXPECT_EQ(zoom.zoom(), position);
        // The hint is the position written as a plain decimal number.
        EXPECT_EQ(PreviewZoom::trackBarHint(position), QString::number(position));
    }
    EXPECT_EQ(PreviewZoom::trackBarHint(50), QStringLiteral("50"));
    EXPECT_EQ(PreviewZoom::trackBarHint(200), QStringLiteral("200"));
}

// The wheel does not move the bar; when the window opens again the bar shows where it can.
TEST(PreviewZoom, TrackBarPositionForAWheelZoom)
{
    PreviewZoom zoom;
    for (int i = 0; i < 30; ++i)
        zoom.wheelDown();
    EXPECT_EQ(zoom.zoom(), 250);
    // 30 notches down reach 250; the bar goes no higher than 200, so it shows 200.
    EXPECT_EQ(zoom.trackBarPosition(), 200);
    // 45 of these 50 notches take the zoom from 250 to 25; the bar shows its lowest position, 50.
    for (int i = 0; i < 50; ++i)
        zoom.wheelUp();
    EXPECT_EQ(zoom.trackBarPosition(), 50);
}

} // namespace
} // namespace tervo
