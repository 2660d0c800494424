#pragma once

// Where the window system says the clock window stands. Qt tells a move
// only when the place differs from the one it told last, so a move that the
// window manager refused, which leaves the window where it stood, goes
// unsaid, and Qt's widget goes on holding the place it asked for. Every
// ConfigureNotify that carries the window's place on the desktop is the
// window system's answer, a refusal too. A window manager that ignores a
// move without the answer it owes is asked a moment later: the server then
// tells where the window stands.

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "shell/place_keeper.h"
#include "shell/place_request.h"

class QWidget;
struct xcb_connection_t;

namespace orvalen {

class PlaceWatch final : public QAbstractNativeEventFilter {
public:
    using Report = std::function<void(PlaceReport)>;

    // Null where the window is not an X11 window. request: the place the
    // program last asked of the window, or heard it stands at.
    static std::unique_ptr<PlaceWatch> ForWindow(QWidget& window, const PlaceRequest& request, Report report);
    ~PlaceWatch() override;
    PlaceWatch(const PlaceWatch&) = delete;
    PlaceWatch& operator=(const PlaceWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The program asked the window system to move the window.
    void Asked();

private:
    // A window manager answers in a few milliseconds; one that is slower
    // than this only gets the drags to move the window itself, and an
    // answer this long after the window first showed is no placement.
    static constexpr int AnswerWaitMs = 300;

    PlaceWatch(QWidget& window, xcb_connection_t* connection, std::uint32_t id, const PlaceRequest& request,
               Report report);
    bool WindowManagerRuns() const;
    void Answered(QPoint place);
    void Unanswered();

    QWidget& window_;
    xcb_connection_t* connection_;
    std::uint32_t id_;
    std::uint32_t root_;
    const PlaceRequest& request_;
    Report report_;
    bool framed_ = false;
    // Since the window first showed, until the first answer after it.
    std::optional<QElapsedTimer> placing_;
    bool placed_ = false;
    // The last answer, not yet told.
    QPoint answer_;
    bool answerFirst_ = false;
    bool answerQueued_ = false;
    QTimer answerWait_;
};

}  // namespace orvalen
