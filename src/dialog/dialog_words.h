#pragma once

// The words the dialog's background picture paints beside its controls, in
// the order of Option1 and Check1, and on its OK button. Assistive
// technology reads them as the controls' names.

#include <array>
#include <string_view>

namespace orvalen {

inline constexpr std::array<std::string_view, 3> StyleWords = {"ノーマルスタイル", "スマートスタイル", "エンブレムスタイル"};
inline constexpr std::array<std::string_view, 3> OptionBoxWords = {"戦争反対意思表示", "クロック表示", "am / pm 表示"};
inline constexpr std::string_view OkWord = "OK";

}  // namespace orvalen
