#pragma once

#include <QColor>
#include <QRect>

#include "common/ground.h"
#include "common/pixel_rect.h"

namespace orvalen {

inline QRect ToQRect(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }
inline PixelRect FromQRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
inline QColor ToQColor(Colour c) { return {c.red, c.green, c.blue}; }

}  // namespace orvalen
