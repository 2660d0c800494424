#pragma once

// The optional panels, applied after a layout in the order banner, dial,
// am/pm. The banner and the "on" form of the am/pm marks move things
// relative to where the layout put them.

#include "common/choices.h"
#include "face/main_window_model.h"
#include "layout/placements.h"

namespace orvalen {

inline constexpr double BannerGrowth = 436.516;  // added to the window height
inline constexpr double BannerDrop = 435;        // added to the Top of what moves down
inline constexpr double AmPmShift = 449.37;      // added to the Left of the time row
inline constexpr double PmMarkDrop = 255;        // pm mark below the am mark

// Off does nothing.
void ApplyBannerOption(MainWindowModel& window, bool on);

// On shows the marks and shifts the time row; off puts the row back and
// parks the marks.
void ApplyAmPmOption(MainWindowModel& window, bool on);

// The style's layout, then the options in the order banner, dial, am/pm
// marks, as the start applies them: only what is on, since a fresh window
// shows its dial and keeps its marks where they were made.
void ApplyChoicesAtStart(MainWindowModel& window, const Choices& choices);

// The same as the dialog applies it: the dial shown or hidden, the marks
// shown or parked.
void ApplyChoices(MainWindowModel& window, const Choices& choices);

}  // namespace orvalen
