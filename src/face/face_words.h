#pragma once

// The face in words, for those who cannot see it: what a screen reader
// tells of the clock.

#include <string>
#include <string_view>

#include "face/surface.h"

namespace orvalen {

// The time as the digits and marks show it, the date and today's label:
// "18:10, 2003/04/19, Sat", or in 12-hour form (amPmOption exactly "on", the
// word the tick was given) "6:10 pm, 2003/04/19, Sat". Read from the slots,
// so it says what the readouts set, in every style. Without the seconds, it
// changes once a minute.
std::string FaceInWords(const Surface& surface, std::string_view amPmOption);

}  // namespace orvalen
