// A pointer for KWin's Wayland session: its fake input
// (org_kde_kwin_fake_input), which KWin offers a client such as this only
// when it runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1. Reads the commands
// of remote_pointer on standard input:
//   move DX DY       relative motion, in pixels, as a mouse moves
//   abs X Y          an absolute position, as a tablet or a virtual
//                    machine's pointer moves: KWin tells no relative motion
//   press BUTTON     1 left, 2 middle, 3 right
//   release BUTTON
// and answers each with a line "ok" once the compositor has taken it.
// Usage: fake_pointer (with WAYLAND_DISPLAY and XDG_RUNTIME_DIR of the session)

#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include "pointer_commands.h"

namespace {

// The interface as libwayland-client describes it (no scanner output of
// KDE's protocols is packaged for clients): its requests up to the last one
// sent, in the protocol's order.
const wl_message Requests[] = {
    {"authenticate", "ss", nullptr}, {"pointer_motion", "ff", nullptr},
    {"button", "uu", nullptr},       {"axis", "uf", nullptr},
    {"touch_down", "uff", nullptr},  {"touch_motion", "uff", nullptr},
    {"touch_up", "u", nullptr},      {"touch_cancel", "", nullptr},
    {"touch_frame", "", nullptr},    {"pointer_motion_absolute", "3ff", nullptr},
};
enum Request : uint32_t { Authenticate = 0, Motion = 1, Button = 2, MotionAbsolute = 9 };
constexpr uint32_t AbsoluteSince = 3;
const wl_interface FakeInput = {"org_kde_kwin_fake_input", 4, 10, Requests, 0, nullptr};

wl_proxy* input = nullptr;
uint32_t inputVersion = 0;

void Announce(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    if (std::strcmp(interface, FakeInput.name) != 0 || input != nullptr) return;
    inputVersion = version < 4 ? version : 4;
    input = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &FakeInput, inputVersion));
}

void Withdraw(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {Announce, Withdraw};

// Evdev codes of the buttons.
std::optional<uint32_t> EvdevButton(int button) {
    switch (button) {
        case 1: return 0x110;  // BTN_LEFT
        case 2: return 0x112;  // BTN_MIDDLE
        case 3: return 0x111;  // BTN_RIGHT
        default: return std::nullopt;
    }
}

// Sends one command line's request; false when the line is not a command.
bool Send(const char* line) {
    int x = 0;
    int y = 0;
    int button = 0;
    char action[16] = {};
    if (std::sscanf(line, "move %d %d", &x, &y) == 2) {
        wl_proxy_marshal(input, Motion, wl_fixed_from_int(x), wl_fixed_from_int(y));
    } else if (std::sscanf(line, "abs %d %d", &x, &y) == 2 && inputVersion >= AbsoluteSince) {
        wl_proxy_marshal(input, MotionAbsolute, wl_fixed_from_int(x), wl_fixed_from_int(y));
    } else if (std::sscanf(line, "%15s %d", action, &button) == 2 && EvdevButton(button) &&
               (std::strcmp(action, "press") == 0 || std::strcmp(action, "release") == 0)) {
        const uint32_t state = std::strcmp(action, "press") == 0 ? WL_POINTER_BUTTON_STATE_PRESSED
                                                                 : WL_POINTER_BUTTON_STATE_RELEASED;
        wl_proxy_marshal(input, Button, *EvdevButton(button), state);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "fake_pointer: cannot connect to the Wayland display\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, nullptr);
    wl_display_roundtrip(display);
    if (input == nullptr) {
        std::fprintf(stderr, "fake_pointer: the compositor offers no fake input (KWIN_WAYLAND_NO_PERMISSION_CHECKS)\n");
        return 1;
    }
    wl_proxy_marshal(input, Authenticate, "fake_pointer", "the clock's tests");
    return AnswerCommands("fake_pointer", display, [&](const char* line) { return Send(line); });
}
