#pragma once

#include <QPainter>

#include "common/ground.h"
#include "platform/picture_set.h"
#include "platform/qt_geometry.h"

namespace orvalen {

// A canvas of the core's drawing (ShownFrame::Compose, ComposeDialog) over
// QPainter, in the widget's logical pixels, for a paint event: Qt clips the
// painter to the event's region, which holds every rectangle drawn.
class PainterCanvas final {
public:
    PainterCanvas(QPaintDevice& device, const PictureSet& pictures) : painter_(&device), pictures_(pictures) {}

    void Fill(const PixelRect& rect, Colour colour) { painter_.fillRect(ToQRect(rect), ToQColor(colour)); }
    void Draw(PictureId id, PixelPoint at, const PixelRect&) { painter_.drawPixmap(QPoint(at.x, at.y), pictures_[id]); }

private:
    QPainter painter_;
    const PictureSet& pictures_;
};

}  // namespace orvalen
