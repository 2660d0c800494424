#pragma once

// A test double of the window system for the shell: the scripted clock,
// and services that record what the shell asked of them.

#include <string>

#include "shell/form1.h"
#include "shell/shell_services.h"
#include "support/fake_clock.h"

namespace orvalen::testing {

// Thrown by EndAtOnce, so a test can see the program end and go on.
struct ProgramEnded {};

class FakeServices final : public ScriptedClock<ShellServices> {
public:
    std::string folder = "/nonexistent";
    bool folderWritable = true;
    std::string configHome;
    std::string home = "/nonexistent-home";
    bool revealTimerEnabled = false;
    int revealTimerStarts = 0;
    bool dialogExists = false;
    bool dialogVisible = false;
    int dialogsCreated = 0;
    Screens screens{{{0, 0, 1280, 800}, {0, 0, 1280, 800}}};
    bool systemMoveTakes = true;
    int systemMoves = 0;

    SettingsPlaceFacts SettingsFacts() override { return {folder, folderWritable, configHome, home}; }
    [[noreturn]] void EndAtOnce() override { throw ProgramEnded{}; }
    void SetRevealTimerEnabled(bool enabled) override {
        if (enabled && !revealTimerEnabled) ++revealTimerStarts;
        revealTimerEnabled = enabled;
    }
    bool SettingsDialogVisible() override {
        if (!dialogExists) {
            dialogExists = true;
            ++dialogsCreated;
        }
        return dialogVisible;
    }
    void ShowSettingsDialog() override {
        dialogExists = true;
        dialogVisible = true;
    }
    bool StartSystemMove() override {
        ++systemMoves;
        return systemMoveTakes;
    }
    Screens ScreenAreas() override { return screens; }
};

// The main window's shell over the fake services, its clock set to a
// Saturday evening; not yet loaded.
struct ShellRig {
    ShellRig() { services.SetTime({2003, 4, 19, 18, 10, 39}); }

    FakeServices services;
    Settings settings;
    DragValues drag;
    Form1 form{services, settings, drag};
};

}  // namespace orvalen::testing
