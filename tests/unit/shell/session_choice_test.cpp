#include "shell/session_choice.h"

#include <gtest/gtest.h>

namespace orvalen {
namespace {

struct SessionCase {
    const char* name;
    SessionFacts facts;
    bool xServerAnswers;
    bool x11;
    bool asksServer;
};

class SessionChoiceTest : public testing::TestWithParam<SessionCase> {};

TEST_P(SessionChoiceTest, TakesX11OnlyInAWaylandSessionWithAnXServer) {
    const SessionCase& c = GetParam();
    bool asked = false;
    const bool x11 = TakeX11Path(c.facts, [&] {
        asked = true;
        return c.xServerAnswers;
    });
    EXPECT_EQ(x11, c.x11);
    EXPECT_EQ(asked, c.asksServer);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionChoiceTest,
    testing::Values(SessionCase{"WaylandWithXWayland", {false, true, true}, true, true, true},
                    SessionCase{"WaylandWithADisplayNobodyAnswers", {false, true, true}, false, false, true},
                    SessionCase{"WaylandWithoutX", {false, true, false}, true, false, false},
                    SessionCase{"UsersPlatformWins", {true, true, true}, true, false, false},
                    SessionCase{"X11SessionLeftToQt", {false, false, true}, true, false, false}),
    [](const testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

TEST(NoDisplay, TheMessageNamesEachDisplayTriedAndWhatTheClockNeeds) {
    const std::string needs = "; the clock needs a desktop session (X11, or Wayland)";
    EXPECT_EQ(NoDisplayMessage({":99", ""}), "cannot open display ':99'" + needs);
    EXPECT_EQ(NoDisplayMessage({"", "wayland-1"}), "cannot open display 'wayland-1'" + needs);
    EXPECT_EQ(NoDisplayMessage({":0", "wayland-0"}), "cannot open display 'wayland-0' or ':0'" + needs);
    EXPECT_EQ(NoDisplayMessage({"", ""}), "no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set" + needs);
}

}  // namespace
}  // namespace orvalen
