#pragma once

// What shows behind the pictures: the clock and its dialog are white where
// no picture covers them, as their design has it.

#include <cstdint>

namespace orvalen {

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    // As 0xRRGGBB.
    constexpr std::uint32_t Rgb() const { return std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue; }
};

inline constexpr Colour Ground{255, 255, 255};

}  // namespace orvalen
