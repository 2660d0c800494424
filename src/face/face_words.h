#pragma once

// The face in words, for those who cannot see it: what a screen reader
// tells of the clock.

#include <optional>
#include <string>

#include "face/surface.h"

namespace orvalen {

// The time as the digits and marks show it, the date and today's label:
// "18:10, 2003/04/19, Sat", or in 12-hour form "6:10 pm, 2003/04/19, Sat".
// Read from the slots, so it says what the readouts set, in every style.
// Without the seconds, it changes once a minute.
std::string FaceInWords(const Surface& surface, bool twelveHour);

// What a screen reader was last told of the face. It is told again only
// when the words change, once a minute, never at every tick.
class SpokenFace final {
public:
    // The words to tell, or none when they are the ones told last.
    std::optional<std::string> Update(std::string words);

private:
    std::string told_;
};

}  // namespace orvalen
