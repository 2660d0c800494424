#pragma once

// Which control of the main window a pointer event goes to, and where on
// it: the topmost visible element under the pointer, or the bare window;
// while a button is held, every move and the release go to the control that
// was pressed.

#include <optional>

#include "face/main_window_model.h"

namespace orvalen {

// The control that receives a pointer event; none means the bare window.
using PointerTarget = std::optional<Element>;

// The pointer on the desktop, in pixels and their fractions.
struct DesktopPoint {
    double x = 0;
    double y = 0;
};

// The pointer in twips relative to a control (to the client area for the
// bare window). It is worked out from the desktop position and the model's
// window position, not from a window-local position that lags a moving
// window, so a drag cannot jitter.
struct ControlPoint {
    PointerTarget target;
    float x = 0;
    float y = 0;
};

PointerTarget TargetAt(const MainWindowModel& window, DesktopPoint point);
ControlPoint PointIn(const MainWindowModel& window, PointerTarget target, DesktopPoint point);

class PointerCapture final {
public:
    // The control a press goes to: the one under the pointer, unless a
    // button is held already.
    PointerTarget Press(PointerTarget under);
    PointerTarget Move(PointerTarget under) const { return capturing_ ? pressed_ : under; }
    // The control a release goes to; the capture ends with the last button.
    PointerTarget Release(bool buttonsStillHeld);
    // A release makes a click only over the control that was pressed.
    bool IsClick(PointerTarget under) const { return !capturing_ && clickable_ && under == pressed_; }
    // The window system took the press over for its own move: no release
    // of it will come.
    void HandOver() { capturing_ = false; }
    // The window system took the pointer away: the press ends, and no
    // release that may still come makes it a click. The control pressed.
    PointerTarget Lose() {
        capturing_ = false;
        clickable_ = false;
        return pressed_;
    }
    bool Holding() const { return capturing_; }
    PointerTarget Pressed() const { return pressed_; }

private:
    PointerTarget pressed_;
    bool capturing_ = false;
    bool clickable_ = false;
};

}  // namespace orvalen
