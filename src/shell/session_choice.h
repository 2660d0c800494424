#pragma once

// Which window system the clock asks for, and what it says when there is
// none. Decided before the toolkit starts, since it picks its platform then.
// Only the Qt platform asks it: Windows has one window system.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalen {

// How the clock's windows are made:
//   LeftToQt  whatever the toolkit picks (an X11 session, or the user set QT_QPA_PLATFORM)
//   X11       an X11 window, through the Wayland session's X server where there is one
//   Layer     a Wayland layer surface that stands at its own place and moves itself
//   Native    a plain Wayland window, which the compositor places
enum class WindowPath : std::uint8_t { LeftToQt, X11, Layer, Native };

struct SessionFacts {
    std::string windowChosen;     // ORVALEN_WINDOW: x11, layer or wayland
    bool platformChosen = false;  // QT_QPA_PLATFORM is set: the user's choice wins
    bool waylandSession = false;  // XDG_SESSION_TYPE is "wayland", or WAYLAND_DISPLAY is set
    bool displayNamed = false;    // DISPLAY is set
};

// Whether the window system places the clock's windows itself, so that a
// drag goes to its own move and the program never learns where a window
// stands: only a plain Wayland window.
constexpr bool CompositorPlacesWindows(WindowPath path) { return path == WindowPath::Native; }

// What is asked only when it matters: whether the X server answers, and the
// names of the globals the Wayland compositor offers (none when it does not
// answer).
struct SessionQuestions {
    std::function<bool()> xServerAnswers;
    std::function<std::vector<std::string>()> waylandGlobals;
};

struct SessionChoice {
    WindowPath path = WindowPath::LeftToQt;
    // A word for standard error when the user's choice could not be followed.
    std::string warning;
};

// Only an X11 window or a layer surface can stand at its own place and move
// itself. A compositor known to honour an X11 window's own place and moves
// (mutter, KWin) keeps the X11 path where its X server answers, which keeps
// its window list and its close too. Any other compositor with the layer
// shell (sway and the other wlroots ones, KWin without an X server) gets a
// layer surface. Without either, the compositor places a plain Wayland
// window, even where an X server answers: one that ignores an X11 window's
// moves (weston) or forces its size (cage) would strand it. Only where no
// compositor answers at all is an answering X server taken. Each question
// is asked only when the answer matters.
SessionChoice ChooseWindowPath(const SessionFacts& facts, const SessionQuestions& ask);

// The displays the environment names: DISPLAY and WAYLAND_DISPLAY.
struct DisplayNames {
    std::string x11;
    std::string wayland;
};

// What the program says when it cannot open the display it tried.
std::string NoDisplayMessage(const DisplayNames& names);

}  // namespace orvalen
