#pragma once

// Rectangles of the desktop in whole pixels, where the window system puts
// windows and screens.

#include <algorithm>
#include <vector>

namespace orvalen {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(PixelPoint, PixelPoint) = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr PixelPoint TopLeft() const { return {left, top}; }
    constexpr int Right() const { return left + width; }  // one past the last column
    constexpr int Bottom() const { return top + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(PixelPoint p) const { return p.x >= left && p.x < Right() && p.y >= top && p.y < Bottom(); }
    constexpr PixelRect Intersected(const PixelRect& o) const {
        const int l = std::max(left, o.left);
        const int t = std::max(top, o.top);
        return {l, t, std::max(0, std::min(Right(), o.Right()) - l), std::max(0, std::min(Bottom(), o.Bottom()) - t)};
    }
    constexpr long long Area() const { return IsEmpty() ? 0 : static_cast<long long>(width) * height; }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A screen of the desktop: all of it, and the part windows may use (less
// the panels).
struct Screen {
    PixelRect geometry;
    PixelRect available;
};

// The primary screen first.
using Screens = std::vector<Screen>;

// Whether any screen shows a pixel of the rectangle. Where the window system
// names no screen at all, nothing can be said to be off it.
inline bool AnyScreenShows(const Screens& screens, const PixelRect& rect) {
    return screens.empty() || std::any_of(screens.begin(), screens.end(), [&](const Screen& screen) {
               return !screen.geometry.Intersected(rect).IsEmpty();
           });
}

// Where the rectangle's top-left corner goes when it moves no further than it
// must to lie wholly inside the area; one larger than the area keeps its
// top-left corner inside it.
constexpr PixelPoint KeptWithin(const PixelRect& rect, const PixelRect& area) {
    const auto onto = [](int position, int length, int start, int end) {
        return std::clamp(position, start, std::max(start, end - length));
    };
    return {onto(rect.left, rect.width, area.left, area.Right()), onto(rect.top, rect.height, area.top, area.Bottom())};
}

// The screen that shows most of the rectangle: the primary one when none
// shows any of it, none when there are no screens.
inline const Screen* ScreenShowingMost(const PixelRect& rect, const Screens& screens) {
    const Screen* best = screens.empty() ? nullptr : &screens.front();
    long long bestArea = 0;
    for (const Screen& screen : screens) {
        const long long area = screen.geometry.Intersected(rect).Area();
        if (area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace orvalen
