#pragma once

#include <QRect>

#include "common/pixel_rect.h"

namespace orvalen {

inline QRect ToQRect(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }
inline PixelRect FromQRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace orvalen
