#pragma once

// The settings dialog's surface: its client area and every control on it,
// defined once. The words of each are those its background picture paints
// beside it; assistive technology reads them as the control's name.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/choices.h"
#include "common/ground.h"
#include "common/pixel_rect.h"
#include "common/units.h"
#include "face/pictures.h"

namespace orvalen {

// A rectangle of the dialog's client area, in twips.
struct TwipRect {
    int left, top, width, height;

    PixelRect Pixels() const {
        return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
    }
};

inline constexpr TwipRect DialogClientArea{0, 0, 4425, 2565};

// In tab order.
enum class DialogControl : std::uint8_t { NormalStyle, MiniStyle, EmblemStyle, BannerBox, DialBox, AmPmBox, Ok };
inline constexpr int DialogControlCount = 7;

enum class ControlKind : std::uint8_t { StyleButton, OptionBox, OkButton };

struct DialogControlDefinition {
    std::string_view formName;
    ControlKind kind;
    TwipRect place;
    std::string_view words;
};

inline constexpr std::array<DialogControlDefinition, DialogControlCount> DialogControls = {{
    {"Option1(0)", ControlKind::StyleButton, {210, 930, 195, 165}, "ノーマルスタイル"},
    {"Option1(1)", ControlKind::StyleButton, {210, 1260, 195, 195}, "スマートスタイル"},
    {"Option1(2)", ControlKind::StyleButton, {210, 1590, 195, 195}, "エンブレムスタイル"},
    {"Check1(0)", ControlKind::OptionBox, {2460, 900, 195, 195}, "戦争反対意思表示"},
    {"Check1(1)", ControlKind::OptionBox, {2460, 1260, 195, 195}, "クロック表示"},
    {"Check1(2)", ControlKind::OptionBox, {2460, 1590, 195, 195}, "am / pm 表示"},
    // The OK hot spot: a transparent label that reports a click.
    {"Label1", ControlKind::OkButton, {3810, 1920, 525, 405}, "OK"},
}};

constexpr const DialogControlDefinition& Definition(DialogControl control) {
    return DialogControls[static_cast<int>(control)];
}

constexpr DialogControl StyleButton(Style style) { return static_cast<DialogControl>(static_cast<int>(style)); }
constexpr DialogControl OptionBox(Option option) {
    return static_cast<DialogControl>(static_cast<int>(DialogControl::BannerBox) + static_cast<int>(option));
}

// What a control chooses: a style button its style, a box its option.
constexpr std::optional<Style> StyleOf(DialogControl control) {
    if (Definition(control).kind != ControlKind::StyleButton) return std::nullopt;
    return static_cast<Style>(static_cast<int>(control));
}
constexpr std::optional<Option> OptionOf(DialogControl control) {
    if (Definition(control).kind != ControlKind::OptionBox) return std::nullopt;
    return static_cast<Option>(static_cast<int>(control) - static_cast<int>(DialogControl::BannerBox));
}

// The control under a point of the client area, in pixels; none over the
// bare background.
inline std::optional<DialogControl> ControlAt(PixelPoint point) {
    for (int i = 0; i < DialogControlCount; ++i)
        if (DialogControls[i].place.Pixels().Contains(point)) return static_cast<DialogControl>(i);
    return std::nullopt;
}

// Draws the dialog's client area onto a canvas that offers
// Fill(rect, colour) and Draw(picture, at, clip), in client pixels: the
// ground, then the background picture, which paints every control's words.
template <typename Canvas>
void ComposeDialog(Canvas& canvas) {
    const PixelRect area = DialogClientArea.Pixels();
    canvas.Fill(area, Ground);
    canvas.Draw(picture::DialogBackground, PixelPoint{0, 0}, area);
}

}  // namespace orvalen
