#pragma once

#include "common/units.h"

namespace orvalen {

// One set for both windows: only one of them can be dragged at a time,
// since the main window stays put while the settings dialog is shown.
struct DragValues {
    bool Dragging = false;  // while a button is held on a draggable surface
    float DragStartX = 0;   // twips, relative to the pressed control
    float DragStartY = 0;
    float PressLeftTwips = 0;  // where the window stood at the press
    float PressTopTwips = 0;

    void Press(float x, float y, float left, float top) {
        DragStartX = x;
        DragStartY = y;
        PressLeftTwips = left;
        PressTopTwips = top;
        Dragging = true;
    }
    void Release() { Dragging = false; }
};

// Where a drag takes one coordinate of a window: x relative to the pressed
// control of the window as it stands now (current). The pointer's travel
// since the press is rounded once, to the nearest whole pixel with an exact
// half away from zero, and added to the pixel the window stood at; the
// model then holds exactly that pixel, 15 twips to it. So the place shown,
// the place asked of the window system and the place saved agree at every
// scale, where the pointer comes in halves (scale 2) or other fractions of a
// pixel, and a travel of +136.5 moves it by as much as one of +137 would.
inline float DraggedTo(float x, float start, float current, float pressed) {
    const double travel = (static_cast<double>(x) - start + current - pressed) / TwipsPerPixel;
    return static_cast<float>(PixelsToTwips(TwipsToPixels(pressed) + NearestPixel(travel)));
}

// Moves a window by the pointer's travel since the button went down: Top
// first, then Left, in single precision, without bounds.
template <typename Window>
void DragBy(Window& window, const DragValues& drag, float x, float y) {
    window.TopTwips = DraggedTo(y, drag.DragStartY, window.TopTwips, drag.PressTopTwips);
    window.LeftTwips = DraggedTo(x, drag.DragStartX, window.LeftTwips, drag.PressLeftTwips);
}

}  // namespace orvalen
