#pragma once

// Where the X server says the clock window stands. Qt tells a move only when
// the place differs from the one it told last, so a move that the window
// manager refused, which leaves the window where it stood, goes unsaid, and
// Qt's widget goes on holding the place it asked for. Every ConfigureNotify
// of the window is the window system's answer, a refusal too: after each,
// the place is read from the server.

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
struct xcb_connection_t;

namespace orvalen {

class PlaceWatch final : public QAbstractNativeEventFilter {
public:
    // The place of the window's client area in Qt's pixels, and whether the
    // window system is still placing the window as it first shows it (no
    // part of it has been exposed yet).
    using Report = std::function<void(QPoint place, bool firstPlacement)>;

    // Null where the window is not an X11 window.
    static std::unique_ptr<PlaceWatch> ForWindow(QWidget& window, Report report);
    ~PlaceWatch() override;
    PlaceWatch(const PlaceWatch&) = delete;
    PlaceWatch& operator=(const PlaceWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    PlaceWatch(QWidget& window, xcb_connection_t* connection, std::uint32_t id, Report report);
    void ReportPlace();

    QWidget& window_;
    xcb_connection_t* connection_;
    std::uint32_t id_;
    std::uint32_t root_;
    Report report_;
    bool exposed_ = false;
    // Answers that came together are read once, after the last of them.
    bool queued_ = false;
    bool queuedFirst_ = false;
};

}  // namespace orvalen
