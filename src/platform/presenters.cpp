/*
 * Maps the window path to the objects behind each window. PathTaken settles the path once, from
 * the choice and Qt's platform. For that path Presenters builds the clock's presenter, the
 * dialog's presenter and the clock face's drawing. DrawingFor takes the presenter's own drawing
 * first, then the X server's pictures on X11, and otherwise draws through Qt.
 */
#include "platform/presenters.h"

#include <QGuiApplication>

#include "platform/layer_presenter.h"
#include "platform/layer_window.h"
#include "platform/painter_face.h"
#include "platform/plain_presenter.h"
#include "platform/server_face.h"
#include "platform/x11_presenter.h"

namespace orvalen {

WindowPath PathTaken(WindowPath chosen, const LayerShell* layerShell) {
    // A layer choice without a layer shell becomes Native; any choice other than LeftToQt is kept
    // as it is.
    if (chosen == WindowPath::Layer) return layerShell ? WindowPath::Layer : WindowPath::Native;
    if (chosen != WindowPath::LeftToQt) return chosen;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) return WindowPath::X11;
    if (platform.startsWith(QLatin1String("wayland"))) return WindowPath::Native;
    // Any other platform, the offscreen one among them, stays LeftToQt.
    return WindowPath::LeftToQt;
}

Qt::WindowFlags Presenters::Flags() const {
    const Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    // Every path is a frameless top-level window; only the layer path adds the bypass hint.
    return path_ == WindowPath::Layer ? flags | Qt::BypassWindowManagerHint : flags;
}

std::unique_ptr<WindowPresenter> Presenters::ForClock(QWidget& window, WindowEvents events) const {
    switch (path_) {
        case WindowPath::X11: return std::make_unique<X11ClockPresenter>(window, std::move(events));
        case WindowPath::Layer:
            // With a clock shell the clock is a LayerWindow on that connection; without one it is
            // a LayerPresenter on Qt's connection at the bottom layer.
            if (clockShell_) {
                // Screen readers find a window by Qt's native window: the
                // clock's surface is its own, so Qt's is made, never shown.
                window.winId();
                return std::make_unique<LayerWindow>(*clockShell_, std::move(events));
            }
            return std::make_unique<LayerPresenter>(*layerShell_, window, wayland::BottomLayer, false,
                                                    std::move(events));
        case WindowPath::Native:
        // Native and LeftToQt fall through to the PlainPresenter after the switch.
        case WindowPath::LeftToQt: break;
    }
    return std::make_unique<PlainPresenter>(window);
}

// The dialog's place is the form's: where the window system puts it is not
// heard.
std::unique_ptr<WindowPresenter> Presenters::ForDialog(QWidget& window, WindowEvents events) const {
    switch (path_) {
        case WindowPath::X11: return std::make_unique<X11DialogPresenter>(window);
        case WindowPath::Layer:
            // The dialog hears only its closed event; the other three WindowEvents members are
            // passed empty.
            return std::make_unique<LayerPresenter>(*layerShell_, window, wayland::TopLayer, true,
                                                    WindowEvents{{}, std::move(events.closed), {}, {}});
        case WindowPath::Native:
        case WindowPath::LeftToQt: break;
    }
    return std::make_unique<PlainPresenter>(window);
}

std::unique_ptr<FaceDrawing> Presenters::DrawingFor(QWidget& window, const PictureSet& pictures,
                                                    WindowPresenter& presenter) const {
    if (std::unique_ptr<FaceDrawing> own = presenter.OwnDrawing(pictures)) return own;
    // ServerPictures can return null on X11, and then the face is painted through Qt, as on every
    // other path.
    if (path_ == WindowPath::X11)
        if (std::unique_ptr<ServerPictures> server = ServerPictures::ForWindow(pictures, window))
            return std::make_unique<ServerFace>(std::move(server));
    return std::make_unique<PainterFace>(pictures);
}

}  // namespace orvalen
