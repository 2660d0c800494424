#pragma once

#include <string>

#include "store/settings_location.h"

namespace orvalen {

// What Windows says about the places the settings could live in: the
// program's folder and whether the user can write it, where programs are
// installed, whether setup left its mark beside the program, and the user's
// roaming application data.
SettingsLocationFacts GatherSettingsFacts();

// The user running the program, as Windows knows them for good: their
// security identifier, "S-1-5-21-...".
std::string CurrentUser();

}  // namespace orvalen
