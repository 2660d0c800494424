#include "platform/clock_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <chrono>

#include "common/words.h"
#include "platform/presenters.h"
#include "platform/qt_geometry.h"

namespace orvalen {
namespace {

KeyPress PressOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const Key key = event.key() == Qt::Key_Menu ? Key::Menu : event.key() == Qt::Key_F10 ? Key::F10 : Key::Other;
    return {key, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier)};
}

// The longest the rest waits for a first frame.
constexpr std::chrono::seconds FirstFrameWait{1};

}  // namespace

// A clock started at login must not take the user's typing; a click still
// gives it the keyboard, so that the window manager's keys reach it. Qt
// reads this as it makes the native window, which the face's drawing and
// the presenter both ask for.
ClockWindow::ClockWindow(ClockApp& app, const PictureSet& pictures, const Presenters& presenters)
    : QWidget(nullptr, presenters.Flags()), app_(app), model_(app.ClockModel()), frame_(model_.elements),
      accessible_(*this, app) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    drawing_ = presenters.DrawingFor(*this, pictures);
    presenter_ = presenters.ForClock(
        *this, {[this](PlaceReport report) { app_.WindowStandsAt(report); }, [this] { app_.ScreensChanged(); }});
    setWindowTitle(QString::fromUtf8(ProgramTitle));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Drawn by the server from its own pixmaps: Qt's buffer would only be
    // one more copy.
    if (drawing_->DrawsOnScreen()) setAttribute(Qt::WA_PaintOnScreen);
    setMouseTracking(true);
    // A clock no output shows still hears a second start and the zone.
    QTimer::singleShot(FirstFrameWait, this, &ClockWindow::StartTheRest);
}

ClockWindow::~ClockWindow() = default;

QPaintEngine* ClockWindow::paintEngine() const { return drawing_->DrawsOnScreen() ? nullptr : QWidget::paintEngine(); }

void ClockWindow::Present() {
    QRegion changed;
    for (const PixelRect& rect : frame_.Take(model_.elements)) changed += ToQRect(rect);
    const PixelRect place = model_.Place();
    if (model_.Visible && !place.IsEmpty()) presenter_->Show(place, app_.ClockScreen());
    else if (isVisible()) presenter_->Hide();
    accessible_.Tell();
    if (!changed.isEmpty()) drawing_->Changed(*this, frame_, changed);
}

void ClockWindow::paintEvent(QPaintEvent* event) {
    drawing_->Paint(*this, frame_, event->region());
    FirstFrameOnce();
}

// Once the first frame is on the screen (a paint before the window is
// exposed does not reach it): what it does not need waits for it, and the
// rest of the pictures are decoded then, so that no later tick waits for
// a decode.
void ClockWindow::FirstFrameOnce() {
    if (restStarted_ || !windowHandle() || !windowHandle()->isExposed()) return;
    QMetaObject::invokeMethod(this, &ClockWindow::StartTheRest, Qt::QueuedConnection);
}

void ClockWindow::StartTheRest() {
    if (restStarted_) return;
    restStarted_ = true;
    presenter_->FirstFrameShown();
    accessible_.Begin();
    emit firstFrameShown();
    drawing_->LoadTheRest();
}

DesktopPoint ClockWindow::PointerOf(const QMouseEvent& event) const {
    return presenter_->PointerOf(event, model_.Place());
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
