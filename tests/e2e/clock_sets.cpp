// How often the system says the wall clock was set, over a span of time:
// every program that listens for it (the clock does, to find the true
// second again) wakes each time. Some virtual machines' kernels say so
// several times a second with no program setting anything.
// Usage: clock_sets SECONDS   prints the count

#include <sys/timerfd.h>
#include <unistd.h>

#include <poll.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// A timer far in the future that the system cancels when the clock is set.
void Arm(int timer) {
    itimerspec far{};
    far.it_value.tv_sec = 0x7fffffff;
    timerfd_settime(timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr);
}

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: clock_sets SECONDS\n");
        return 2;
    }
    const double end = Now() + std::atof(argv[1]);
    const int timer = timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC);
    if (timer < 0) return 1;
    Arm(timer);
    int sets = 0;
    for (double now = Now(); now < end; now = Now()) {
        pollfd ready{timer, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>((end - now) * 1000) + 1) <= 0) continue;
        std::uint64_t expirations = 0;
        if (read(timer, &expirations, sizeof expirations) < 0 && errno == ECANCELED) {
            ++sets;
            Arm(timer);
        }
    }
    std::printf("%d\n", sets);
    return 0;
}
