#include "platform/plain_presenter.h"

#include <QWindow>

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

bool PlainPresenter::StartSystemMove() { return window_.windowHandle() && window_.windowHandle()->startSystemMove(); }

}  // namespace orvalen
