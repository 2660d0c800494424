/*
 * Backs the application with Qt. The constructor connects the layer shells, settles the window
 * path and builds the presenters and the app, passing this object to the app in several roles.
 * Start creates the pictures and the clock window inside app_.Run, watches the screens and then
 * starts the app. The dialog is made, shown and unloaded when the app asks. Both windows draw from
 * one PictureSet, which is replaced when the clock's window reports a new density.
 */
#include "platform/qt_platform.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cstdlib>

#include "platform/fatal_error.h"
#include "platform/pending_events.h"
#include "platform/qt_geometry.h"
#include "shell/standard_ends.h"
#include "system/system_files.h"

namespace orvalen {

namespace {

std::unique_ptr<LayerShell> LayerShellFor(WindowPath chosen) {
    // Only a layer choice connects; if it fails, a warning is printed and PathTaken turns the null
    // shell into the Native path.
    if (chosen != WindowPath::Layer) return nullptr;
    std::unique_ptr<LayerShell> shell = LayerShell::Connect();
    if (!shell) WarnOnStandardError("the compositor gave no layer shell after all; the clock is a window it places");
    return shell;
}

// The clock's own connection, beside Qt's: without it the clock is a
// window Qt draws, as the dialog.
std::unique_ptr<LayerShell> ClockShellFor(const LayerShell* layerShell) {
    return layerShell ? LayerShell::ConnectOwn() : nullptr;
}

}  // namespace

// Each initializer uses the ones before it: the clock shell needs the layer shell, PathTaken needs
// to know whether that shell came, and the presenters and the app need the path.
QtPlatform::QtPlatform(ClockSource& clock, WindowPath chosen)
    : layerShell_(LayerShellFor(chosen)), clockShell_(ClockShellFor(layerShell_.get())),
      path_(PathTaken(chosen, layerShell_.get())), presenters_(path_, layerShell_.get(), clockShell_.get()),
      app_({*this, *this, *this, *this, clock, SystemFileSystem(), *this}, path_),
      clockTimer_([this] { app_.ClockTimerFired(); }, [this] { app_.WallClockSet(); }) {
    // A precise single-shot timer fires once for each StartRevealTimer, close to its due time.
    revealTimer_.setTimerType(Qt::PreciseTimer);
    revealTimer_.setSingleShot(true);
    QObject::connect(&revealTimer_, &QTimer::timeout, [this] { app_.RevealTimerFired(); });
}

QtPlatform::~QtPlatform() {
    // The dialog goes first, and the posted deferred deletions then run, so objects handed to
    // deleteLater are freed while this object still exists.
    dialog_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtPlatform::Start() {
    app_.Run([this] {
        // The pictures start at the application's pixel ratio; UseDensity swaps them once the
        // clock's window reports its own.
        pictures_ = std::make_unique<PictureSet>(qApp->devicePixelRatio());
        window_ =
            std::make_unique<ClockWindow>(app_, *pictures_, presenters_, [this](int density) { UseDensity(density); });
    });
    WatchScreens();
    app_.Start();
}

// The pictures of the density the clock's window shows sharp now: both
// windows draw from them, and the old ones go once neither does.
void QtPlatform::UseDensity(int density) {
    // Does nothing before Start has made the pictures, or when the density is unchanged, so a
    // repeated report makes no new set.
    if (!pictures_ || pictures_->density() == density) return;
    app_.Run([&] {
        auto pictures = std::make_unique<PictureSet>(density);
        // Both windows take the new set before it replaces the old one, so neither is left drawing
        // from a destroyed PictureSet.
        window_->UsePictures(*pictures);
        if (dialog_) dialog_->UsePictures(*pictures);
        pictures_ = std::move(pictures);
    });
}

QWidget* QtPlatform::Window(WindowRole window) const {
    if (window == WindowRole::Clock) return window_.get();
    return dialog_.get();
}

// A change of a screen's scale comes with a change of its logical size
// and of its dots per inch; the clock's window follows it.
void QtPlatform::WatchScreens() {
    const auto changed = [this] { app_.ScreensChanged(); };
    const auto rescaled = [this] { window_->ScreensRescaled(); };
    const auto watch = [this, changed, rescaled](QScreen* screen) {
        // The window follows the scale before the clock hears of the change.
        QObject::connect(screen, &QScreen::geometryChanged, window_.get(), rescaled);
        // Connected after rescaled, so for one geometry change the window rescales before
        // ScreensChanged runs: Qt calls slots in the order they were connected.
        QObject::connect(screen, &QScreen::geometryChanged, window_.get(), changed);
        QObject::connect(screen, &QScreen::physicalDotsPerInchChanged, window_.get(), rescaled);
        QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, window_.get(), rescaled);
    };
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
    // A new screen is watched and counted as a change at once; a removed screen only counts as a
    // change.
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, window_.get(), [watch, changed](QScreen* screen) {
        watch(screen);
        changed();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, window_.get(), changed);
}

Screens QtPlatform::ScreenAreas() {
    Screens screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const Screen area{FromQRect(screen->geometry()), FromQRect(screen->availableGeometry())};
        // The primary screen goes first and the rest keep Qt's order: for screens B, A (primary),
        // C the list is A, B, C.
        if (screen == primary) screens.insert(screens.begin(), area);
        else screens.push_back(area);
    }
    return screens;
}

bool QtPlatform::StartSystemMove(WindowRole window) {
    if (window == WindowRole::Clock) return window_->StartSystemMove();
    return dialog_ && dialog_->StartSystemMove();
}

void QtPlatform::Present() {
    if (window_) window_->Present();
    if (dialog_) dialog_->Present();
}

void QtPlatform::Raise(WindowRole role) {
    QWidget* window = Window(role);
    // An absent or hidden window is not raised; a minimized one is restored before it is raised
    // and activated.
    if (!window || !window->isVisible()) return;
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
}

void QtPlatform::EndAtOnce() { orvalen::EndAtOnce(); }

void QtPlatform::EndWithError(const std::string& message) { ReportFatalError(message); }

void QtPlatform::Warn(const std::string& message) { WarnOnStandardError(message); }

void QtPlatform::StartClockTimer(WallTime deadline) { clockTimer_.Start(deadline); }

void QtPlatform::StartRevealTimer(std::chrono::milliseconds due) { revealTimer_.start(due); }

void QtPlatform::StopRevealTimer() { revealTimer_.stop(); }

void QtPlatform::CreateDialog(const SettingsForm& form) {
    dialog_.reset(new SettingsDialog(app_, form, *pictures_, presenters_));
}

void QtPlatform::ShowDialog() { dialog_->Show(); }

void QtPlatform::UnloadDialog() {
    dialog_->Unload();
    dialog_.reset();
}

void QtPlatform::DoEvents() {
    // processEvents is skipped when the loop's sources can tell nothing is pending.
    if (EventsMayBePending()) QCoreApplication::processEvents();
}

SettingsLocationFacts QtPlatform::Gather() {
    // The facts are gathered on the first call and cached; later calls return them even if the
    // environment has changed since.
    if (facts_) return *facts_;
    const auto environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    // The effective user's home from the account database is kept apart from HOME; with no account
    // entry or no directory it is left empty.
    const passwd* account = getpwuid(geteuid());
    facts_ = SettingsLocationFacts{
        .programFolder = folder,
        .programFolderWritable = access(folder.c_str(), W_OK) == 0,
        // The prefix of the package and of every install to /usr/local.
        .installFolders = {"/usr"},
        .configHome = environment("XDG_CONFIG_HOME"),
        .home = environment("HOME"),
        .accountHome = account && account->pw_dir ? account->pw_dir : "",
        .configDirs = environment("XDG_CONFIG_DIRS"),
        .settingsFolderName = "orvalen",
        .systemConfigDirs = "/etc/xdg",
    };
    return *facts_;
}

}  // namespace orvalen
