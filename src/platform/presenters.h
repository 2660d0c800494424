#pragma once

// One back end per window path, chosen once from a table: how both windows
// stand and hear the pointer (WindowPresenter) and how the clock's face is
// drawn (FaceDrawing).
//
//   path      the clock            the dialog           the face drawn
//   X11       X11ClockPresenter    X11DialogPresenter   in the X server (ServerFace),
//                                                       through Qt where it refuses
//   Layer     LayerWindow          LayerPresenter       by the program into shared
//                                                       memory (LayerWindow)
//   Native    PlainPresenter       PlainPresenter       through Qt (PainterFace)
//   LeftToQt  PlainPresenter       PlainPresenter       through Qt (Qt's offscreen platform)

#include <memory>

#include "platform/face_drawing.h"
#include "platform/window_presenter.h"
#include "shell/session_choice.h"

namespace orvalen {

class LayerShell;
class PictureSet;

// The path the windows take, from the one chosen before Qt started: what
// Qt's platform turned out to be where Qt was left to choose, and a plain
// Wayland window where the compositor gave no layer shell after all.
WindowPath PathTaken(WindowPath chosen, const LayerShell* layerShell);

class Presenters final {
public:
    // On the layer path: the layer shell on Qt's connection, for the
    // dialog, and the one on a connection of its own, for the clock (the
    // clock is a window Qt draws, as the dialog, without it).
    Presenters(WindowPath path, LayerShell* layerShell, LayerShell* clockShell = nullptr)
        : path_(path), layerShell_(layerShell), clockShell_(clockShell) {}

    // The flags a window of the path is made with, before Qt makes it
    // native: frameless, and on the layer path a window no window manager
    // takes, since the program gives it its role itself.
    Qt::WindowFlags Flags() const;

    // The clock on the desktop, below every window on the layer path, and
    // the dialog over the windows there, taking the keyboard when clicked.
    std::unique_ptr<WindowPresenter> ForClock(QWidget& window, WindowEvents events) const;
    std::unique_ptr<WindowPresenter> ForDialog(QWidget& window, WindowEvents events) const;

    // By the window itself where it draws itself; in the X server where the
    // window shows on X11 at the pictures' density and the server takes
    // the pictures; through Qt everywhere else.
    std::unique_ptr<FaceDrawing> DrawingFor(QWidget& window, const PictureSet& pictures,
                                            WindowPresenter& presenter) const;

private:
    WindowPath path_;
    LayerShell* layerShell_;
    LayerShell* clockShell_;
};

}  // namespace orvalen
