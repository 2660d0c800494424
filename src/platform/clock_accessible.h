#pragma once

#include <QAccessible>
#include <QWidget>

#include "shell/clock_app.h"

namespace orvalen {

// What a screen reader hears of the clock: a window named by its title and
// described by the face in words, which are told only while assistive
// technology listens and only when they change; and the clock's two
// actions, open settings and save and close.
class ClockAccessible final : private QAccessible::ActivationObserver {
public:
    ClockAccessible(QWidget& window, ClockApp& app);
    ~ClockAccessible() override;
    ClockAccessible(const ClockAccessible&) = delete;
    ClockAccessible& operator=(const ClockAccessible&) = delete;

    // Once the first frame is on the screen: from then on it tells.
    void Begin();
    // After every handler: nothing for anyone when none listens.
    void Tell();

private:
    void accessibilityActiveChanged(bool active) override;

    QWidget& window_;
    ClockApp& app_;
    bool begun_ = false;
};

}  // namespace orvalen
