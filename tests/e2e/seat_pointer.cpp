// A pointer for a headless wlroots compositor (sway): a virtual pointer
// device (wlr-virtual-pointer-unstable-v1) on its seat. With no input device
// (WLR_LIBINPUT_NO_DEVICES=1) the seat offers clients no pointer at all, and
// the compositor's own cursor commands (`swaymsg seat - cursor move`) bypass
// its interactive move: only a device's motion drags a window it moves. Reads
// the commands of remote_pointer on standard input:
//   move DX DY       relative motion, in pixels and their fractions
//   press BUTTON     1 left, 2 middle, 3 right
//   release BUTTON
// and answers each with a line "ok" once the compositor has taken it.
// Usage: seat_pointer (with WAYLAND_DISPLAY and XDG_RUNTIME_DIR of the session)

#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

#include "pointer_commands.h"

namespace {

// The protocol's two interfaces as libwayland-client describes them (no
// scanner output of this protocol is packaged): the requests up to the last
// one sent, in the protocol's order.
const wl_message PointerRequests[] = {
    {"motion", "uff", nullptr}, {"motion_absolute", "uuuuu", nullptr},
    {"button", "uuu", nullptr}, {"axis", "uuf", nullptr},
    {"frame", "", nullptr},
};
enum PointerRequest : uint32_t { Motion = 0, Button = 2, Frame = 4 };
const wl_interface VirtualPointer = {"zwlr_virtual_pointer_v1", 1, 5, PointerRequests, 0, nullptr};
const wl_interface* CreateTypes[] = {&wl_seat_interface, &VirtualPointer};
const wl_message ManagerRequests[] = {{"create_virtual_pointer", "?on", CreateTypes}};
const wl_interface VirtualPointerManager = {"zwlr_virtual_pointer_manager_v1", 1, 1, ManagerRequests, 0, nullptr};

struct Globals final {
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
};

void Announce(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, VirtualPointerManager.name) == 0) {
        globals->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &VirtualPointerManager, 1));
    }
}

void Withdraw(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {Announce, Withdraw};

uint32_t NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// Evdev codes of the buttons.
std::optional<uint32_t> EvdevButton(int button) {
    switch (button) {
        case 1: return 0x110;  // BTN_LEFT
        case 2: return 0x112;  // BTN_MIDDLE
        case 3: return 0x111;  // BTN_RIGHT
        default: return std::nullopt;
    }
}

// Sends one command line's events; false when the line is not a command.
bool Send(wl_proxy* pointer, const char* line) {
    double dx = 0;
    double dy = 0;
    int button = 0;
    char action[16] = {};
    if (std::sscanf(line, "move %lf %lf", &dx, &dy) == 2) {
        wl_proxy_marshal(pointer, Motion, NowMs(), wl_fixed_from_double(dx), wl_fixed_from_double(dy));
    } else if (std::sscanf(line, "%15s %d", action, &button) == 2 && EvdevButton(button) &&
               (std::strcmp(action, "press") == 0 || std::strcmp(action, "release") == 0)) {
        const uint32_t state = std::strcmp(action, "press") == 0 ? WL_POINTER_BUTTON_STATE_PRESSED
                                                                 : WL_POINTER_BUTTON_STATE_RELEASED;
        wl_proxy_marshal(pointer, Button, NowMs(), *EvdevButton(button), state);
    } else {
        return false;
    }
    wl_proxy_marshal(pointer, Frame);
    return true;
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "seat_pointer: cannot connect to the Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.seat == nullptr || globals.manager == nullptr) {
        std::fprintf(stderr, "seat_pointer: the compositor offers no seat or no virtual pointers\n");
        return 1;
    }
    wl_proxy* pointer = wl_proxy_marshal_constructor(globals.manager, 0, &VirtualPointer, globals.seat, nullptr);
    return AnswerCommands("seat_pointer", display, [&](const char* line) { return Send(pointer, line); });
}
