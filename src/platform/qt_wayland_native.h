#pragma once

// What Qt's Wayland platform holds natively: the connection, a window's
// surface and a screen's output. Null where Qt has none.

struct wl_display;
struct wl_proxy;
class QScreen;
class QWindow;

namespace orvalen {

wl_display* QtWaylandDisplay();
wl_proxy* QtWaylandSurfaceOf(QWindow& window);
wl_proxy* QtWaylandOutputOf(QScreen& screen);

}  // namespace orvalen
