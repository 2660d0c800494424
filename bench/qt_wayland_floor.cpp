// The least a Qt program of the clock's kind can cost on a Wayland
// compositor with the layer shell: the Wayland floor's work
// (wayland_floor.cpp) done the Qt way, as the clock's layer path does it.
// A QGuiApplication on Qt's Wayland platform, a precise Qt timer that fires
// just after each whole and half second of the wall clock, and the layer
// floor's surface on a connection of its own, read on the main thread when
// the compositor writes to it. What it costs above the Wayland floor is
// Qt's event loop.

#include <QBasicTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimerEvent>

#include "layer_floor.h"

namespace {

class Floor final : public QObject {
public:
    explicit Floor(floors::LayerFloor& floor) : floor_(floor), reader_(floor.Fd(), QSocketNotifier::Read) {
        connect(&reader_, &QSocketNotifier::activated, this, [this] {
            wl_display* display = floor_.Display();
            while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
            if (wl_display_read_events(display) < 0) QCoreApplication::exit(0);
            wl_display_dispatch_pending(display);
        });
        // Aimed at the next half second, then every 500 ms from there.
        timer_.start(floors::MillisecondsToNextHalfSecond(floors::WallClock()), Qt::PreciseTimer, this);
    }

protected:
    void timerEvent(QTimerEvent*) override {
        if (!inPhase_) timer_.start(500, Qt::PreciseTimer, this);
        inPhase_ = true;
        const timespec now = floors::WallClock();
        if (now.tv_nsec >= floors::HalfSecond) return;
        floor_.Commit(now.tv_sec);
        wl_display_flush(floor_.Display());
    }

private:
    floors::LayerFloor& floor_;
    QSocketNotifier reader_;
    QBasicTimer timer_;
    bool inPhase_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "wayland");
    QGuiApplication application(argc, argv);
    floors::LayerFloor floor;
    if (!floor.Open()) return 1;
    Floor reader(floor);
    return application.exec();
}
