#include "shell/main_form.h"

#include <algorithm>
#include <limits>

#include "common/units.h"
#include "face/face_words.h"
#include "layout/options.h"
#include "store/line_store.h"
#include "store/position_number.h"
#include "store/settings_location.h"
#include "store/settings_view.h"
#include "store/store_error.h"

namespace orvalen {
namespace {

bool Handles(PointerTarget target, PointerEvents events) {
    const std::uint8_t handled = target ? Definition(*target).events : std::uint8_t{Drags};
    return (handled & events) != 0;
}

std::int32_t WholeTwips(float position) {
    constexpr double Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double Highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(RoundHalfEven(position), Lowest, Highest));
}

}  // namespace

MainForm::MainForm(const Ports& ports, Settings& settings, DragValues& drag, DialogLife& dialog, WindowPath path)
    : ticker(window.elements, ports.clock, ports.events), keeper(path), ports_(ports), settings_(settings), drag_(drag),
      dialog_(dialog) {}

void MainForm::Load() {
    window.SetWidth(0);
    window.SetHeight(0);
    window.Visible = true;
    settings_ = Settings{};
    const Lines lines =
        StartingLines(WhereSettingsLive(ports_.settingsFacts.Gather(), SettingsFileExists(ports_.files)));
    bool placeSaved = false;
    if (!lines.empty()) {
        const auto left = PositionNumber(lines[0]);
        const auto top = PositionNumber(lines[1]);
        ApplySettingsLines(lines, settings_);
        if (left && top) {
            window.LeftTwips = static_cast<float>(*left);
            window.TopTwips = static_cast<float>(*top);
            placeSaved = true;
        }
    }
    SettingsChanged();
    ApplyChoicesAtStart(window, shown_);
    const Screens screens = ports_.windows.ScreenAreas();
    if (!placeSaved) PlaceAtDesign(window, screens);
    BringBackIfLost(window, screens);
    screen.Settle(window.Place(), screens);
    RevealTicks = 0;
    ticker.DialPosition = 0;
    OnClockTick();
}

// The user's own file by every rule of the store; without one, the first
// default that is there and can be read. A file too short to hold a position
// counts as no file. None: no lines.
Lines MainForm::StartingLines(const SettingsLocation& where) {
    const StoreAccess store{ports_.files, ports_.events};
    if (where.readFrom) {
        Lines lines;
        ReadWriteLines(*where.readFrom, lines, StoreMode::Read, store);
        if (lines.size() >= 2) return lines;
    }
    for (const std::string& path : where.defaults) {
        try {
            Lines lines = ReadLinesOnly(path, store);
            if (lines.size() >= 2) return lines;
        } catch (const StoreError& error) {
            ports_.windows.Warn(
                "cannot read the default settings " + std::string(error.what()) + "; starting without them");
        }
    }
    return {};
}

void MainForm::SettingsChanged() { shown_ = ChoicesOf(settings_, Reader::Face); }

void MainForm::OnClockTick() { ticker.ClockTick(shown_[Option::AmPm]); }

std::string MainForm::FaceInWords() const { return orvalen::FaceInWords(window.elements, shown_[Option::AmPm]); }

void MainForm::OnRevealTick() {
    ports_.events.DoEvents();
    if (RevealTicks >= RevealTickLimit) {
        window.SetHeight(window.CollapsedHeight);
        RevealTicks = 0;
        EnableRevealTimer(false);
    }
    ++RevealTicks;
}

// Of the strip's ticks only the last changes what the windows show: the
// timer wakes the program once for all of them, and each still lets events
// run as it would alone.
void MainForm::OnRevealTimer() {
    for (int ticks = RevealTicksLeft(); ticks > 0; --ticks) OnRevealTick();
}

int MainForm::RevealTicksLeft() const { return std::max(0, RevealTickLimit - RevealTicks) + 1; }

void MainForm::PointerPressed(DesktopPoint pointer) {
    const ControlPoint p = PointIn(window, capture_.Press(TargetAt(window, pointer)), pointer);
    MouseDown(p.target, p.x, p.y);
}

void MainForm::PointerMoved(DesktopPoint pointer, bool buttonsHeld) {
    if (!buttonsHeld) PointerCaptureLost();
    const ControlPoint p = PointIn(window, capture_.Move(TargetAt(window, pointer)), pointer);
    MouseMove(p.target, p.x, p.y);
}

void MainForm::PointerReleased(DesktopPoint pointer, bool buttonsStillHeld) {
    const PointerTarget target = capture_.Release(buttonsStillHeld);
    MouseUp(target);
    screen.Settle(window.Place(), ports_.windows.ScreenAreas());
    if (capture_.IsClick(TargetAt(window, pointer))) Click(target);
}

void MainForm::PointerCaptureLost() {
    if (!capture_.Holding()) return;
    MouseUp(capture_.Lose());
    screen.Settle(window.Place(), ports_.windows.ScreenAreas());
}

void MainForm::PointerDoubleClicked(DesktopPoint pointer) {
    PointerPressed(pointer);
    DblClick(capture_.Pressed());
}

void MainForm::MouseDown(PointerTarget target, float x, float y) {
    if (Handles(target, Drags)) drag_.Press(x, y, window.LeftTwips, window.TopTwips);
}

void MainForm::MouseMove(PointerTarget target, float x, float y) {
    if (Handles(target, Drags)) DragMainWindow(x, y);
}

void MainForm::MouseUp(PointerTarget target) {
    if (Handles(target, Drags)) drag_.Release();
}

void MainForm::Click(PointerTarget target) {
    if (Handles(target, OpensOnClick)) OnStripClick();
}

void MainForm::DblClick(PointerTarget target) {
    if (Handles(target, EndsOnDoubleClick)) SaveAndExit();
}

void MainForm::WindowStandsAt(PlaceReport report) { keeper.Report(window, report, ports_.windows.ScreenAreas()); }

void MainForm::ScreensChanged() {
    const Screens screens = ports_.windows.ScreenAreas();
    BringBackIfLost(window, screens);
    screen.Settle(window.Place(), screens);
}

void MainForm::ClosedByWindowSystem() { ports_.windows.EndAtOnce(); }

// Learnt in the middle of a drag, the rest of it goes over; the press the
// window system took has no release to come.
bool MainForm::HandDragOver() {
    if (!capture_.Holding() || !keeper.HandDragOver(ports_.windows, WindowRole::Clock, drag_)) return false;
    capture_.HandOver();
    return true;
}

void MainForm::DragMainWindow(float x, float y) {
    dialog_.Make(settings_);
    if (dialog_.Shown()) return;
    if (drag_.Dragging) {
        if (HandDragOver()) return;
        DragBy(window, drag_, x, y);
    }
    window.SetHeight(static_cast<float>(window.CollapsedHeight + RevealHeight));
    EnableRevealTimer(true);
}

// Only a change reaches the timer: enabled again while it runs, it would
// start its interval anew, and a pointer that kept moving would keep the
// strip out for ever. The ticks before the one that collapses the strip
// only count, so the timer is due once, when that one is.
void MainForm::EnableRevealTimer(bool enabled) {
    if (enabled == revealTimerEnabled_) return;
    revealTimerEnabled_ = enabled;
    if (enabled) ports_.timers.StartRevealTimer(RevealTicksLeft() * RevealInterval);
    else ports_.timers.StopRevealTimer();
}

void MainForm::OnStripClick() {
    window.SetHeight(static_cast<float>(window.Height() - RevealHeight));
    dialog_.Show(settings_, window.Place());
}

void MainForm::OpenSettings() {
    window.SetHeight(window.CollapsedHeight);
    dialog_.Show(settings_, window.Place());
}

void MainForm::SaveAndExit() {
    if (saving_) return;
    saving_ = true;
    Lines lines = SettingsLines(WholeTwips(window.LeftTwips), WholeTwips(window.TopTwips), settings_);
    const SettingsLocation where = WhereSettingsLive(ports_.settingsFacts.Gather(), SettingsFileExists(ports_.files));
    if (where.writeTo.empty()) throw StoreError(std::string(SettingsFileName), "no home folder to keep it in");
    MakeSettingsFolder(where, ports_.files);
    ReadWriteLines(where.writeTo, lines, StoreMode::Write, {ports_.files, ports_.events});
    ports_.windows.EndAtOnce();
}

}  // namespace orvalen
