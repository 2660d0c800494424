/*
 * Drives the main window. Form_Load reads the saved place and settings, lays the window out and
 * shows the first tick. Every pointer handler first asks Handles whether the target answers that
 * kind of event. A move lets the reveal strip out, and Timer2 collapses it after RevealTickLimit
 * ticks. A double-click writes the rounded place and the settings, then ends the program. The
 * settings and drag state are shared with other code by reference.
 */
#include "shell/form1.h"

#include <algorithm>
#include <limits>

#include "common/units.h"
#include "face/face_words.h"
#include "layout/display_modes.h"
#include "layout/options.h"
#include "store/line_store.h"
#include "store/position_number.h"
#include "store/settings_place.h"

namespace orvalen {
namespace {

bool Handles(PointerTarget target, PointerEvents events) {
    // A bare window answers only to drags; a control answers to the bits in its definition, so one
    // whose events include OpensOnClick reacts to Click.
    const std::uint8_t handled = target ? Definition(*target).events : std::uint8_t{Drags};
    return (handled & events) != 0;
}

std::int32_t WholeTwips(float position) {
    constexpr double Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double Highest = std::numeric_limits<std::int32_t>::max();
    // Rounds half to even and clamps to the int32 range before the cast, so a place of 3e9 twips
    // is saved as 2147483647 instead of overflowing.
    return static_cast<std::int32_t>(std::clamp(RoundHalfEven(position), Lowest, Highest));
}

}  // namespace

Form1::Form1(ShellServices& services, Settings& settings, DragValues& drag)
    : face(window.elements, services, services), services_(services), settings_(settings), drag_(drag) {}

void Form1::Form_Load() {
    window.SetWidth(0);
    window.SetHeight(0);
    window.Visible = true;
    // Starts from defaults, so with no file, or one of fewer than two lines, the clock runs on
    // them.
    settings_ = Settings{};
    if (const auto settingsFile = WhereSettingsLive(services_.SettingsFacts()).readFrom) {
        Lines lines;
        ReadWriteLines(*settingsFile, lines, ReadMode, NormalEncoding, services_);
        // A file too short to hold a position counts as no file.
        if (lines.size() >= 2) {
            const auto left = PositionNumber(lines[0]);
            const auto top = PositionNumber(lines[1]);
            ApplySettingsLines(lines, settings_);
            // The settings still apply when a position line does not parse; the window then stays
            // where it was.
            if (left && top) {
                window.Left = static_cast<float>(*left);
                window.Top = static_cast<float>(*top);
            }
        }
    }
    LayoutForMode(window, settings_.DisplayMode);
    if (settings_.BannerOption == OnWord) ApplyBannerOption(window, OnWord);
    if (settings_.DialOption == OffWord) window.elements.SetVisible(Element::SecondsDial, false);
    if (settings_.AmPmOption == OnWord) ApplyAmPmOption(window, OnWord);
    // Comes after the layout, so the window's final size is the one brought back onto a screen.
    BringBackIfLost(window, services_.ScreenAreas());
    RevealTicks = 0;
    face.DialPosition = 0;
    // Ticks at once, so the face shows the time before the first timer interval.
    Timer1_Timer();
}

void Form1::Timer1_Timer() { face.ClockTick(settings_.AmPmOption); }

std::string Form1::FaceInWords() const { return orvalen::FaceInWords(window.elements, settings_.AmPmOption); }

void Form1::Timer2_Timer() {
    services_.DoEvents();
    // Counting from 0, the strip collapses on the 301st call; the increment below still runs after
    // the reset.
    if (RevealTicks >= RevealTickLimit) {
        window.SetHeight(window.CollapsedHeight);
        RevealTicks = 0;
        services_.SetRevealTimerEnabled(false);
    }
    ++RevealTicks;
}

void Form1::MouseDown(PointerTarget target, float x, float y) {
    if (Handles(target, Drags)) drag_.Press(x, y);
}

void Form1::WindowStandsAt(PlaceReport report) { place.Report(window, report, services_.ScreenAreas()); }

void Form1::ScreensChanged() { BringBackIfLost(window, services_.ScreenAreas()); }

void Form1::ClosedByWindowSystem() { services_.EndAtOnce(); }

// At the drag's first move, not at the press: a click or a tap, which
// moves nothing, stays the program's, and so does a double-click. Learnt
// in the middle of a drag, the rest of it goes over.
bool Form1::HandDragOver() {
    if (!place.WindowSystemMoves() || !services_.StartSystemMove()) return false;
    // Ends the program's own drag, so its later moves and release leave the window alone.
    drag_.Release();
    return true;
}

void Form1::MouseMove(PointerTarget target, float x, float y) {
    if (Handles(target, Drags)) DragMainWindow(x, y);
}

void Form1::MouseUp(PointerTarget target) {
    if (Handles(target, Drags)) drag_.Release();
}

void Form1::Click(PointerTarget target) {
    if (Handles(target, OpensOnClick)) Image17_Click();
}

void Form1::DblClick(PointerTarget target) {
    if (Handles(target, EndsOnDoubleClick)) SaveAndExit();
}

void Form1::DragMainWindow(float x, float y) {
    // While the dialog shows, moves neither drag the window nor let the strip out.
    if (services_.SettingsDialogVisible()) return;
    if (drag_.Dragging) {
        if (HandDragOver()) return;
        DragBy(window, drag_, x, y);
    }
    // Every move, dragging or not, holds the strip out and enables the timer that collapses it.
    window.SetHeight(static_cast<float>(window.CollapsedHeight + RevealHeight));
    services_.SetRevealTimerEnabled(true);
}

void Form1::Image17_Click() {
    // Takes the strip's height off the current height rather than setting the collapsed height.
    window.SetHeight(static_cast<float>(window.Height() - RevealHeight));
    services_.ShowSettingsDialog();
}

void Form1::SaveAndExit() {
    // The store lets events run while it writes; a second double-click
    // among them must not start a second save.
    if (saving_) return;
    saving_ = true;
    Lines lines = SettingsLines(WholeTwips(window.Left), WholeTwips(window.Top), settings_);
    const SettingsPlace place = WhereSettingsLive(services_.SettingsFacts());
    MakeSettingsFolder(place);
    ReadWriteLines(place.writeTo, lines, WriteMode, NormalEncoding, services_);
    // The program ends only after the write returns.
    services_.EndAtOnce();
}

}  // namespace orvalen
