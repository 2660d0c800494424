#pragma once

// Where the main window stands is the window system's to say. The model
// takes every place the window system reports, so that hit-testing, the
// next drag, the dialog's place and the save all use where the clock really
// is; and a window manager that ignores the program's own moves gets the
// drags to move itself.

#include <optional>

#include "common/drag_values.h"
#include "common/pixel_rect.h"
#include "face/main_window_model.h"
#include "shell/ports.h"
#include "shell/session_choice.h"

namespace orvalen {

// Where the window system says the main window's client area stands.
struct PlaceReport {
    PixelPoint where;
    // The window system's first word right after it first showed the
    // window: where it placed it. Some window managers put a frameless
    // window where its frame would have been.
    bool firstPlacement = false;
    // The program's last move, which the window system left without the
    // answer a window manager owes even for a move it refuses: the place
    // was asked of the server a moment later.
    std::optional<PixelRect> unansweredMove;
};

class PlaceKeeper final {
public:
    // The windows go the path, as the platform made them.
    explicit PlaceKeeper(WindowPath path = WindowPath::LeftToQt) : compositorPlaces_(CompositorPlacesWindows(path)) {}

    // Takes the report into the model. The model keeps the place it asked
    // for, so that it is asked for once more, only the first time the first
    // placement is off it; after that the window system's word stands, and
    // a refused place is not asked for again.
    void Report(MainWindowModel& window, PlaceReport report, const Screens& screens);

    // Whether a drag goes to the window system's own move: where the
    // compositor places every window, or once the window manager has
    // ignored one of the program's own moves without a word.
    bool WindowSystemMoves() const { return compositorPlaces_ || ignoresMoves_; }

    // At a drag's first move, not at the press: a click or a tap, which
    // moves nothing, stays the program's, and so does a double-click. The
    // same for both windows. True when the window system took the drag,
    // which is then over for the program.
    bool HandDragOver(WindowSystem& windows, WindowRole window, DragValues& drag) const;

private:
    std::optional<PixelPoint> standing_;
    bool askedAgain_ = false;
    bool ignoresMoves_ = false;
    bool compositorPlaces_;
};

// The window left where it stood although the program asked for a place
// that lies wholly inside a screen's usable area: no edge or panel kept it
// from going there.
bool MoveIgnored(const PixelRect& asked, PixelPoint stood, PixelPoint reported, const Screens& screens);

// The design place, as a start without a saved place has it: moved just
// enough to lie wholly on the usable area of the screen that shows most of
// it, since on a small or highly scaled screen the design place would put
// the time off it.
void PlaceAtDesign(MainWindowModel& window, const Screens& screens);

// A clock that no screen shows (its screen has gone, the resolution was
// lowered) could be neither moved nor ended by a double-click: it goes to
// its design place, as a start puts it.
void BringBackIfLost(MainWindowModel& window, const Screens& screens);

}  // namespace orvalen
