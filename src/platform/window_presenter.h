#pragma once

// How a window of the clock's stands on the desktop and where it hears the
// pointer, on one window path. Each path has its presenter, made from the
// path once (Presenters, presenters.h):
//   X11Presenter    an X11 window that the program places and the X server
//                   reports the window manager put elsewhere
//   LayerPresenter  a layer surface, which places itself on its output
//   PlainPresenter  a plain window that the compositor places
// The clock window and the dialog each have one.

#include <QMouseEvent>
#include <functional>
#include <optional>

#include "common/pixel_rect.h"
#include "shell/place_keeper.h"
#include "shell/pointer_routing.h"

namespace orvalen {

// What a window tells its owner: where the window system put it, and that
// the window system took it away.
struct WindowEvents {
    std::function<void(PlaceReport)> stands;
    std::function<void()> closed;
};

class WindowPresenter {
public:
    virtual ~WindowPresenter() = default;

    // Shows the window at the place: on the screen given, where a window
    // shows on one screen only.
    virtual void Show(const PixelRect& place, const std::optional<PixelRect>& screen) = 0;
    virtual void Hide() = 0;
    // Where an event's pointer is on the desktop, for a window that the
    // model has at place.
    virtual DesktopPoint PointerOf(const QMouseEvent& event, const PixelRect& place) const = 0;
    // Hands a held drag to the window system's own move; false where it
    // takes none.
    virtual bool StartSystemMove() = 0;
    // The window's first frame is on the screen: what the presenter needs
    // only later starts.
    virtual void FirstFrameShown() {}
};

}  // namespace orvalen
