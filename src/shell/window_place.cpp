#include "shell/window_place.h"

#include <algorithm>

#include "common/units.h"

namespace orvalen {

bool MoveIgnored(const PixelRect& asked, PixelPoint stood, PixelPoint reported, const Screens& screens) {
    return reported == stood && asked.TopLeft() != stood &&
           std::any_of(screens.begin(), screens.end(),
                       [&](const Screen& screen) { return screen.available.Intersected(asked) == asked; });
}

void BringBackIfLost(MainWindowModel& window, const Screens& screens) {
    if (AnyScreenShows(screens, window.Place())) return;
    window.Left = DesignWindowLeft;
    window.Top = DesignWindowTop;
}

void WindowPlace::Report(MainWindowModel& window, PlaceReport report, const Screens& screens) {
    const PixelRect asked = window.Place();
    if (report.unansweredMove && standing_ && MoveIgnored(*report.unansweredMove, *standing_, report.where, screens))
        ignoresMoves_ = true;
    standing_ = report.where;
    if (report.where == asked.TopLeft()) return;
    if (report.firstPlacement && !askedAgain_) {
        askedAgain_ = true;
        return;
    }
    window.Left = static_cast<float>(PixelsToTwips(report.where.x));
    window.Top = static_cast<float>(PixelsToTwips(report.where.y));
}

bool WindowPlace::HandDragOver(WindowSystem& windows, WindowRole window, DragValues& drag) const {
    if (!WindowSystemMoves() || !windows.StartSystemMove(window)) return false;
    drag.Release();
    return true;
}

}  // namespace orvalen
