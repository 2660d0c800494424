/*
 * Presents a plain Qt window. Show sizes and moves the window only when request_.Ask returns true
 * for the place, then shows it if hidden. ScreensRescaled remakes the native window when its pixel
 * ratio lags the screen's, and clears the request so the place is asked of the new window.
 */
#include "platform/plain_presenter.h"

#include <QScreen>
#include <QWindow>

#include "face/pictures.h"

#include "platform/qt_geometry.h"

namespace orvalen {

void PlainPresenter::Show(const PixelRect& place, const std::optional<PixelRect>&) {
    if (request_.Ask(place)) {
        window_.setFixedSize(place.width, place.height);
        window_.move(place.left, place.top);
    }
    if (!window_.isVisible()) window_.show();
}

void PlainPresenter::Hide() { window_.hide(); }

DesktopPoint PlainPresenter::PointerOf(const QMouseEvent& event, const PixelRect& place) const {
    return {event.position().x() + place.left, event.position().y() + place.top};
}

int PlainPresenter::Density() const {
    const QScreen* screen = window_.screen();
    return DensityFor(screen ? screen->devicePixelRatio() : window_.devicePixelRatio());
}

void PlainPresenter::ScreensRescaled() {
    QWindow* handle = window_.windowHandle();
    const QScreen* screen = window_.screen();
    // Nothing is remade unless the window shows and its handle's pixel ratio differs from its
    // screen's, for example 1 against 2, so a signal that changed no scale leaves the window
    // alone.
    if (!handle || !screen || !window_.isVisible() || handle->devicePixelRatio() == screen->devicePixelRatio()) return;
    window_.hide();
    handle->destroy();
    // The remade native window has not been given the place asked of the destroyed one, so the
    // request is forgotten before it shows.
    request_.Forget();
    window_.show();
}

bool PlainPresenter::StartSystemMove() { return window_.windowHandle() && window_.windowHandle()->startSystemMove(); }

}  // namespace orvalen
