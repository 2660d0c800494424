#include "artwork.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The centre sits on a pixel corner of the even cell, so the ring is
// symmetric and the top and bottom rows stay white.
constexpr QPointF Centre{DialCell / 2.0, DialCell / 2.0};
constexpr qreal RingRadius = 11.5;
constexpr qreal RingWidth = 1.0;
// Quarter ticks and the hand are two pixels wide: centred on the pixel
// corner they cover whole columns at 12, 3, 6 and 9 and stay crisp.
constexpr qreal TickOuter = 10;
constexpr qreal QuarterTickInner = 7;
constexpr qreal QuarterTickWidth = 2;
constexpr qreal HourDotRadius = 0.75;
constexpr qreal HourDotDistance = 9;
constexpr qreal HandLength = 9;
constexpr qreal TailLength = 2.5;
constexpr qreal HandWidth = 2;
constexpr qreal HubRadius = 2;

void PaintRing(QPainter& p) {
    p.setPen(QPen(palette::Ink, RingWidth));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(Centre, RingRadius, RingRadius);
}

void PaintTicks(QPainter& p) {
    p.save();
    p.translate(Centre);
    for (int hour = 0; hour < 12; ++hour) {
        if (hour % 3 == 0) {
            p.fillRect(QRectF(-QuarterTickWidth / 2, -TickOuter, QuarterTickWidth, TickOuter - QuarterTickInner),
                       palette::Ink);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(palette::Ink);
            p.drawEllipse(QPointF(0, -HourDotDistance), HourDotRadius, HourDotRadius);
        }
        p.rotate(30);
    }
    p.restore();
}

void PaintHand(QPainter& p, qreal degrees) {
    p.save();
    p.translate(Centre);
    p.rotate(degrees);
    p.setPen(QPen(palette::Gold, HandWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, TailLength), QPointF(0, -HandLength));
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(palette::GoldDeep);
    p.drawEllipse(Centre, HubRadius, HubRadius);
    p.setBrush(palette::GoldLight);
    p.drawEllipse(Centre, HubRadius * 0.45, HubRadius * 0.45);
}

}  // namespace

void PaintDial(QPainter& p, qreal degrees) {
    PaintRing(p);
    PaintTicks(p);
    PaintHand(p, degrees);
}
