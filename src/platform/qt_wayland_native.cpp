// The one file that reads Qt's private platform interface (Qt6::GuiPrivate):
// checked with Qt 6.4.2, whose Wayland platform names its connection
// "wl_display", a window's surface "surface" and a screen's output "output".

#include "platform/qt_wayland_native.h"

#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace orvalen {
namespace {

QPlatformNativeInterface* Native() { return QGuiApplication::platformNativeInterface(); }

}  // namespace

wl_display* QtWaylandDisplay() {
    QPlatformNativeInterface* native = Native();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

wl_proxy* QtWaylandSurfaceOf(QWindow& window) {
    QPlatformNativeInterface* native = Native();
    return native ? static_cast<wl_proxy*>(native->nativeResourceForWindow("surface", &window)) : nullptr;
}

wl_proxy* QtWaylandOutputOf(QScreen& screen) {
    QPlatformNativeInterface* native = Native();
    return native ? static_cast<wl_proxy*>(native->nativeResourceForScreen("output", &screen)) : nullptr;
}

}  // namespace orvalen
