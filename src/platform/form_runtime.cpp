/*
 * Runs the clock's form over Qt: it owns the settings, drag values, form, clock window and
 * settings dialog, and answers the shell's requests for time, screens and the dialog. Every
 * handler goes through Run, which guards it and then brings both windows up to the model. Screen
 * changes, the load handler and the dialog's apply all reach the screen that way.
 */
#include "platform/form_runtime.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "common/units.h"
#include "dialog/dialog_place.h"
#include "platform/fatal_error.h"
#include "platform/pending_events.h"
#include "platform/picture_set.h"
#include "platform/qt_geometry.h"
#include "platform/system_move.h"

namespace orvalen {

FormRuntime::FormRuntime(const PictureSet& pictures, ClockSource& clock)
    : pictures_(pictures), clock_(clock), form_(*this, settings_, drag_) {}

FormRuntime::~FormRuntime() {
    // Resetting only schedules the dialog's deletion, and posting the deferred deletes here frees
    // it while the form and runtime still exist.
    dialog_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FormRuntime::Start() {
    // The window comes before WatchScreens, whose connections use it as their context and end with
    // it.
    window_ = std::make_unique<ClockWindow>(*this, form_, pictures_);
    if (CompositorPlacesWindows()) form_.place.CompositorPlacesWindows();
    WatchScreens();
    Run([this] { form_.Form_Load(); });
}

void FormRuntime::WatchScreens() {
    // A screen's change is a handler like any other, so the windows follow it through Run's sync.
    const auto changed = [this] { Run([this] { form_.ScreensChanged(); }); };
    const auto watch = [this, changed](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, window_.get(), changed);
    };
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
    // A new screen is watched from then on, and its arrival is itself a change.
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, window_.get(), [watch, changed](QScreen* screen) {
        watch(screen);
        changed();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, window_.get(), changed);
}

void FormRuntime::Run(const std::function<void()>& handler) {
    Guarded(handler);
    SyncWindows();
}

void FormRuntime::SyncWindows() {
    if (window_) window_->Sync();
    if (dialog_) dialog_->Sync();
}

void FormRuntime::DoEvents() {
    if (EventsMayBePending()) QCoreApplication::processEvents();
}

LocalDateTime FormRuntime::Now() { return clock_.Now(); }

SettingsPlaceFacts FormRuntime::SettingsFacts() {
    const auto environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    // Whether the program's own folder is writable goes with the folder, for choosing where
    // settings live; unset variables give empty strings.
    return {folder, access(folder.c_str(), W_OK) == 0, environment("XDG_CONFIG_HOME"), environment("HOME")};
}

void FormRuntime::EndAtOnce() {
    // _Exit skips destructors and exit handlers, so buffered output is flushed first or it would
    // be lost.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void FormRuntime::SetRevealTimerEnabled(bool enabled) { window_->SetRevealTimerEnabled(enabled); }

bool FormRuntime::StartSystemMove() { return window_->StartSystemMove(); }

bool FormRuntime::SettingsDialogVisible() {
    // Asking creates the dialog, which then reports it is not yet shown.
    if (!dialog_) CreateDialog();
    return dialog_->isVisible();
}

Screens FormRuntime::ScreenAreas() {
    Screens screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const Screen area{FromQRect(screen->geometry()), FromQRect(screen->availableGeometry())};
        // The primary screen always comes first; the others keep Qt's order.
        if (screen == primary) screens.insert(screens.begin(), area);
        else screens.push_back(area);
    }
    return screens;
}

void FormRuntime::ShowSettingsDialog() {
    if (!dialog_) CreateDialog();
    // Only a dialog not yet shown is placed, so an open one stays where the user left it.
    if (!dialog_->isVisible()) PlaceDialog();
    dialog_->Sync();
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void FormRuntime::CreateDialog() {
    // The dialog's drags go where the clock's do.
    const auto handOver = [this](QWindow* window) {
        // Hands a drag to the window system only when the clock's own drags go there too and the
        // dialog has a window.
        return form_.place.WindowSystemMoves() && window && window->startSystemMove();
    };
    dialog_.reset(new SettingsDialog(settings_, drag_, pictures_[picture::DialogBackground], handOver));
    SettingsDialog* dialog = dialog_.get();
    QObject::connect(dialog, &SettingsDialog::applyClicked, dialog, [this] {
        // Applying runs as a handler and syncs while the dialog still exists; unloading comes
        // after.
        Run([this] { dialog_->model().ApplySettings(settings_, form_.window); });
        UnloadDialog();
    });
    QObject::connect(dialog, &SettingsDialog::closedByWindowSystem, dialog, [this] { UnloadDialog(); });
}

void FormRuntime::UnloadDialog() {
    dialog_->hide();
    dialog_.reset();
}

void FormRuntime::PlaceDialog() {
    const PixelPoint corner = DialogPlace(form_.window.Place(), dialog_->width(), dialog_->height(), ScreenAreas());
    // DialogPlace gives pixels; the dialog's model keeps twips.
    dialog_->model().Left = static_cast<float>(PixelsToTwips(corner.x));
    dialog_->model().Top = static_cast<float>(PixelsToTwips(corner.y));
}

}  // namespace orvalen
