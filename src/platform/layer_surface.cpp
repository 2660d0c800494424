#include "platform/layer_surface.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "platform/qt_geometry.h"
#include "platform/qt_wayland_native.h"

namespace orvalen {
namespace {

QScreen* ScreenWithArea(const std::optional<PixelRect>& area) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens)
        if (area && FromQRect(screen->geometry()) == *area) return screen;
    return QGuiApplication::primaryScreen();
}

}  // namespace

// Taken by the compositor, the window is hidden at once and made anew when
// the owner next presents it.
LayerSurface::LayerSurface(LayerShell& shell, QWidget& window, wayland::Layer layer, bool keyboard,
                           LayerRole::Listener listener)
    : window_(window),
      role_(shell, window, layer, keyboard, {std::move(listener.stands), [this, closed = std::move(listener.closed)] {
                                                 window_.hide();
                                                 screen_ = nullptr;
                                                 if (closed) closed();
                                             }}) {}

void LayerSurface::Present(const PixelRect& place, const std::optional<PixelRect>& output) {
    QScreen* screen = ScreenWithArea(output);
    if (!role_.Given() || screen != screen_) return MakeOn(screen, place);
    role_.Ask(place);
}

void LayerSurface::Hide() {
    role_.Drop();
    window_.hide();
}

// Qt makes the surface with the native window, and anew at a show after a
// hide; either way the role comes before Qt's first buffer.
void LayerSurface::MakeOn(QScreen* screen, const PixelRect& place) {
    if (role_.Given()) Hide();
    screen_ = screen;
    window_.winId();
    if (QtWaylandSurfaceOf(*window_.windowHandle()) != nullptr) GiveRole(place);
    window_.show();
    if (role_.Given() && QtWaylandSurfaceOf(*window_.windowHandle()) == role_.Surface()) return;
    GiveRole(place);
}

void LayerSurface::GiveRole(const PixelRect& place) {
    role_.Give(QtWaylandSurfaceOf(*window_.windowHandle()), QtWaylandOutputOf(*screen_),
               FromQRect(screen_->geometry()).TopLeft(), place);
}

}  // namespace orvalen
