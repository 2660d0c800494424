#pragma once

// The three styles of the main window. Each layout sets the window's size,
// the places of the elements it handles and CollapsedHeight, and hides the
// banner; none moves the window on the screen or changes a picture.

#include "common/choices.h"
#include "face/main_window_model.h"

namespace orvalen {

void LayoutNormal(MainWindowModel& window);
void LayoutMini(MainWindowModel& window);
void LayoutEmblem(MainWindowModel& window);

// The layout of a style.
void LayoutFor(MainWindowModel& window, Style style);

}  // namespace orvalen
