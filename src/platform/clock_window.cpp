#include "platform/clock_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "common/words.h"
#include "platform/picture_set.h"
#include "platform/qt_geometry.h"
#include "platform/server_pictures.h"
#include "platform/system_move.h"

namespace orvalen {
namespace {

class PainterCanvas final {
public:
    PainterCanvas(QWidget& window, const PictureSet& pictures) : painter_(&window), pictures_(pictures) {}
    void Fill(QRect rect) { painter_.fillRect(rect, Qt::white); }
    // The painter is clipped to the paint event's region already.
    void Draw(PictureId id, QPoint at, QRect) { painter_.drawPixmap(at, pictures_[id]); }

private:
    QPainter painter_;
    const PictureSet& pictures_;
};

}  // namespace

ClockWindow::ClockWindow(HandlerRunner& runner, Form1& form, const DragValues& drag, const PictureSet& pictures)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), runner_(runner), form_(form), drag_(drag),
      pictures_(pictures), server_(ServerPictures::ForWindow(pictures, *this)),
      clockTimer_([this] {
          runner_.Run([this] { form_.Timer1_Timer(); });
          Describe();
      }) {
    setWindowTitle(QString::fromUtf8(ProgramTitle));
    setAccessibleName(QString::fromUtf8(ProgramTitle));
    QAccessible::installActivationObserver(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Drawn by the server from its own pixmaps; Qt's buffer would only be
    // one more copy.
    if (server_) setAttribute(Qt::WA_PaintOnScreen);
    setMouseTracking(true);
    for (int i = 0; i < ElementCount; ++i) {
        const ElementState& state = form_.window.elements[static_cast<Element>(i)];
        onScreen_[i] = {state, ToQRect(state.Place())};
    }

    revealTimer_.setTimerType(Qt::PreciseTimer);
    connect(&revealTimer_, &QTimer::timeout, this, [this] { runner_.Run([this] { form_.Timer2_Timer(); }); });
}

ClockWindow::~ClockWindow() { QAccessible::removeActivationObserver(this); }

QPaintEngine* ClockWindow::paintEngine() const { return server_ ? nullptr : QWidget::paintEngine(); }

void ClockWindow::SetRevealTimerEnabled(bool enabled) {
    if (!enabled) revealTimer_.stop();
    else if (!revealTimer_.isActive()) revealTimer_.start(RevealIntervalMs);
}

void ClockWindow::Sync() {
    const MainWindow& model = form_.window;
    QRegion changed;
    for (int i = 0; i < ElementCount; ++i) {
        const ElementState& now = model.elements[static_cast<Element>(i)];
        OnScreen& before = onScreen_[i];
        if (now == before.state) continue;
        if (before.state.visible) changed += before.rect;
        before = {now, ToQRect(now.Place())};
        if (now.visible) changed += before.rect;
    }
    const QRect place = ToQRect(model.Place());
    const bool showing = model.Visible && !place.isEmpty();
    if (showing && geometry() != place) setGeometry(place);
    if (showing != isVisible()) setVisible(showing);
    if (changed.isEmpty()) return;
    // The server draws at once, without the detour of a paint event, into a
    // window it shows (the first expose draws all of it); a buffer of Qt's is
    // painted when the event loop next runs, however many changes come before.
    if (!server_) update(changed);
    else if (windowHandle() && windowHandle()->isExposed()) DrawInServer(changed);
}

void ClockWindow::accessibilityActiveChanged(bool active) {
    if (active) Describe();
}

// Only while assistive technology listens, and only when the words change,
// after a tick has set the face: nothing per tick for anyone else, and no
// announcement per tick for those who listen.
void ClockWindow::Describe() {
    if (!QAccessible::isActive()) return;
    std::string words = form_.FaceInWords();
    if (words == described_) return;
    described_ = std::move(words);
    setAccessibleDescription(QString::fromStdString(described_));
}

void ClockWindow::DrawInServer(const QRegion& dirty) {
    for (const QRect& rect : dirty) Compose(*server_, rect);
    server_->Flush();
}

// Every visible element that meets the dirty rectangle, bottom first, on white.
template <typename Canvas>
void ClockWindow::Compose(Canvas& canvas, QRect dirty) const {
    canvas.Fill(dirty);
    for (Element e : PaintOrder) {
        const OnScreen& element = onScreen_[Index(e)];
        if (element.state.visible && element.rect.intersects(dirty))
            canvas.Draw(element.state.picture, element.rect.topLeft(), dirty);
    }
}

void ClockWindow::paintEvent(QPaintEvent* event) {
    if (server_) {
        DrawInServer(event->region());
    } else {
        PainterCanvas canvas(*this, pictures_);
        Compose(canvas, event->rect());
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
// never moves, and the global position is only a guess of Qt's.
DesktopPoint ClockWindow::PointerOf(const QMouseEvent& event) const {
    const QPointF global = CompositorPlacesWindows() ? event.position() + ToQRect(form_.window.Place()).topLeft()
                                                     : event.globalPosition();
    return {global.x(), global.y()};
}

void ClockWindow::mousePressEvent(QMouseEvent* event) {
    const DesktopPoint pointer = PointerOf(*event);
    const ControlPoint p = PointIn(form_.window, capture_.Press(TargetAt(form_.window, pointer)), pointer);
    runner_.Run([&] { form_.MouseDown(p.target, p.x, p.y); });
    if (drag_.Dragging && HandDragToCompositor(windowHandle())) {
        capture_.HandOver();
        runner_.Run([&] { form_.MouseUp(p.target); });
    }
}

void ClockWindow::mouseMoveEvent(QMouseEvent* event) {
    const DesktopPoint pointer = PointerOf(*event);
    const ControlPoint p = PointIn(form_.window, capture_.Move(TargetAt(form_.window, pointer)), pointer);
    runner_.Run([&] { form_.MouseMove(p.target, p.x, p.y); });
}

void ClockWindow::mouseReleaseEvent(QMouseEvent* event) {
    const PointerTarget target = capture_.Release(event->buttons() != Qt::NoButton);
    runner_.Run([&] { form_.MouseUp(target); });
    if (capture_.IsClick(TargetAt(form_.window, PointerOf(*event)))) runner_.Run([&] { form_.Click(target); });
}

void ClockWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    const PointerTarget target = capture_.Pressed();
    runner_.Run([&] { form_.DblClick(target); });
}

}  // namespace orvalen
