#pragma once

// The place a window was last asked to take, or last heard to stand at. A
// window is asked again only when the model leaves that place: a repeated
// request costs the window system a round for nothing, and a place the
// window system refused and put the window elsewhere is not asked again.

#include <array>
#include <cstddef>
#include <optional>

#include "common/pixel_rect.h"

namespace orvalen {

class PlaceRequest final {
public:
    struct Change {
        bool moves;    // to another top-left corner
        bool resizes;  // to another size
    };

    // What asking for place changes; none when it need not be asked. The
    // place then counts as asked.
    std::optional<Change> Ask(const PixelRect& place);

    // The window system says the window stands there.
    void Heard(PixelPoint where);

    // The next request is made whatever it asks (the window's scale changed).
    void Forget() { last_.reset(); }

    // The place last asked or heard of, and the one last asked for.
    const std::optional<PixelRect>& Last() const { return last_; }
    const std::optional<PixelRect>& LastAsked() const { return asked_; }

    // Whether where is a place asked for before the last one: the late word
    // of a window system that tells of a run of moves after later ones were
    // made (an X window manager under Wine, on a busy machine). Taken as the
    // window system's own move, it would undo the rest of a drag.
    bool AskedBeforeTheLast(PixelPoint where) const;

private:
    // Enough for the moves of a drag that a window system under load has
    // yet to tell of.
    static constexpr std::size_t RecentMoves = 64;

    std::optional<PixelRect> last_;
    std::optional<PixelRect> asked_;
    std::array<std::optional<PixelPoint>, RecentMoves> earlier_{};
    std::size_t nextEarlier_ = 0;
};

}  // namespace orvalen
