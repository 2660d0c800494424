#pragma once

// The clock never asks for attention, yet a window manager may mark it so:
// one that would not give it the keyboard at its start (it shows without
// taking the typing from the user's window) marks it as demanding attention
// instead, and a task bar then highlights it at every login. On X11 this
// takes any such mark back as soon as it is set.

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <memory>

class QWidget;
struct xcb_connection_t;

namespace orvalen {

class AttentionGuard final : public QAbstractNativeEventFilter {
public:
    // Null where the window is not an X11 window. A mark set already is
    // taken back at once.
    static std::unique_ptr<AttentionGuard> ForWindow(QWidget& window);
    ~AttentionGuard() override;
    AttentionGuard(const AttentionGuard&) = delete;
    AttentionGuard& operator=(const AttentionGuard&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    AttentionGuard(xcb_connection_t* connection, std::uint32_t window);
    bool DemandsAttention() const;
    void TakeBack() const;

    xcb_connection_t* connection_;
    std::uint32_t window_;
    std::uint32_t root_;
    std::uint32_t state_;      // _NET_WM_STATE
    std::uint32_t attention_;  // _NET_WM_STATE_DEMANDS_ATTENTION
};

}  // namespace orvalen
