/*
 * Keeps the main window model's place in step with where the window system reports the window
 * stands. Report compares each report with the place the model asks for. It notes when a move the
 * program asked for was ignored, and otherwise writes the reported pixels into the model as twips.
 * PlaceAtDesign and BringBackIfLost put the window at its design place, pushed onto the usable
 * area of the screen that shows most of it, and HandDragOver gives a drag to the window system
 * once moves are its own.
 */
#include "shell/place_keeper.h"

#include <algorithm>

#include "common/units.h"

namespace orvalen {

bool MoveIgnored(const PixelRect& asked, PixelPoint stood, PixelPoint reported, const Screens& screens) {
    // A move counts as ignored only when the window stayed exactly where it stood, the asked
    // top-left differed from that, and some screen's usable area holds the whole asked rectangle.
    return reported == stood && asked.TopLeft() != stood &&
           std::any_of(screens.begin(), screens.end(),
                       [&](const Screen& screen) { return screen.available.Intersected(asked) == asked; });
}

void PlaceAtDesign(MainWindowModel& window, const Screens& screens) {
    window.LeftTwips = DesignWindowLeft;
    window.TopTwips = DesignWindowTop;
    const PixelRect place = window.Place();
    const Screen* screen = ScreenShowingMost(place, screens);
    if (!screen) return;
    const PixelPoint kept = KeptWithin(place, screen->available);
    if (kept == place.TopLeft()) return;
    window.LeftTwips = static_cast<float>(PixelsToTwips(kept.x));
    window.TopTwips = static_cast<float>(PixelsToTwips(kept.y));
}

void BringBackIfLost(MainWindowModel& window, const Screens& screens) {
    if (!AnyScreenShows(screens, window.Place())) PlaceAtDesign(window, screens);
}

void PlaceKeeper::Report(MainWindowModel& window, PlaceReport report, const Screens& screens) {
    const PixelRect asked = window.Place();
    // Needs an earlier report, since on the first one standing_ is empty; once set, ignoresMoves_
    // is never cleared.
    if (report.unansweredMove && standing_ && MoveIgnored(*report.unansweredMove, *standing_, report.where, screens))
        ignoresMoves_ = true;
    // Recorded before the early returns, so the next report is always judged against this one.
    standing_ = report.where;
    if (report.where == asked.TopLeft()) return;
    // Only the first report that is off the asked place and marked as first placement is let pass,
    // keeping the model's place so it is asked for again; every later mismatch is taken into the
    // model.
    if (report.firstPlacement && !askedAgain_) {
        askedAgain_ = true;
        return;
    }
    window.LeftTwips = static_cast<float>(PixelsToTwips(report.where.x));
    window.TopTwips = static_cast<float>(PixelsToTwips(report.where.y));
}

bool PlaceKeeper::HandDragOver(WindowSystem& windows, WindowRole window, DragValues& drag) const {
    // The window system is asked only when moves are its own; if it refuses, the drag stays the
    // program's and the values are kept.
    if (!WindowSystemMoves() || !windows.StartSystemMove(window)) return false;
    // No moves or release of this drag will come, so the program's drag state is let go here.
    drag.Release();
    return true;
}

}  // namespace orvalen
