/*
 * Draws the rules and the lozenge as filled shapes on the painter, with no pen involved.
 */
#include "ornaments.h"

#include <QPainter>
#include <QPainterPath>

void Hairline(QPainter& p, int x0, int x1, int y, const QColor& color) { p.fillRect(QRect(x0, y, x1 - x0, 1), color); }

void DottedRule(QPainter& p, int x0, int x1, int y, const QColor& color) {
    constexpr int Pitch = 3;
    // Dots fall every third pixel from x0 and stop before x1, so 10 to 20 gives dots at 10, 13, 16
    // and 19.
    for (int x = x0; x < x1; x += Pitch) p.fillRect(QRect(x, y, 1, 1), color);
}

void Lozenge(QPainter& p, QPointF centre, double radius, const QColor& color) {
    QPainterPath path;
    path.moveTo(centre.x(), centre.y() - radius);
    path.lineTo(centre.x() + radius, centre.y());
    path.lineTo(centre.x(), centre.y() + radius);
    path.lineTo(centre.x() - radius, centre.y());
    path.closeSubpath();
    p.fillPath(path, color);
}
