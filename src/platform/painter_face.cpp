/*
 * Paints the face in Qt's paint events: a change only asks for an update, and the paint composes
 * the frame over the bounding rectangle of the region.
 */
#include "platform/painter_face.h"

#include "platform/painter_canvas.h"
#include "platform/picture_set.h"

namespace orvalen {

void PainterFace::Changed(QWidget& window, const ShownFrame&, const QRegion& changed) { window.update(changed); }

void PainterFace::Paint(QWidget& window, const ShownFrame& frame, const QRegion& region) {
    PainterCanvas canvas(window, pictures_);
    frame.Compose(canvas, FromQRect(region.boundingRect()));
}

void PainterFace::LoadTheRest() {
    // Indexes every picture except the dialog's background, so that later paints find them loaded.
    for (PictureId id = 0; id < PictureCount; ++id)
        if (id != picture::DialogBackground) pictures_[id];
}

}  // namespace orvalen
