#pragma once

// Where the pointer is on the desktop, for a window that stands at its own
// place but hears the pointer only relative to itself (a layer surface).
// While a button is held, compositors differ: some (sway) go on giving
// positions relative to where the surface stood at the press, others (KWin)
// relative to where it stands now. Each rule on the other compositor sends
// a drag astray, by as far as the surface has moved. Which one a compositor
// follows shows once the surface has moved under a held button: measured
// against the pointer's own relative motion, the surface-local position
// either ignored the move or took it off. Only the Qt platform's layer
// path asks it: a window on Windows or X11 hears the pointer on the desktop.

#include <cstdint>

#include "common/pixel_rect.h"
#include "shell/pointer_routing.h"

namespace orvalen {

// A position or a motion relative to a surface, in pixels and their fractions.
struct SurfacePoint {
    double x = 0;
    double y = 0;
};

// What happened between two frames of a held pointer, both heard while no
// move of the surface's was on its way.
struct HeldMotion {
    SurfacePoint localChange;     // of the surface-local position
    SurfacePoint relativeMotion;  // the pointer's own motion
    PixelPoint surfaceMoved;      // how far the surface moved
    // Whether every frame between them that moved the pointer told its
    // relative motion too. Absolute pointers (a tablet, a virtual machine's
    // pointer, remote desktops, KWin's own nested or fake pointers) tell
    // none, and then the relative motion says nothing of the pointer's.
    bool motionKnown = true;
};

class HeldPointer final {
public:
    enum class Origin : std::uint8_t { Unknown, WherePressed, WhereStandsNow };

    // Learns the compositor's rule from held motions. A motion that fits
    // neither rule, or both, or whose pointer motion is not known, teaches
    // nothing. The verdicts weigh differently: a compositor that follows the
    // press place can never show the local position taking the surface's
    // move off, so one such motion settles "where it stands now" for good,
    // over anything learnt before; but a compositor that follows where the
    // surface stands now shows the press place's rule once in a while, when
    // it had not yet applied a move it had confirmed (KWin), so that rule
    // takes two motions that agree, and none against.
    void Learn(const HeldMotion& motion);

    // The pointer on the desktop: its surface-local position from where the
    // surface stood at the press, or stands now. Until the rule is known,
    // from where it stands now: right wherever the surface has not moved
    // under a held button, and under KWin, whose pointers often tell no
    // relative motion to learn from.
    DesktopPoint OnDesktop(SurfacePoint local, bool held, PixelPoint pressedAt, PixelPoint standsAt) const;

    Origin Rule() const;

private:
    int pressVerdicts_ = 0;
    bool standsNow_ = false;
};

}  // namespace orvalen
