#pragma once

#include "platform/face_drawing.h"

namespace orvalen {

class PictureSet;

// The face painted through Qt, into Qt's buffer of the window: on every
// path but X11, for fractional pixel ratios, and for
// ORVALEN_CLIENT_PAINTING=1.
class PainterFace final : public FaceDrawing {
public:
    explicit PainterFace(const PictureSet& pictures) : pictures_(pictures) {}

    bool DrawsOnScreen() const override { return false; }
    // Painted when the event loop next runs, however many changes come
    // before.
    void Changed(QWidget& window, const ShownFrame& frame, const QRegion& changed) override;
    void Paint(QWidget& window, const ShownFrame& frame, const QRegion& region) override;
    void LoadTheRest() override;

private:
    const PictureSet& pictures_;
};

}  // namespace orvalen
