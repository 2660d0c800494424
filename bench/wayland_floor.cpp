// The least a program of the clock's kind can cost on a Wayland compositor
// with the layer shell, the floor the clock's layer path is measured
// against: the layer floor's surface (layer_floor.h), with one thread that
// sleeps in poll until just after each whole or half second of the wall
// clock and commits the dial once a second. What the compositor answers
// (the buffer it lets go) wakes it once.

#include <poll.h>

#include "layer_floor.h"

int main() {
    floors::LayerFloor floor;
    if (!floor.Open()) return 1;
    wl_display* display = floor.Display();
    pollfd poller{floor.Fd(), POLLIN, 0};
    for (;;) {
        while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
        wl_display_flush(display);
        const int ready = poll(&poller, 1, floors::MillisecondsToNextHalfSecond(floors::WallClock()));
        if (ready > 0) {
            if (wl_display_read_events(display) < 0) return 0;
            wl_display_dispatch_pending(display);
            continue;
        }
        wl_display_cancel_read(display);
        const timespec now = floors::WallClock();
        if (now.tv_nsec < floors::HalfSecond) floor.Commit(now.tv_sec);
    }
}
