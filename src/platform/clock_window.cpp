#include "platform/clock_window.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "common/words.h"
#include "platform/attention_guard.h"
#include "platform/layer_pointer.h"
#include "platform/layer_shell.h"
#include "platform/layer_surface.h"
#include "platform/painter_canvas.h"
#include "platform/picture_set.h"
#include "platform/place_watch.h"
#include "platform/qt_geometry.h"
#include "platform/server_pictures.h"
#include "platform/system_move.h"

namespace orvalen {
namespace {

QString Words(std::string_view words) { return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size())); }

// A top-level widget is a mere "filler" to assistive technology; the clock
// is a window of its own, which screen readers present by its title, with
// the two things a user does with it. They run from the event loop: the
// save ends the program, and the caller's answer must go first.
class ClockAccessible final : public QAccessibleWidget {
public:
    explicit ClockAccessible(ClockWindow* clock) : QAccessibleWidget(clock, QAccessible::Window) {}

    QStringList actionNames() const override { return {Words(OpenSettingsAction), Words(SaveAndCloseAction)}; }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == Words(OpenSettingsAction)) return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
        return {};
    }
    void doAction(const QString& action) override {
        auto* clock = static_cast<ClockWindow*>(widget());
        if (action == Words(OpenSettingsAction))
            QMetaObject::invokeMethod(
                clock, [clock] { clock->OpenSettings(); }, Qt::QueuedConnection);
        else if (action == Words(SaveAndCloseAction))
            QMetaObject::invokeMethod(
                clock, [clock] { clock->SaveAndClose(); }, Qt::QueuedConnection);
    }
};

QAccessibleInterface* ClockAsWindow(const QString&, QObject* object) {
    auto* clock = dynamic_cast<ClockWindow*>(object);
    return clock ? new ClockAccessible(clock) : nullptr;
}

KeyPress PressOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const Key key = event.key() == Qt::Key_Menu ? Key::Menu : event.key() == Qt::Key_F10 ? Key::F10 : Key::Other;
    return {key, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier)};
}

}  // namespace

ClockWindow::ClockWindow(ClockApp& app, const PictureSet& pictures, LayerShell* layerShell)
    : QWidget(nullptr, FramelessWindowFlags(layerShell)), app_(app), model_(app.ClockModel()), pictures_(pictures),
      layerShell_(layerShell), frame_(model_.elements) {
    // A clock started at login must not take the user's typing; a click
    // still gives it the keyboard, so that the window manager's keys reach
    // it. Qt reads this as it makes the native window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    server_ = ServerPictures::ForWindow(pictures, *this);
    attentionGuard_ = AttentionGuard::ForWindow(*this);
    placeWatch_ = PlaceWatch::ForWindow(*this, [this](QPoint place, bool first, std::optional<QRect> unanswered) {
        Reported({{place.x(), place.y()}, first, unanswered ? std::optional(FromQRect(*unanswered)) : std::nullopt});
    });
    if (layerShell_)
        layer_ = std::make_unique<LayerSurface>(*layerShell_, *this, wayland::BottomLayer, false,
                                                LayerSurface::Listener{[this](PixelPoint place) {
                                                                           Reported({place, false, std::nullopt});
                                                                       },
                                                                       [this] { app_.ScreensChanged(); }});
    // A window's title is its accessible name. Setting the name as well
    // would bring up the screen reader bridge here, before the window is
    // asked for, where its bus round trips delay the first frame.
    setWindowTitle(QString::fromUtf8(ProgramTitle));
    QAccessible::installActivationObserver(this);
    [[maybe_unused]] static const bool seenAsWindow = (QAccessible::installFactory(ClockAsWindow), true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Drawn by the server from its own pixmaps; Qt's buffer would only be
    // one more copy.
    if (server_) setAttribute(Qt::WA_PaintOnScreen);
    setMouseTracking(true);
}

ClockWindow::~ClockWindow() { QAccessible::removeActivationObserver(this); }

QPaintEngine* ClockWindow::paintEngine() const { return server_ ? nullptr : QWidget::paintEngine(); }

void ClockWindow::Present() {
    QRegion changed;
    for (const PixelRect& rect : frame_.Take(model_.elements)) changed += ToQRect(rect);
    const PixelRect place = model_.Place();
    const bool showing = model_.Visible && !place.IsEmpty();
    if (showing) Ask(place);
    if (layer_ && showing) layer_->Present(place, app_.ClockOutput());
    else if (layer_ && isVisible()) layer_->Hide();
    else if (showing != isVisible()) setVisible(showing);
    Describe();
    if (changed.isEmpty()) return;
    // The server draws at once, without the detour of a paint event, into a
    // window it shows (the first expose draws all of it); a buffer of Qt's is
    // painted when the event loop next runs, however many changes come before.
    if (!server_) update(changed);
    else if (windowHandle() && windowHandle()->isExposed()) DrawInServer(changed);
}

// The place and the size are asked for together: a resize of Qt's own
// carries the place Qt heard of last, which can be where a window manager
// had the window for a moment while it put up its frame. The size is fixed,
// minimum and maximum alike, so that tiling window managers float the
// window and none resizes it.
void ClockWindow::Ask(const PixelRect& place) {
    const std::optional<PlaceRequest::Change> change = request_.Ask(place);
    if (!change) return;
    const QRect rect = ToQRect(place);
    if (QWindow* window = windowHandle()) window->setGeometry(rect);
    setFixedSize(rect.size());
    move(rect.topLeft());
    if (placeWatch_ && change->moves) placeWatch_->Asked(rect);
}

void ClockWindow::Reported(PlaceReport report) {
    request_.Heard(report.where);
    app_.WindowStandsAt(report);
}

bool ClockWindow::StartSystemMove() { return windowHandle() && windowHandle()->startSystemMove(); }

void ClockWindow::accessibilityActiveChanged(bool active) {
    if (active) Describe();
}

// Only while assistive technology listens: nothing per tick for anyone
// else, and the words only when they change.
void ClockWindow::Describe() {
    if (!QAccessible::isActive()) return;
    if (const auto words = app_.NewFaceWords()) setAccessibleDescription(QString::fromStdString(*words));
}

void ClockWindow::DrawInServer(const QRegion& dirty) {
    for (const QRect& rect : dirty) frame_.Compose(*server_, FromQRect(rect));
    server_->Flush();
}

void ClockWindow::paintEvent(QPaintEvent* event) {
    if (server_) {
        DrawInServer(event->region());
    } else {
        PainterCanvas canvas(*this, pictures_);
        frame_.Compose(canvas, FromQRect(event->rect()));
    }
    QueueRemainingPictures();
}

// The pictures the first frame did not need, once that frame is on the
// screen (a paint before the window is exposed does not reach it), so that
// no later tick waits for a decode.
void ClockWindow::QueueRemainingPictures() {
    if (restQueued_ || !windowHandle() || !windowHandle()->isExposed()) return;
    restQueued_ = true;
    const auto load = [this] {
        for (PictureId id = 0; id < PictureCount; ++id) {
            if (id == picture::DialogBackground) continue;
            if (server_) server_->Pixmap(id);
            else pictures_[id];
        }
    };
    QMetaObject::invokeMethod(this, load, Qt::QueuedConnection);
}

// On X11 the global position, which stays right while the window moves
// under the pointer. Where the compositor places windows the model's window
// never moves, and the global position is only a guess of Qt's. On the layer
// path, where the layer's own pointer says.
DesktopPoint ClockWindow::PointerOf(const QMouseEvent& event) const {
    if (const auto pointer = LayerPointerOnDesktop(layerShell_)) return *pointer;
    const QPointF global = CompositorPlacesWindows() ? event.position() + ToQRect(model_.Place()).topLeft()
                                                     : event.globalPosition();
    return {global.x(), global.y()};
}

void ClockWindow::mousePressEvent(QMouseEvent* event) { app_.PointerPressed(PointerOf(*event)); }

void ClockWindow::mouseMoveEvent(QMouseEvent* event) {
    app_.PointerMoved(PointerOf(*event), event->buttons() != Qt::NoButton);
}

void ClockWindow::mouseReleaseEvent(QMouseEvent* event) {
    app_.PointerReleased(PointerOf(*event), event->buttons() != Qt::NoButton);
}

void ClockWindow::mouseDoubleClickEvent(QMouseEvent* event) { app_.PointerDoubleClicked(PointerOf(*event)); }

void ClockWindow::keyPressEvent(QKeyEvent* event) {
    if (!app_.KeyPressed(PressOf(*event))) QWidget::keyPressEvent(event);
}

void ClockWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    app_.ClosedByWindowSystem();
}

}  // namespace orvalen
