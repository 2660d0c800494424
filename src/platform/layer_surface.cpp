#include "platform/layer_surface.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "platform/layer_pointer.h"
#include "platform/layer_shell.h"
#include "platform/qt_geometry.h"
#include "platform/qt_wayland_native.h"

namespace orvalen {
namespace {

constexpr char Namespace[] = "orvalen";
// Neither takes room from others nor gives way to anybody's.
constexpr std::int32_t NoExclusiveZone = -1;

QScreen* ScreenWithArea(const std::optional<PixelRect>& area) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens)
        if (area && FromQRect(screen->geometry()) == *area) return screen;
    return QGuiApplication::primaryScreen();
}

}  // namespace

LayerSurface::LayerSurface(LayerShell& shell, QWidget& window, wayland::Layer layer, bool keyboard, Listener listener)
    : shell_(shell), window_(window), layer_(layer), keyboard_(keyboard), listener_(std::move(listener)) {
    shell_.Pointer().Track(*this);
}

LayerSurface::~LayerSurface() {
    shell_.Pointer().Forget(*this);
    DropRole();
}

void LayerSurface::Present(const PixelRect& place, const std::optional<PixelRect>& output) {
    QScreen* screen = ScreenWithArea(output);
    if (role_ == nullptr || screen != screen_) return MakeOn(screen, place);
    if (place != asked_) Send(place);
}

void LayerSurface::Hide() {
    DropRole();
    window_.hide();
}

// Qt makes the surface with the native window, and anew at a show after a
// hide; either way the role comes before Qt's first buffer.
void LayerSurface::MakeOn(QScreen* screen, const PixelRect& place) {
    if (role_ != nullptr) Hide();
    screen_ = screen;
    origin_ = FromQRect(screen->geometry()).TopLeft();
    window_.winId();
    if (QtWaylandSurfaceOf(*window_.windowHandle()) != nullptr) GiveRole(place);
    window_.show();
    if (role_ != nullptr && QtWaylandSurfaceOf(*window_.windowHandle()) == surface_) return;
    DropRole();
    GiveRole(place);
}

// Before Qt's first buffer: the compositor answers the role with the
// surface's size, which must be acknowledged before anything is drawn.
void LayerSurface::GiveRole(const PixelRect& place) {
    const WaylandLibrary& wayland = shell_.Wayland();
    surface_ = QtWaylandSurfaceOf(*window_.windowHandle());
    role_ = shell_.RequestOnQueue(shell_.Shell(), wayland::GetLayerSurface,
                                  {WireNewId(), WireObject(surface_), WireObject(QtWaylandOutputOf(*screen_)),
                                   WireUint(layer_), WireString(Namespace)},
                                  &wayland::LayerSurface, shell_.ShellVersion());
    static const wayland::LayerSurfaceListener listener{Configured, Closed};
    wayland.addListener(role_, Handlers(listener), this);
    wayland.Request(role_, wayland::SetAnchor, {WireUint(wayland::AnchorTop | wayland::AnchorLeft)});
    wayland.Request(role_, wayland::SetExclusiveZone, {WireInt(NoExclusiveZone)});
    const bool onDemand = keyboard_ && shell_.ShellVersion() >= wayland::KeyboardOnDemandSince;
    wayland.Request(role_, wayland::SetKeyboardInteractivity,
                    {WireUint(onDemand ? wayland::KeyboardOnDemand : wayland::NoKeyboard)});
    Size(place);
    Margins(place);
    asked_ = place;
    Confirm();
    shell_.Roundtrip();
}

void LayerSurface::DropRole() {
    const WaylandLibrary& wayland = shell_.Wayland();
    for (wl_proxy* answer : answers_) wayland.destroyProxy(answer);
    answers_.clear();
    confirmed_ = sent_;
    if (role_ == nullptr) return;
    wayland.Destroy(role_, wayland::DestroyLayerSurface);
    role_ = nullptr;
    shell_.Flush();
}

void LayerSurface::Send(const PixelRect& place) {
    if (place.width != asked_.width || place.height != asked_.height) Size(place);
    if (place.TopLeft() != asked_.TopLeft()) Margins(place);
    asked_ = place;
    Confirm();
}

void LayerSurface::Size(const PixelRect& place) const {
    shell_.Wayland().Request(
        role_, wayland::SetSize,
        {WireUint(static_cast<std::uint32_t>(place.width)), WireUint(static_cast<std::uint32_t>(place.height))});
}

void LayerSurface::Margins(const PixelRect& place) const {
    shell_.Wayland().Request(role_, wayland::SetMargin,
                             {WireInt(place.top - origin_.y), WireInt(0), WireInt(0), WireInt(place.left - origin_.x)});
}

// The change applies with a commit of the surface; the compositor's
// answer to the sync that follows says it has.
void LayerSurface::Confirm() {
    shell_.Wayland().Request(surface_, wayland::Commit, {});
    ++sent_;
    static const wayland::CallbackListener listener{Confirmed};
    answers_.push_back(shell_.Sync(listener, this));
}

void LayerSurface::Configured(void* data, wl_proxy* layer, std::uint32_t serial, std::uint32_t, std::uint32_t) {
    auto* self = static_cast<LayerSurface*>(data);
    self->shell_.Wayland().Request(layer, wayland::AckConfigure, {WireUint(serial)});
}

void LayerSurface::Closed(void* data, wl_proxy*) {
    auto* self = static_cast<LayerSurface*>(data);
    self->Hide();
    self->screen_ = nullptr;
    QMetaObject::invokeMethod(&self->window_, self->listener_.closed, Qt::QueuedConnection);
}

void LayerSurface::Confirmed(void* data, wl_proxy* callback, std::uint32_t) {
    auto* self = static_cast<LayerSurface*>(data);
    self->shell_.Wayland().destroyProxy(callback);
    self->answers_.pop_front();
    ++self->confirmed_;
    if (self->Moving()) return;
    self->standing_ = self->asked_.TopLeft();
    QMetaObject::invokeMethod(
        &self->window_, [stands = self->listener_.stands, at = self->standing_] { stands(at); }, Qt::QueuedConnection);
}

}  // namespace orvalen
