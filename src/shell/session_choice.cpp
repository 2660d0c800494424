#include "shell/session_choice.h"

#include <algorithm>

namespace orvalen {
namespace {

constexpr std::string_view LayerShellGlobal = "zwlr_layer_shell_v1";

// The compositors known to put an X11 window where it asks to stand and to
// move it when it asks, each by a global only it offers. Every other one
// either places X11 windows itself and ignores their moves (weston), or
// forces them to its own size (cage), or has not been seen to honour them.
struct KnownCompositor {
    std::string_view global;
    std::string_view name;
};
constexpr KnownCompositor HonoursX11Places[] = {
    {"gtk_shell1", "mutter"},
    {"org_kde_plasma_shell", "KWin"},
    {"org_kde_kwin_blur_manager", "KWin"},
};

bool Offers(const std::vector<std::string>& globals, std::string_view name) {
    return std::find(globals.begin(), globals.end(), name) != globals.end();
}

bool HonoursX11Windows(const std::vector<std::string>& globals) {
    return std::any_of(std::begin(HonoursX11Places), std::end(HonoursX11Places),
                       [&](const KnownCompositor& known) { return Offers(globals, known.global); });
}

std::optional<SessionChoice> ChosenByUser(const std::string& word, const SessionQuestions& ask) {
    if (word == "x11") return SessionChoice{WindowPath::X11, ""};
    if (word == "wayland") return SessionChoice{WindowPath::Native, ""};
    if (word != "layer") return std::nullopt;
    if (Offers(ask.waylandGlobals(), LayerShellGlobal)) return SessionChoice{WindowPath::Layer, ""};
    return SessionChoice{WindowPath::Native,
                         "ORVALEN_WINDOW=layer: the compositor offers no layer shell; the clock is a window it places"};
}

}  // namespace

SessionChoice ChooseWindowPath(const SessionFacts& facts, const SessionQuestions& ask) {
    std::string warning;
    if (!facts.windowChosen.empty()) {
        if (auto chosen = ChosenByUser(facts.windowChosen, ask)) return *chosen;
        warning = "ORVALEN_WINDOW is x11, layer or wayland, not '" + facts.windowChosen + "'; the clock chooses";
    }
    if (facts.platformChosen || !facts.waylandSession) return {WindowPath::LeftToQt, warning};
    const std::vector<std::string> globals = ask.waylandGlobals();
    // No compositor answered: an X server that does is the only way left.
    if (globals.empty()) {
        if (facts.displayNamed && ask.xServerAnswers()) return {WindowPath::X11, warning};
        return {WindowPath::Native, warning};
    }
    if (HonoursX11Windows(globals) && facts.displayNamed && ask.xServerAnswers()) return {WindowPath::X11, warning};
    if (Offers(globals, LayerShellGlobal)) return {WindowPath::Layer, warning};
    return {WindowPath::Native, warning};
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
