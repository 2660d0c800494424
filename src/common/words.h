#pragma once

// The system's own words, each named once: the words of the settings file,
// which the layouts and the readouts look at too, and the program's title.

#include <array>
#include <string_view>

#include "common/choices.h"

namespace orvalen {

inline constexpr std::string_view ProgramTitle = "Orvalen";

// What assistive technology offers to do with the clock: the strip's click
// and the double-click.
inline constexpr std::string_view OpenSettingsAction = "open settings";
inline constexpr std::string_view SaveAndCloseAction = "save and close";

inline constexpr std::string_view OnWord = "on";
inline constexpr std::string_view OffWord = "off";

// The word the settings file holds for each style.
inline constexpr std::array<std::string_view, StyleCount> StyleWords = {"normal", "mini", "emblem"};

constexpr std::string_view WordOf(Style style) { return StyleWords[static_cast<int>(style)]; }

// Exactly "mini" or "emblem"; any other word, the empty one too, is the
// normal style.
constexpr Style StyleOf(std::string_view word) {
    for (const Style style : {Style::Mini, Style::Emblem})
        if (WordOf(style) == word) return style;
    return Style::Normal;
}

}  // namespace orvalen
