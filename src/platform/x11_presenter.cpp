/*
 * Presenters for X11 windows. The shared base reads the pointer at its global position, takes its
 * density from Qt's pixel ratio and hands drags to QWindow's system move. The clock presenter asks
 * Qt for a place only when its PlaceRequest reports a change. Its PlaceWatch's reports of where
 * the window manager put the window go first to that request, then to the owner. The dialog
 * presenter moves its window on every show.
 */
#include "platform/x11_presenter.h"

#include <QWindow>

#include "face/pictures.h"
#include "platform/attention_guard.h"
#include "platform/place_watch.h"
#include "platform/qt_geometry.h"

namespace orvalen {

void X11Presenter::Hide() { window_.hide(); }

DesktopPoint X11Presenter::PointerOf(const QMouseEvent& event, const PixelRect&) const {
    return {event.globalPosition().x(), event.globalPosition().y()};
}

int X11Presenter::Density() const { return DensityFor(window_.devicePixelRatio()); }

// Before the widget has its native window, windowHandle is null, and no move is started.
bool X11Presenter::StartSystemMove() { return window_.windowHandle() && window_.windowHandle()->startSystemMove(); }

X11ClockPresenter::X11ClockPresenter(QWidget& window, WindowEvents events) : X11Presenter(window) {
    // The report updates request_ first, so the next Ask compares the model against where the
    // window really stands. It then reaches the owner through the stands handler moved in here.
    watch_ = PlaceWatch::ForWindow(window_, request_, [this, stands = std::move(events.stands)](PlaceReport report) {
        request_.Heard(report.where);
        stands(report);
    });
}

// A mark the window manager set as the window showed is taken back now.
void X11ClockPresenter::FirstFrameShown() { guard_ = AttentionGuard::ForWindow(window_); }

X11ClockPresenter::~X11ClockPresenter() = default;

void X11ClockPresenter::ScreensRescaled() {
    if (window_.devicePixelRatio() != ratio_) request_.Forget();
}

void X11ClockPresenter::Show(const PixelRect& place, const std::optional<PixelRect>&) {
    // Recorded before asking, so ScreensRescaled compares against the ratio the place was asked
    // at.
    ratio_ = window_.devicePixelRatio();
    if (const std::optional<PlaceRequest::Change> change = request_.Ask(place)) {
        AskQtFor(window_, place);
        // The watch is told only of asks that move the window, and only when ForWindow gave a
        // watch.
        if (watch_ && change->moves) watch_->Asked();
    }
    if (!window_.isVisible()) window_.show();
}

void X11DialogPresenter::Show(const PixelRect& place, const std::optional<PixelRect>&) {
    window_.move(place.left, place.top);
    if (!window_.isVisible()) window_.show();
}

}  // namespace orvalen
