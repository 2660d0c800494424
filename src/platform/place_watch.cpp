#include "platform/place_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <xcb/xcb.h>

#include <string_view>
#include <utility>

#include "platform/malloc_owned.h"
#include "shell/scaled_desktop.h"

namespace orvalen {
namespace {

// The screen's pixels scaled by its pixel ratio about its top-left corner,
// which Qt keeps in place.
QPoint FromServerPixels(QPoint server, const QScreen* screen) {
    if (!screen) return server;
    const QPoint origin = screen->geometry().topLeft();
    const PixelPoint place =
        FromScreenPixels({server.x(), server.y()}, {origin.x(), origin.y()}, screen->devicePixelRatio());
    return {place.x, place.y};
}

}  // namespace

// Without a window manager only the program, or another one, moves the
// window: nothing places it as it shows.
bool PlaceWatch::WindowManagerRuns() const {
    static constexpr std::string_view name = "_NET_SUPPORTING_WM_CHECK";
    const auto atom = OwnMalloced(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 1, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE) return false;
    const auto property = OwnMalloced(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    return property && xcb_get_property_value_length(property.get()) > 0;
}

std::unique_ptr<PlaceWatch> PlaceWatch::ForWindow(QWidget& window, const PlaceRequest& request, Report report) {
    // The offscreen platform offers the X11 interface too, without a server.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11) return nullptr;
    std::unique_ptr<PlaceWatch> watch(new PlaceWatch(
        window, x11->connection(), static_cast<std::uint32_t>(window.winId()), request, std::move(report)));
    QCoreApplication::instance()->installNativeEventFilter(watch.get());
    return watch;
}

PlaceWatch::PlaceWatch(QWidget& window, xcb_connection_t* connection, std::uint32_t id, const PlaceRequest& request,
                       Report report)
    : window_(window), connection_(connection), id_(id),
      root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root), request_(request),
      report_(std::move(report)) {
    answerWait_.setSingleShot(true);
    answerWait_.setInterval(AnswerWaitMs);
    QObject::connect(&answerWait_, &QTimer::timeout, &window, [this] { Unanswered(); });
}

// The first move that waits for its answer starts the wait; the moves of a
// drag that follow it do not put it off.
void PlaceWatch::Asked() {
    if (!answerWait_.isActive()) answerWait_.start();
}

PlaceWatch::~PlaceWatch() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
}

bool PlaceWatch::nativeEventFilter(const QByteArray&, void* message, qintptr*) {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
        case XCB_MAP_NOTIFY:
            if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == id_ && !placing_) {
                placing_.emplace();
                placing_->start();
            }
            break;
        case XCB_REPARENT_NOTIFY: {
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (reparent->window == id_) framed_ = reparent->parent != root_;
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            // In a frame, the server tells only the place in the frame, and
            // while the window manager puts a new frame up, that place and
            // the frame's are not yet the window's: its own answer is.
            const bool fromWindowManager = (event->response_type & 0x80) != 0;
            if (configure->window != id_ || (framed_ && !fromWindowManager)) break;
            const QPoint place = FromServerPixels({configure->x, configure->y}, window_.screen());
            // The server's own word answers a move only where it took the
            // window: a window manager that resizes the window and ignores
            // its moves sends no other.
            const std::optional<PixelRect>& asked = request_.LastAsked();
            if (fromWindowManager || (asked && place == QPoint(asked->left, asked->top))) answerWait_.stop();
            Answered(place);
            break;
        }
        default: break;
    }
    return false;
}

// Answers that come together are told once, after the last of them.
void PlaceWatch::Answered(QPoint place) {
    answer_ = place;
    if (placing_ && !placed_) {
        placed_ = true;
        answerFirst_ = placing_->elapsed() < AnswerWaitMs && WindowManagerRuns();
    }
    if (answerQueued_) return;
    answerQueued_ = true;
    QMetaObject::invokeMethod(
        &window_,
        [this] {
            answerQueued_ = false;
            report_({{answer_.x(), answer_.y()}, std::exchange(answerFirst_, false), std::nullopt});
        },
        Qt::QueuedConnection);
}

// No answer came: the server tells where the window stands.
void PlaceWatch::Unanswered() {
    const auto reply = OwnMalloced(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, id_, root_, 0, 0), nullptr));
    if (!reply) return;
    const QPoint place = FromServerPixels({reply->dst_x, reply->dst_y}, window_.screen());
    report_({{place.x(), place.y()}, false, request_.LastAsked()});
}

}  // namespace orvalen
