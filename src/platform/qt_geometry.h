#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include "common/ground.h"
#include "common/pixel_rect.h"

namespace orvalen {

inline QRect ToQRect(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }
inline PixelRect FromQRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
inline QColor ToQColor(Colour c) { return {c.red, c.green, c.blue}; }

// Asks Qt for the window's place and size together: a resize of Qt's own
// carries the place Qt heard of last, which can be where a window manager
// had the window for a moment while it put up its frame. The size is fixed,
// minimum and maximum alike, so that tiling window managers float the
// window and none resizes it.
inline void AskQtFor(QWidget& window, const PixelRect& place) {
    const QRect rect = ToQRect(place);
    if (QWindow* handle = window.windowHandle()) handle->setGeometry(rect);
    window.setFixedSize(rect.size());
    window.move(rect.topLeft());
}

}  // namespace orvalen
