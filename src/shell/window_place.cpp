/*
 * Keeps the main window model's Left and Top in step with where the window system reports the
 * window stands. Report notes an ignored move and takes the reported place into the model, letting
 * only the first mismatched first placement pass. The design-place helpers push the window onto
 * the usable area of the screen that shows most of it. HandDragOver passes a drag to the window
 * system once moves are its own.
 */
#include "shell/window_place.h"

#include <algorithm>

#include "common/units.h"

namespace orvalen {

bool MoveIgnored(const PixelRect& asked, PixelPoint stood, PixelPoint reported, const Screens& screens) {
    // True only when the window stayed put, a different corner was asked, and some screen's usable
    // area holds the whole asked rectangle.
    return reported == stood && asked.TopLeft() != stood &&
           std::any_of(screens.begin(), screens.end(),
                       [&](const Screen& screen) { return screen.available.Intersected(asked) == asked; });
}

void PlaceAtDesign(MainWindowModel& window, const Screens& screens) {
    // The design values are set first, so Place() below measures the window at its design
    // position.
    window.Left = DesignWindowLeft;
    window.Top = DesignWindowTop;
    const PixelRect place = window.Place();
    const Screen* screen = ScreenShowingMost(place, screens);
    if (!screen) return;
    const PixelPoint kept = KeptWithin(place, screen->available);
    // Already wholly on the usable area, the design place is kept unchanged.
    if (kept == place.TopLeft()) return;
    window.Left = static_cast<float>(PixelsToTwips(kept.x));
    window.Top = static_cast<float>(PixelsToTwips(kept.y));
}

void BringBackIfLost(MainWindowModel& window, const Screens& screens) {
    if (!AnyScreenShows(screens, window.Place())) PlaceAtDesign(window, screens);
}

void WindowPlace::Report(MainWindowModel& window, PlaceReport report, const Screens& screens) {
    const PixelRect asked = window.Place();
    // Without an earlier standing place, nothing can be judged; once set, ignoresMoves_ stays set.
    if (report.unansweredMove && standing_ && MoveIgnored(*report.unansweredMove, *standing_, report.where, screens))
        ignoresMoves_ = true;
    // Stored before the early returns, so every report becomes the base for the next.
    standing_ = report.where;
    if (report.where == asked.TopLeft()) return;
    // The first mismatched first placement is skipped once, so the model's place is asked again;
    // afterwards the reported place wins.
    if (report.firstPlacement && !askedAgain_) {
        askedAgain_ = true;
        return;
    }
    window.Left = static_cast<float>(PixelsToTwips(report.where.x));
    window.Top = static_cast<float>(PixelsToTwips(report.where.y));
}

bool WindowPlace::HandDragOver(WindowSystem& windows, WindowRole window, DragValues& drag) const {
    // A refusal leaves the drag with the program and its values untouched.
    if (!WindowSystemMoves() || !windows.StartSystemMove(window)) return false;
    drag.Release();
    return true;
}

}  // namespace orvalen
