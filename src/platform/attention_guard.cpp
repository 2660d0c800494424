/*
 * Watches the clock window's _NET_WM_STATE through Qt's native event filter and asks the window
 * manager to drop the demands-attention mark whenever it appears. ForWindow builds the guard,
 * installs it as a filter, and checks the present state once. After that, each property change on
 * the window rereads the state and, if the mark is there, sends a remove request to the root
 * window.
 */
#include "platform/attention_guard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <string_view>

#include "platform/malloc_owned.h"

namespace orvalen {
namespace {

std::uint32_t Atom(xcb_connection_t* connection, std::string_view name) {
    // Interns with only_if_exists set to 0, so the server makes the atom if it lacks one; a failed
    // request yields XCB_ATOM_NONE.
    const auto reply = OwnMalloced(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

constexpr std::uint32_t StateRemove = 0;
constexpr std::uint32_t FromApplication = 1;

}  // namespace

std::unique_ptr<AttentionGuard> AttentionGuard::ForWindow(QWidget& window) {
    // The offscreen platform offers the X11 interface too, without a server.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null for any other platform or when Qt offers no X11 interface. The winId() call below makes
    // the native window if it has none yet.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11) return nullptr;
    std::unique_ptr<AttentionGuard> guard(
        new AttentionGuard(x11->connection(), static_cast<std::uint32_t>(window.winId())));
    // The filter goes in before the present state is read, so a mark set between the two steps is
    // still heard.
    QCoreApplication::instance()->installNativeEventFilter(guard.get());
    if (guard->DemandsAttention()) guard->TakeBack();
    return guard;
}

AttentionGuard::AttentionGuard(xcb_connection_t* connection, std::uint32_t window)
    : connection_(connection), window_(window), root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root),
      state_(Atom(connection, "_NET_WM_STATE")), attention_(Atom(connection, "_NET_WM_STATE_DEMANDS_ATTENTION")) {}

AttentionGuard::~AttentionGuard() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
}

bool AttentionGuard::nativeEventFilter(const QByteArray&, void* message, qintptr*) {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit, which is set on events sent by another client, is masked off so those events
    // count too. Returning false lets Qt handle every event as usual.
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (property->window == window_ && property->atom == state_ && DemandsAttention()) TakeBack();
    return false;
}

bool AttentionGuard::DemandsAttention() const {
    const auto reply = OwnMalloced(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window_, state_, XCB_ATOM_ATOM, 0, 32), nullptr));
    if (!reply) return false;
    const auto* atoms = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, attention_) != atoms + count;
}

// Asked of the window manager, as a client changes its state once mapped.
void AttentionGuard::TakeBack() const {
    // data32[2], the optional second property, stays zero.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window_;
    request.type = state_;
    request.data.data32[0] = StateRemove;
    request.data.data32[1] = attention_;
    request.data.data32[3] = FromApplication;
    // Sent to the root with the substructure masks, as the EWMH asks for a state change, and
    // flushed so the request leaves now rather than when the connection is next flushed.
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
}

}  // namespace orvalen
