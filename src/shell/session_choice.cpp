#include "shell/session_choice.h"

#include <string_view>

namespace orvalen {

bool TakeX11Path(const SessionFacts& facts, const std::function<bool()>& xServerAnswers) {
    return !facts.platformChosen && facts.waylandSession && facts.displayNamed && xServerAnswers();
}

std::string NoDisplayMessage(const DisplayNames& names) {
    constexpr std::string_view needs = "; the clock needs a desktop session (X11, or Wayland)";
    const auto quoted = [](const std::string& name) { return "'" + name + "'"; };
    std::string tried;
    if (!names.wayland.empty()) tried = quoted(names.wayland);
    if (!names.x11.empty()) tried += (tried.empty() ? "" : " or ") + quoted(names.x11);
    if (tried.empty()) return "no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set" + std::string(needs);
    return "cannot open display " + tried + std::string(needs);
}

}  // namespace orvalen
