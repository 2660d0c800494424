#pragma once

#include <QAccessible>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock_timer.h"
#include "platform/handler_runner.h"
#include "shell/form1.h"
#include "shell/pointer_routing.h"

namespace orvalen {

class PictureSet;
class PlaceWatch;
class ServerPictures;

// The main window on the screen: shows the model's elements, feeds the
// pointer and both timers into the shell, and tells assistive technology
// what the face shows.
class ClockWindow final : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    ClockWindow(HandlerRunner& runner, Form1& form, const PictureSet& pictures);
    ~ClockWindow() override;

    // Brings the screen up to the model: position, size, visibility, and a
    // repaint of exactly the elements that changed.
    void Sync();

    // Hands the drag held on the window to the window system's own move.
    bool StartSystemMove();

    void SetRevealTimerEnabled(bool enabled);
    bool RevealTimerActive() const { return revealTimer_.isActive(); }

    // None while the window is drawn inside the X server.
    QPaintEngine* paintEngine() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void Describe();
    DesktopPoint PointerOf(const QMouseEvent& event) const;
    void Ask(const QRect& place);
    void Reported(PlaceReport report);
    template <typename Canvas>
    void Compose(Canvas& canvas, QRect dirty) const;
    void DrawInServer(const QRegion& dirty);
    void QueueRemainingPictures();

    HandlerRunner& runner_;
    Form1& form_;
    const PictureSet& pictures_;
    std::unique_ptr<ServerPictures> server_;
    std::unique_ptr<PlaceWatch> placeWatch_;
    // The place and size last asked for, or last heard from the window
    // system: the window is asked again only when the model leaves it.
    std::optional<QRect> asked_;
    bool restQueued_ = false;
    // What the screen shows of each element, and where, in window pixels.
    struct OnScreen {
        ElementState state;
        QRect rect;
    };
    std::array<OnScreen, ElementCount> onScreen_;
    ClockTimer clockTimer_;
    QTimer revealTimer_;
    PointerCapture capture_;
    std::string described_;
};

}  // namespace orvalen
