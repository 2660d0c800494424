#pragma once

// The three faces of the main window. Each sets the window's size, the
// places of the elements it handles and CollapsedHeight, and hides the
// banner; none moves the window on the screen or changes a picture.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/words.h"
#include "face/main_window.h"

namespace orvalen {

void LayoutNormal(MainWindow& window);
void LayoutMini(MainWindow& window);
void LayoutEmblem(MainWindow& window);

// The faces in the order of the dialog's style buttons, each with the mode
// word that selects it.
enum Face : std::uint8_t { NormalFace, MiniFace, EmblemFace };

struct FaceLayout {
    std::string_view mode;
    void (*layout)(MainWindow&);
};

inline constexpr std::array<FaceLayout, 3> FaceLayouts = {{
    {NormalMode, LayoutNormal},
    {MiniMode, LayoutMini},
    {EmblemMode, LayoutEmblem},
}};

// The face a mode word selects: exactly "mini" or "emblem", anything else
// the normal face.
Face FaceForMode(std::string_view displayMode);

inline void LayoutForMode(MainWindow& window, std::string_view displayMode) {
    FaceLayouts[FaceForMode(displayMode)].layout(window);
}

}  // namespace orvalen
