/*
 * Runs ChooseWindowPath over sessions made of a compositor's globals and a few facts, and checks
 * the path picked, whether a warning came, and which of its two probes were called. Each probe is
 * a lambda that records its call and returns the case's answer, so a case shows a probe skipped
 * even where its answer would change nothing. NoDisplayMessage is checked apart for each mix of
 * the two display names set or empty.
 */
#include "shell/session_choice.h"

#include <gtest/gtest.h>

namespace orvalen {
namespace {

using Globals = std::vector<std::string>;

// What compositors offer, as far as the choice reads it: the names each
// gave a plain client (KWin 5.27, weston 10, cage 0.1.4, sway 1.7, mutter).
const Globals Sway{"wl_compositor",
                   "wl_seat",
                   "xdg_wm_base",
                   "zwlr_layer_shell_v1",
                   "org_kde_kwin_server_decoration_manager",
                   "zwp_relative_pointer_manager_v1"};
// KWin offers the layer shell as Sway does, yet with an answering X server it takes the X11 path,
// so the choice has to tell it apart from other layer-shell compositors.
const Globals KWin{"wl_compositor",        "wl_seat",
                   "xdg_wm_base",          "zwlr_layer_shell_v1",
                   "org_kde_plasma_shell", "org_kde_kwin_server_decoration_manager",
                   "kde_output_device_v2", "zwp_relative_pointer_manager_v1"};
// Without org_kde_plasma_shell or kde_output_device_v2, this list shows the blur manager alone is
// enough for KWin to be recognised.
const Globals KWinWithBlur{"wl_compositor", "wl_seat", "xdg_wm_base", "zwlr_layer_shell_v1",
                           "org_kde_kwin_blur_manager"};
// No layer shell here, so without an answering X server the choice falls to Native, never Layer.
const Globals Mutter{"wl_compositor", "wl_seat", "xdg_wm_base", "gtk_shell1"};
const Globals Weston{"wl_compositor",
                     "wl_subcompositor",
                     "wp_viewporter",
                     "wl_seat",
                     "xdg_wm_base",
                     "weston_desktop_shell",
                     "zwp_relative_pointer_manager_v1",
                     "weston_screenshooter"};
// Cage offers org_kde_kwin_server_decoration_manager as KWin and Sway do and still gets Native, so
// that global alone does not mark KWin.
const Globals Cage{"wl_shm",
                   "wl_compositor",
                   "wl_seat",
                   "xdg_wm_base",
                   "zxdg_decoration_manager_v1",
                   "org_kde_kwin_server_decoration_manager",
                   "zwlr_screencopy_manager_v1",
                   "zxdg_output_manager_v1"};
// A compositor the clock knows nothing of, with the layer shell and without.
const Globals UnknownWithLayerShell{"wl_compositor", "wl_seat", "xdg_wm_base", "zwlr_layer_shell_v1"};
const Globals Neither{"wl_compositor", "wl_seat", "xdg_wm_base"};
// An empty list is read as no compositor answering; the X server then decides between X11 and
// Native.
const Globals NoAnswer{};

// In order: the chosen window word, a platform picked for Qt, a Wayland session, an X server
// present. With the last false the X server is never asked, even where its probe would answer
// true.
const SessionFacts WaylandWithX{"", false, true, true};
const SessionFacts WaylandWithoutX{"", false, true, false};

// Copies the facts and sets only the chosen word, so a case can pair a word with any other facts.
SessionFacts Chosen(const char* word, SessionFacts facts = WaylandWithX) {
    facts.windowChosen = word;
    return facts;
}

struct SessionCase {
    const char* name;
    SessionFacts facts;
    Globals globals;
    bool xServerAnswers;
    WindowPath path;
    bool asksServer;
    bool asksCompositor;
    bool warns = false;
};

class SessionChoiceTest : public testing::TestWithParam<SessionCase> {};

TEST_P(SessionChoiceTest, ChoosesThePathAndAsksOnlyWhatMatters) {
    const SessionCase& c = GetParam();
    bool askedServer = false;
    bool askedCompositor = false;
    // The X server's probe comes first in the pair, the compositor's second; each sets its flag
    // when called, so the expectations test which probes run and not only the result.
    const SessionChoice choice = ChooseWindowPath(c.facts, {[&] {
                                                                askedServer = true;
                                                                return c.xServerAnswers;
                                                            },
                                                            [&] {
                                                                askedCompositor = true;
                                                                return c.globals;
                                                            }});
    EXPECT_EQ(choice.path, c.path);
    EXPECT_EQ(askedServer, c.asksServer);
    EXPECT_EQ(askedCompositor, c.asksCompositor);
    EXPECT_EQ(!choice.warning.empty(), c.warns) << choice.warning;
}

using enum WindowPath;
// Each case's name becomes its test's name, so names must be unique and made of letters, digits
// and underscores. Words are matched exactly: Chosen("X11") is warned of and passed over, and the
// choice then runs as for Mutter with XWayland; "layer" where no layer shell is offered warns and
// gives Native.
INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionChoiceTest,
    testing::Values(
        // The X11 path only where the compositor honours an X11 window's place and moves.
        SessionCase{"MutterWithXWayland", WaylandWithX, Mutter, true, X11, true, true},
        SessionCase{"MutterWithoutX", WaylandWithoutX, Mutter, false, Native, false, true},
        SessionCase{"MutterWhoseXServerDoesNotAnswer", WaylandWithX, Mutter, false, Native, true, true},
        SessionCase{"KWinWithXWayland", WaylandWithX, KWin, true, X11, true, true},
        SessionCase{"KWinKnownByItsBlur", WaylandWithX, KWinWithBlur, true, X11, true, true},
        SessionCase{"KWinWithoutX", WaylandWithoutX, KWin, true, Layer, false, true},
        SessionCase{"KWinWhoseXServerDoesNotAnswer", WaylandWithX, KWin, false, Layer, true, true},
        // The layer shell wherever it is offered otherwise.
        SessionCase{"SwayWithXWayland", WaylandWithX, Sway, true, Layer, false, true},
        SessionCase{"SwayWithoutX", WaylandWithoutX, Sway, false, Layer, false, true},
        SessionCase{"AnUnknownCompositorWithTheLayerShell", WaylandWithX, UnknownWithLayerShell, true, Layer, false,
                    true},
        // Else a plain Wayland window, even where the X server answers.
        SessionCase{"WestonWithXWayland", WaylandWithX, Weston, true, Native, false, true},
        SessionCase{"WestonWithoutX", WaylandWithoutX, Weston, false, Native, false, true},
        SessionCase{"CageWithXWayland", WaylandWithX, Cage, true, Native, false, true},
        SessionCase{"AnUnknownCompositorWithXWayland", WaylandWithX, Neither, true, Native, false, true},
        SessionCase{"AnUnknownCompositorWithoutX", WaylandWithoutX, Neither, true, Native, false, true},
        // No compositor answers: an X server that does is all there is.
        SessionCase{"ACompositorThatDoesNotAnswer", WaylandWithX, NoAnswer, true, X11, true, true},
        SessionCase{"NeitherAnswers", WaylandWithX, NoAnswer, false, Native, true, true},
        SessionCase{"UsersPlatformWins", {"", true, true, true}, Sway, true, LeftToQt, false, false},
        SessionCase{"X11SessionLeftToQt", {"", false, false, true}, Sway, true, LeftToQt, false, false},
        SessionCase{"ChosenX11UnderSway", Chosen("x11"), Sway, true, X11, false, false},
        SessionCase{"ChosenWaylandUnderSway", Chosen("wayland"), Sway, true, Native, false, false},
        SessionCase{"ChosenLayerUnderKWin", Chosen("layer"), KWin, true, Layer, false, true},
        SessionCase{"ChosenLayerWinsOverQtPlatform", Chosen("layer", {"", true, true, true}), Sway, true, Layer, false,
                    true},
        SessionCase{"ChosenLayerWhereThereIsNone", Chosen("layer"), Mutter, true, Native, false, true, true},
        SessionCase{"ChosenX11UnderWeston", Chosen("x11"), Weston, true, X11, false, false},
        SessionCase{"AWordOfNoPathIsToldAndPassedOver", Chosen("X11"), Mutter, true, X11, true, true, true},
        SessionCase{"APassedOverWordUnderX11", Chosen("yes", {"", false, false, true}), NoAnswer, true, LeftToQt, false,
                    false, true}),
    [](const testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

// The first field is DISPLAY and the second WAYLAND_DISPLAY; with both set the Wayland name is
// given first, and every message ends with the same suffix.
TEST(NoDisplay, TheMessageNamesEachDisplayTriedAndWhatTheClockNeeds) {
    const std::string needs = "; the clock needs a desktop session (X11, or Wayland)";
    EXPECT_EQ(NoDisplayMessage({":99", ""}), "cannot open display ':99'" + needs);
    EXPECT_EQ(NoDisplayMessage({"", "wayland-1"}), "cannot open display 'wayland-1'" + needs);
    EXPECT_EQ(NoDisplayMessage({":0", "wayland-0"}), "cannot open display 'wayland-0' or ':0'" + needs);
    EXPECT_EQ(NoDisplayMessage({"", ""}), "no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set" + needs);
}

}  // namespace
}  // namespace orvalen
