/*
 * Starts every element from its row in the Elements table, all visible. Width, Height and Place
 * take their size from the element's current picture, so SetPicture also changes its size. Place
 * converts the twips position to pixels and uses the picture's pixel size unchanged.
 */
#include "face/surface.h"

#include "common/units.h"

namespace orvalen {

Surface::Surface() {
    for (int i = 0; i < ElementCount; ++i) {
        const ElementDefinition& d = Elements[i];
        states_[i] = {d.initialPicture, d.leftTwips, d.topTwips, true};
    }
}

double Surface::Width(Element e) const { return PixelsToTwips(PictureSize((*this)[e].picture).width); }

double Surface::Height(Element e) const { return PixelsToTwips(PictureSize((*this)[e].picture).height); }

PixelRect ElementState::Place() const {
    const PixelSize size = PictureSize(picture);
    return {TwipsToPixels(leftTwips), TwipsToPixels(topTwips), size.width, size.height};
}

}  // namespace orvalen
