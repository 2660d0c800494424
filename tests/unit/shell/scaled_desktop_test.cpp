#include "shell/scaled_desktop.h"

#include <gtest/gtest.h>

namespace orvalen {
namespace {

// A primary of 1920 x 1080 at scale 1 with a panel below; a 3840 x 2160
// monitor at scale 2 to its right; a 1280 x 1024 one at 1.25 to its left.
const ScaledDesktop ThreeMonitors({
    {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, 1.0},
    {{{1920, 0, 3840, 2160}, {1920, 0, 3840, 2100}}, 2.0},
    {{{-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}}, 1.25},
});

TEST(ScaledDesktop, EachMonitorIsScaledAboutItsOwnCorner) {
    const Screens expected{
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
        {{1920, 0, 1920, 1080}, {1920, 0, 1920, 1050}},
        {{-1280, 0, 1024, 819}, {-1280, 0, 1024, 819}},
    };
    EXPECT_EQ(ThreeMonitors.ModelScreens().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ThreeMonitors.ModelScreens()[i].geometry, expected[i].geometry) << i;
        EXPECT_EQ(ThreeMonitors.ModelScreens()[i].available, expected[i].available) << i;
    }
}

TEST(ScaledDesktop, APointGoesByTheMonitorItIsOnOrTheNearest) {
    const struct {
        const char* name;
        PixelPoint device;
        double x, y;
    } cases[] = {
        {"on the primary", {100, 100}, 100, 100},       {"the 2x monitor's corner", {1920, 0}, 1920, 0},
        {"on the 2x monitor", {2920, 500}, 2420, 250},  {"the 2x monitor's last pixel", {5759, 2159}, 3839.5, 1079.5},
        {"on the 1.25 monitor", {-1155, 10}, -1180, 8}, {"beyond the 2x monitor's right edge", {6000, 100}, 3960, 50},
    };
    for (const auto& c : cases) {
        const DesktopPoint model = ThreeMonitors.ToModel(c.device);
        EXPECT_DOUBLE_EQ(model.x, c.x) << c.name;
        EXPECT_DOUBLE_EQ(model.y, c.y) << c.name;
    }
}

TEST(ScaledDesktop, AWindowGoesByTheMonitorThatShowsMostOfIt) {
    const struct {
        const char* name;
        PixelRect model;
        PixelPoint device;
        double scale;
        PixelPoint back;  // where a window at the device place stands in the clock's pixels
    } cases[] = {
        {"on the primary", {353, 236, 283, 386}, {353, 236}, 1, {353, 236}},
        {"on the 2x monitor", {2420, 250, 283, 386}, {2920, 500}, 2, {2420, 250}},
        {"across the edge, mostly on the 2x monitor", {1800, 100, 283, 386}, {1680, 200}, 2, {1800, 100}},
        {"across the edge, mostly on the primary", {1700, 100, 283, 386}, {1700, 100}, 1, {1700, 100}},
        {"on the 1.25 monitor, at an odd place", {-1179, 9, 283, 386}, {-1154, 11}, 1.25, {-1179, 9}},
        {"beyond every monitor, near the 2x one", {5000, 3000, 283, 386}, {8080, 6000}, 2, {5000, 3000}},
        // In the gap the monitor at 1.25 leaves, the window goes by the
        // primary, which shows some of it; where it then stands, the monitor
        // at 1.25 shows the most, which says where it is from then on.
        {"in the gap beside the 1.25 monitor", {-200, 10, 283, 386}, {-200, 10}, 1, {-416, 8}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThreeMonitors.ToDevice(c.model), c.device) << c.name;
        EXPECT_DOUBLE_EQ(ThreeMonitors.ScaleOf(c.model), c.scale) << c.name;
        const PixelRect standing{c.device.x, c.device.y, static_cast<int>(c.model.width * c.scale),
                                 static_cast<int>(c.model.height * c.scale)};
        EXPECT_EQ(ThreeMonitors.ToModel(standing), c.back) << c.name;
    }
}

TEST(ScaledDesktop, WithoutMonitorsNothingIsScaled) {
    const ScaledDesktop none;
    EXPECT_TRUE(none.ModelScreens().empty());
    EXPECT_EQ(none.ToDevice({-50, 70, 283, 386}), (PixelPoint{-50, 70}));
    EXPECT_EQ(none.ToModel(PixelRect{-50, 70, 283, 386}), (PixelPoint{-50, 70}));
    EXPECT_DOUBLE_EQ(none.ToModel(PixelPoint{3, 4}).x, 3);
    EXPECT_DOUBLE_EQ(none.ScaleOf({0, 0, 1, 1}), 1);
}

}  // namespace
}  // namespace orvalen
