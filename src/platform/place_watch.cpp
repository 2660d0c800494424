#include "platform/place_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <xcb/xcb.h>

#include "common/malloc_owned.h"

namespace orvalen {
namespace {

// The screen's pixels scaled by its pixel ratio about its top-left corner,
// which Qt keeps in place.
QPoint FromServerPixels(QPoint server, const QScreen* screen) {
    if (!screen || screen->devicePixelRatio() == 1) return server;
    const QPoint origin = screen->geometry().topLeft();
    return origin + (server - origin) / screen->devicePixelRatio();
}

}  // namespace

std::unique_ptr<PlaceWatch> PlaceWatch::ForWindow(QWidget& window, Report report) {
    // The offscreen platform offers the X11 interface too, without a server.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11) return nullptr;
    std::unique_ptr<PlaceWatch> watch(
        new PlaceWatch(window, x11->connection(), static_cast<std::uint32_t>(window.winId()), std::move(report)));
    QCoreApplication::instance()->installNativeEventFilter(watch.get());
    return watch;
}

PlaceWatch::PlaceWatch(QWidget& window, xcb_connection_t* connection, std::uint32_t id, Report report)
    : window_(window),
      connection_(connection),
      id_(id),
      root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root),
      report_(std::move(report)) {
    answerWait_.setSingleShot(true);
    answerWait_.setInterval(AnswerWaitMs);
    QObject::connect(&answerWait_, &QTimer::timeout, &window, [this] { ReportPlace(true); });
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
        case XCB_EXPOSE:
            if (reinterpret_cast<const xcb_expose_event_t*>(event)->window == id_) exposed_ = true;
            break;
        case XCB_CONFIGURE_NOTIFY:
            if (reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window != id_) break;
            answerWait_.stop();
            queuedFirst_ = queuedFirst_ || !exposed_;
            if (!queued_)
                QMetaObject::invokeMethod(
                    &window_, [this] { ReportPlace(false); }, Qt::QueuedConnection);
            queued_ = true;
            break;
        default:
            break;
    }
    return false;
}

// The server's word on where the window stands now, whatever the event
// said: a window manager's own answer carries the place, the server's
// answer to a reparented window only its place in its frame.
void PlaceWatch::ReportPlace(bool unanswered) {
    const bool first = queuedFirst_ && !unanswered;
    queued_ = queuedFirst_ = false;
    const auto reply = OwnMalloced(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, id_, root_, 0, 0), nullptr));
    if (reply) report_(FromServerPixels({reply->dst_x, reply->dst_y}, window_.screen()), first, unanswered);
}

}  // namespace orvalen
