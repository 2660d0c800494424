#pragma once

// The system's own words, each named once: the words of the settings file,
// which the layouts and the readouts look at too, and the program's title.

#include <string_view>

namespace orvalen {

inline constexpr std::string_view ProgramTitle = "Orvalen";

inline constexpr std::string_view NormalMode = "normal";
inline constexpr std::string_view MiniMode = "mini";
inline constexpr std::string_view EmblemMode = "emblem";
inline constexpr std::string_view OnWord = "on";
inline constexpr std::string_view OffWord = "off";

}  // namespace orvalen
