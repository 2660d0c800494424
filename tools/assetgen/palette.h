#pragma once

#include <QColor>

// One palette for every picture, so the clock reads as one object.
namespace palette {

inline constexpr QColor Paper{0xff, 0xff, 0xff};
inline constexpr QColor Ink{0x1d, 0x2b, 0x4f};
inline constexpr QColor InkLight{0x2e, 0x42, 0x72};  // top of ink gradients
inline constexpr QColor InkDeep{0x12, 0x1b, 0x35};   // bottom of ink gradients
inline constexpr QColor Gold{0xb8, 0x97, 0x5a};
inline constexpr QColor GoldLight{0xe2, 0xcc, 0x98};
inline constexpr QColor GoldDeep{0x7e, 0x62, 0x34};
inline constexpr QColor Ivory{0xf6, 0xf1, 0xe4};  // lettering on ink
inline constexpr QColor Dim{0xc4, 0xc8, 0xd0};
inline constexpr QColor Hairline{0xe6, 0xe8, 0xed};  // rules that must stay near-white
inline constexpr QColor FeatherShade{0xd3, 0xda, 0xe6};
inline constexpr QColor FeatherLine{0xb3, 0xbd, 0xcf};

}  // namespace palette
