#pragma once

// The clock on Qt: the ports the clock's life asks for, over Qt's windows,
// timers and event loop. It owns the pictures and both windows, and shows
// what the clock's models say after every handler.

#include <QTimer>
#include <memory>
#include <optional>

#include "platform/clock_timer.h"
#include "platform/clock_window.h"
#include "platform/layer_shell.h"
#include "platform/picture_set.h"
#include "platform/presenters.h"
#include "platform/settings_dialog.h"
#include "shell/clock_app.h"
#include "shell/session_choice.h"

namespace orvalen {

class QtPlatform final : public WindowSystem, public Timers, public DialogHost, public EventPump, public SettingsFacts {
public:
    // chosen: the path chosen before Qt started (ChooseSession).
    explicit QtPlatform(ClockSource& clock, WindowPath chosen = WindowPath::LeftToQt);
    ~QtPlatform();

    // Checks the pictures and makes the clock window, then starts the
    // clock: its load handler runs.
    void Start();

    ClockApp& app() { return app_; }
    ClockWindow& clockWindow() { return *window_; }
    SettingsDialog* settingsDialog() { return dialog_.get(); }

    Screens ScreenAreas() override;
    bool StartSystemMove(WindowRole window) override;
    void Present() override;
    void Raise(WindowRole window) override;
    [[noreturn]] void EndAtOnce() override;
    [[noreturn]] void EndWithError(const std::string& message) override;
    void Warn(const std::string& message) override;

    void StartClockTimer(WallTime deadline) override;
    void StartRevealTimer(std::chrono::milliseconds due) override;
    void StopRevealTimer() override;

    void CreateDialog(const SettingsForm& form) override;
    void ShowDialog() override;
    void UnloadDialog() override;

    void DoEvents() override;
    // Gathered once: the same facts name the clock at the start, and say
    // where its settings are read and written.
    SettingsLocationFacts Gather() override;

private:
    // The dialog is unloaded from inside its own handlers, so it goes when
    // the event loop next runs.
    struct LaterDelete {
        void operator()(QObject* object) const { object->deleteLater(); }
    };

    void WatchScreens();
    void UseDensity(int density);
    QWidget* Window(WindowRole window) const;

    // On the layer path; none elsewhere: on Qt's connection, for the
    // dialog, and on one of its own, for the clock.
    std::unique_ptr<LayerShell> layerShell_;
    std::unique_ptr<LayerShell> clockShell_;
    WindowPath path_;
    Presenters presenters_;
    ClockApp app_;
    std::optional<SettingsLocationFacts> facts_;
    std::unique_ptr<PictureSet> pictures_;
    std::unique_ptr<ClockWindow> window_;
    std::unique_ptr<SettingsDialog, LaterDelete> dialog_;
    ClockTimer clockTimer_;
    QTimer revealTimer_;
};

}  // namespace orvalen
