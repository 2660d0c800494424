#include "platform/clock_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <chrono>

#include "common/words.h"
#include "platform/painter_face.h"
#include "platform/picture_set.h"
#include "platform/presenters.h"
#include "platform/qt_geometry.h"
#include "platform/server_pictures.h"
#include "shell/standard_ends.h"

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
ClockWindow::ClockWindow(ClockApp& app, const PictureSet& pictures, const Presenters& presenters,
                         std::function<void(int)> rescale)
    : QWidget(nullptr, presenters.Flags()), app_(app), model_(app.ClockModel()), presenters_(presenters),
      pictures_(&pictures), rescale_(std::move(rescale)), frame_(model_.elements), accessible_(*this, app) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    presenter_ =
        presenters.ForClock(*this, {
                                       [this](PlaceReport report) { app_.WindowStandsAt(report); },
                                       [this] { app_.ScreensChanged(); },
                                       [this] { CheckDensity(); },
                                       {
                                           [this](DesktopPoint at) { app_.PointerPressed(at); },
                                           [this](DesktopPoint at, bool held) { app_.PointerMoved(at, held); },
                                           [this](DesktopPoint at, bool held) { app_.PointerReleased(at, held); },
                                           [this](DesktopPoint at) { app_.PointerDoubleClicked(at); },
                                       },
                                   });
    drawing_ = presenters.DrawingFor(*this, pictures, *presenter_);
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
    else if (presenter_->Shown()) presenter_->Hide();
    accessible_.Tell();
    if (!changed.isEmpty()) drawing_->Changed(*this, frame_, changed);
    LoadTheRestOnce();
    CheckDrawing();
}

void ClockWindow::UsePictures(const PictureSet& pictures) {
    pictures_ = &pictures;
    // A server that refused the pictures once is not asked again.
    if (fallingBack_) drawing_ = std::make_unique<PainterFace>(pictures);
    else drawing_ = presenters_.DrawingFor(*this, pictures, *presenter_);
    setAttribute(Qt::WA_PaintOnScreen, drawing_->DrawsOnScreen());
    restLoaded_ = false;
    const QRegion whole(0, 0, model_.WidthPixels(), model_.HeightPixels());
    drawing_->Changed(*this, frame_, whole);
    update();
    LoadTheRestOnce();
}

void ClockWindow::ScreensRescaled() {
    presenter_->ScreensRescaled();
    CheckDensity();
}

void ClockWindow::CheckDensity() {
    if (rescale_ && presenter_->Density() != pictures_->density()) rescale_(presenter_->Density());
}

void ClockWindow::paintEvent(QPaintEvent* event) {
    drawing_->Paint(*this, frame_, event->region());
    LoadTheRestOnce();
    CheckDrawing();
}

// Never a blank window: where the X server refused the pictures or lost
// what it drew, Qt paints the face, once the event loop next runs.
void ClockWindow::CheckDrawing() {
    if (fallingBack_ || !drawing_->Refused()) return;
    fallingBack_ = true;
    WarnOnStandardError(ServerPictures::RefusedWords);
    QMetaObject::invokeMethod(
        this,
        [this] {
            drawing_ = std::make_unique<PainterFace>(*pictures_);
            setAttribute(Qt::WA_PaintOnScreen, false);
            update();
        },
        Qt::QueuedConnection);
}

// Once the first frame is on the screen (a paint before the window is
// exposed does not reach it), so that no later tick waits for a decode.
void ClockWindow::LoadTheRestOnce() {
    if (restLoaded_ || !drawing_->Showing(*this)) return;
    restLoaded_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            StartTheRest();
            drawing_->LoadTheRest();
            CheckDrawing();
        },
        Qt::QueuedConnection);
}

// What the first frame does not need waits for it.
void ClockWindow::StartTheRest() {
    if (restStarted_) return;
    restStarted_ = true;
    presenter_->FirstFrameShown();
    accessible_.Begin();
    emit firstFrameShown();
}

DesktopPoint ClockWindow::PointerOf(const QMouseEvent& event) const {
    return presenter_->PointerOf(event, model_.Place());
}

void ClockWindow::mousePressEvent(QMouseEvent* event) {
    lastPointer_ = PointerOf(*event);
    app_.PointerPressed(lastPointer_);
}

void ClockWindow::mouseMoveEvent(QMouseEvent* event) {
    lastPointer_ = PointerOf(*event);
    app_.PointerMoved(lastPointer_, event->buttons() != Qt::NoButton);
}

// The last step of a drag that Qt dropped is taken before the release.
void ClockWindow::mouseReleaseEvent(QMouseEvent* event) {
    const DesktopPoint at = PointerOf(*event);
    if (presenter_->MovesMayBeLost() && (at.x != lastPointer_.x || at.y != lastPointer_.y)) app_.PointerMoved(at, true);
    lastPointer_ = at;
    app_.PointerReleased(at, event->buttons() != Qt::NoButton);
}

void ClockWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    lastPointer_ = PointerOf(*event);
    app_.PointerDoubleClicked(lastPointer_);
}

void ClockWindow::keyPressEvent(QKeyEvent* event) {
    if (!app_.KeyPressed(PressOf(*event))) QWidget::keyPressEvent(event);
}

void ClockWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    app_.ClosedByWindowSystem();
}

}  // namespace orvalen
