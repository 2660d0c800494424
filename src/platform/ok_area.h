#pragma once

#include <QWidget>
#include <functional>

namespace orvalen {

// OK over the dialog's painted button: Tab reaches it and Space presses it,
// as a push button; Return, Enter and Escape do nothing, for the dialog
// defines no keys of its own. The pointer goes on to the dialog, whose
// clock decides what a press and a release on OK's hot spot are.
class OkArea final : public QWidget {
public:
    OkArea(QWidget* dialog, std::function<void()> pressed);

    // What Space and assistive technology's press do.
    void Press() const { pressed_(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Only a focus frame: the button itself is painted in the background.
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> pressed_;
    bool spaceDown_ = false;
};

}  // namespace orvalen
