#include "shell/session_choice.h"

#include <algorithm>

namespace orvalen {
namespace {

constexpr std::string_view LayerShellGlobal = "zwlr_layer_shell_v1";
// Globals that only mutter or KWin offer.
constexpr std::string_view HonoursX11PlacesGlobals[] = {"gtk_shell1", "org_kde_plasma_shell",
                                                        "org_kde_kwin_blur_manager"};

bool Offers(const std::vector<std::string>& globals, std::string_view name) {
    return std::find(globals.begin(), globals.end(), name) != globals.end();
}

bool HonoursX11Places(const std::vector<std::string>& globals) {
    return std::any_of(std::begin(HonoursX11PlacesGlobals), std::end(HonoursX11PlacesGlobals),
                       [&](std::string_view name) { return Offers(globals, name); });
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
    const bool layerShell = Offers(globals, LayerShellGlobal);
    if (layerShell && !HonoursX11Places(globals)) return {WindowPath::Layer, warning};
    if (facts.displayNamed && ask.xServerAnswers()) return {WindowPath::X11, warning};
    return {layerShell ? WindowPath::Layer : WindowPath::Native, warning};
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
