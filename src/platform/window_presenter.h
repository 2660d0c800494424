#pragma once

// How a window of the clock's stands on the desktop and where it hears the
// pointer, on one window path. Each path has its presenter, made from the
// path once (Presenters, presenters.h):
//   X11Presenter    an X11 window that the program places and the X server
//                   reports the window manager put elsewhere
//   LayerWindow     the clock as a layer surface the program draws itself,
//                   on a Wayland connection of its own
//   LayerPresenter  a window Qt draws as a layer surface (the dialog)
//   PlainPresenter  a plain window that the compositor places
// The clock window and the dialog each have one.

#include <QMouseEvent>
#include <functional>
#include <memory>
#include <optional>

#include "common/pixel_rect.h"
#include "platform/face_drawing.h"
#include "shell/place_keeper.h"
#include "shell/pointer_routing.h"

namespace orvalen {

class PictureSet;

// The pointer on a window that hears it itself rather than through Qt, on
// the desktop; held: whether a button is held after the event.
struct HeardPointer {
    std::function<void(DesktopPoint)> pressed;
    std::function<void(DesktopPoint, bool held)> moved;
    std::function<void(DesktopPoint, bool held)> released;
    std::function<void(DesktopPoint)> doubleClicked;
};

// What a window tells its owner: where the window system put it, that the
// window system took it away, that the scale it shows at may have changed,
// and the pointer where Qt does not hear it.
struct WindowEvents {
    std::function<void(PlaceReport)> stands;
    std::function<void()> closed;
    std::function<void()> rescaled;
    HeardPointer pointer;
};

class WindowPresenter {
public:
    virtual ~WindowPresenter() = default;

    // Shows the window at the place: on the screen given, where a window
    // shows on one screen only.
    virtual void Show(const PixelRect& place, const std::optional<PixelRect>& screen) = 0;
    virtual void Hide() = 0;
    virtual bool Shown() const = 0;
    // Where an event's pointer is on the desktop, for a window that the
    // model has at place.
    virtual DesktopPoint PointerOf(const QMouseEvent& event, const PixelRect& place) const = 0;
    // Hands a held drag to the window system's own move; false where it
    // takes none.
    virtual bool StartSystemMove() = 0;
    // The density of pictures the window shows sharp now (face/pictures.h).
    virtual int Density() const = 0;
    // A screen's scale changed: a window Qt does not follow to it is made
    // anew.
    virtual void ScreensRescaled() {}
    // Whether Qt may drop a move of the pointer that was a real step: on a
    // layer surface a drag's steps can leave the surface-local position
    // where it was, and Qt drops a move to the same place.
    virtual bool MovesMayBeLost() const { return false; }
    // The face's drawing where the window draws itself; none where Qt or
    // the X server draws it.
    virtual std::unique_ptr<FaceDrawing> OwnDrawing(const PictureSet&) { return nullptr; }
    // The window's first frame is on the screen: what the presenter needs
    // only later starts.
    virtual void FirstFrameShown() {}
};

}  // namespace orvalen
