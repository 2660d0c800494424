// The command loop the tests' Wayland pointers share: one command a line on
// standard input, each answered "ok" once the compositor has handled it.
#pragma once

#include <wayland-client.h>

#include <cstdio>

// Sends each line by send(line), false for a line that is no command; a
// round trip tells when the compositor has handled it. The status to end
// with.
template <typename Send>
int AnswerCommands(const char* tool, wl_display* display, Send send) {
    char line[128];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        if (!send(line)) {
            std::fprintf(stderr, "%s: not a command: %s", tool, line);
            return 1;
        }
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "%s: the compositor closed the connection\n", tool);
            return 1;
        }
        std::puts("ok");
        std::fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
