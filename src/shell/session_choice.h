#pragma once

// Which window system the clock asks for, and what it says when there is
// none. Decided before the toolkit starts, since it picks its platform then.

#include <functional>
#include <string>

namespace orvalen {

struct SessionFacts {
    bool platformChosen = false;  // QT_QPA_PLATFORM is set: the user's choice wins
    bool waylandSession = false;  // XDG_SESSION_TYPE is "wayland", or WAYLAND_DISPLAY is set
    bool displayNamed = false;    // DISPLAY is set
};

// Only an X11 window can stand at its own place and move itself, so a
// Wayland session that also offers an X server (XWayland) is better used
// through that server. xServerAnswers is asked only when it matters.
bool TakeX11Path(const SessionFacts& facts, const std::function<bool()>& xServerAnswers);

// The displays the environment names: DISPLAY and WAYLAND_DISPLAY.
struct DisplayNames {
    std::string x11;
    std::string wayland;
};

// What the program says when it cannot open the display it tried.
std::string NoDisplayMessage(const DisplayNames& names);

}  // namespace orvalen
