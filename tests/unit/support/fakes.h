#pragma once

// Test doubles of the platform's ports for the clock's life: the scripted
// clock and pump, and a window system, timers, dialog host and settings
// facts that record what the clock asked of them. Files are the system's.

#include <string>
#include <vector>

#include "shell/clock_app.h"
#include "shell/ports.h"
#include "support/fake_clock.h"
#include "system/system_files.h"

namespace orvalen::testing {

// Thrown by EndAtOnce, so a test can see the program end and go on.
struct ProgramEnded {};
// Thrown by EndWithError, with the words the user would read.
struct ProgramFailed {
    std::string message;
};

class FakePorts final : public FakeClock, public WindowSystem, public Timers, public DialogHost, public SettingsFacts {
public:
    std::string folder = "/nonexistent";
    bool folderWritable = true;
    std::vector<std::string> installFolders = {"/usr"};
    std::string configHome;
    std::string home = "/nonexistent-home";
    std::string accountHome = "/nonexistent-account";
    std::string configDirs = "/nonexistent-xdg";
    std::vector<std::string> warnings;
    std::vector<WallTime> clockTimerStarts;  // the deadlines, in turn
    bool revealTimerEnabled = false;
    int revealTimerStarts = 0;
    int revealTimerRepeats = 0;
    std::chrono::milliseconds revealTimerDue{};
    bool dialogExists = false;
    int dialogsCreated = 0;
    int dialogShows = 0;
    Screens screens{{{0, 0, 1280, 800}, {0, 0, 1280, 800}}};
    bool systemMoveTakes = true;
    int systemMoves = 0;
    WindowRole lastSystemMove = WindowRole::Clock;
    int presents = 0;
    std::vector<WindowRole> raised;

    orvalen::Ports AllPorts() { return {*this, *this, *this, *this, *this, SystemFileSystem(), *this}; }

    Screens ScreenAreas() override { return screens; }
    bool StartSystemMove(WindowRole window) override {
        ++systemMoves;
        lastSystemMove = window;
        return systemMoveTakes;
    }
    void Present() override { ++presents; }
    void Raise(WindowRole window) override { raised.push_back(window); }
    [[noreturn]] void EndAtOnce() override { throw ProgramEnded{}; }
    [[noreturn]] void EndWithError(const std::string& message) override { throw ProgramFailed{message}; }
    void Warn(const std::string& message) override { warnings.push_back(message); }

    void StartClockTimer(WallTime deadline) override { clockTimerStarts.push_back(deadline); }
    // Told only of changes: a repeated word would be the core's fault.
    void StartRevealTimer(std::chrono::milliseconds due) override {
        RevealTimerTold(true);
        revealTimerDue = due;
    }
    void StopRevealTimer() override { RevealTimerTold(false); }
    void RevealTimerTold(bool enabled) {
        if (enabled == revealTimerEnabled) ++revealTimerRepeats;
        if (enabled) ++revealTimerStarts;
        revealTimerEnabled = enabled;
    }

    void CreateDialog(const SettingsForm&) override {
        dialogExists = true;
        ++dialogsCreated;
    }
    void ShowDialog() override { ++dialogShows; }
    void UnloadDialog() override { dialogExists = false; }

    SettingsLocationFacts Gather() override {
        return {folder,      folderWritable, installFolders, configHome, home,
                accountHome, configDirs,     false,          "orvalen",  "/nonexistent-xdg"};
    }
};

// The main form over the fake ports, with its settings and drag values in
// reach, its clock set to a Saturday evening; not yet loaded.
struct FormRig {
    explicit FormRig(WindowPath path = WindowPath::LeftToQt) : form{ports, settings, drag, dialog, path} {
        services.SetTime({2003, 4, 19, 18, 10, 39});
    }

    FakePorts services;
    orvalen::Ports ports = services.AllPorts();
    Settings settings;
    DragValues drag;
    DialogLife dialog{services, services, drag};
    MainForm form;
};

// The whole clock over the fake ports, its clock set to a Saturday evening;
// not yet started.
struct AppRig {
    explicit AppRig(WindowPath path = WindowPath::LeftToQt) : app{services.AllPorts(), path} {
        services.SetTime({2003, 4, 19, 18, 10, 39});
    }

    FakePorts services;
    ClockApp app;
    MainForm& form = app.Main();
    const Settings& settings = app.CurrentSettings();
    const DragValues& drag = app.Drag();
};

}  // namespace orvalen::testing
