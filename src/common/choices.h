#pragma once

// What the clock shows, as it acts on it: one of three styles and three
// options. The settings file keeps them as words; these are read from the
// words once (see store/settings_view.h).

#include <array>
#include <cstdint>

namespace orvalen {

// In the order of the dialog's style buttons. The one the dialog calls
// smart is the mini style.
enum class Style : std::uint8_t { Normal, Mini, Emblem };
inline constexpr int StyleCount = 3;

// In the order of the dialog's boxes and of their lines in the settings file.
enum class Option : std::uint8_t { Banner, Dial, AmPm };
inline constexpr int OptionCount = 3;

struct Choices final {
    Style style = Style::Normal;
    std::array<bool, OptionCount> options{};  // by Option

    constexpr bool operator[](Option option) const { return options[static_cast<int>(option)]; }
    constexpr bool& operator[](Option option) { return options[static_cast<int>(option)]; }
    friend constexpr bool operator==(const Choices&, const Choices&) = default;
};

}  // namespace orvalen
