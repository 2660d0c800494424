#pragma once

// One clock per user and settings file: a second start shows the running
// clock and ends. Two users, or two copies in two folders, are two clocks.

#include <string>
#include <string_view>

#include "store/settings_location.h"

namespace orvalen {

// The name of the clock that user would start with these facts: the same for
// the same user and settings file, another for any other. Short, and made of
// letters, digits and '-' alone, so that it can name a lock file, a local
// socket or a named mutex.
std::string OneClockName(std::string_view user, const SettingsLocationFacts& facts);

}  // namespace orvalen
