/*
 * Gives the dialog's OK area the keys of a push button. Space pressed and then released while it
 * has focus calls the press; auto-repeat and other keys go on to QWidget, and losing focus cancels
 * a half-done press.
 */
#include "platform/ok_area.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "dialog/dialog_controls.h"
#include "platform/qt_geometry.h"

namespace orvalen {

OkArea::OkArea(QWidget* dialog, std::function<void()> pressed) : QWidget(dialog), pressed_(std::move(pressed)) {
    const DialogControlDefinition& ok = Definition(DialogControl::Ok);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QString::fromUtf8(ok.words));
    setGeometry(ToQRect(ok.place.Pixels()));
    setFocusPolicy(Qt::TabFocus);
}

// Ignored events go on to the parent dialog, so the pointer never stops here.
void OkArea::mousePressEvent(QMouseEvent* event) { event->ignore(); }
void OkArea::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }
void OkArea::mouseReleaseEvent(QMouseEvent* event) { event->ignore(); }

void OkArea::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) return QWidget::keyPressEvent(event);
    spaceDown_ = true;
}

void OkArea::keyReleaseEvent(QKeyEvent* event) {
    // Only a release that follows a press seen here counts, so Space pressed elsewhere and
    // released here does nothing.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !spaceDown_) return QWidget::keyReleaseEvent(event);
    spaceDown_ = false;
    Press();
}

void OkArea::focusOutEvent(QFocusEvent* event) {
    spaceDown_ = false;
    QWidget::focusOutEvent(event);
}

void OkArea::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

}  // namespace orvalen
