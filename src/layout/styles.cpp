/*
 * Lays out the main window's three styles and picks a style's layout. The normal and mini layouts
 * walk the placement table. The mini layout also parks the emblem and lifts each group after its
 * last row, then cuts the height. The emblem layout moves only the title bar, emblem, banner and
 * reveal strip.
 */
#include "layout/styles.h"

#include <array>

#include "common/units.h"
#include "layout/placements.h"

namespace orvalen {
namespace {

constexpr double StyleHeight = 5790;
constexpr double StyleWidth = 4250;
constexpr double MiniHeightCut = 4229.684;
constexpr double MiniLift = 4215;
constexpr double EmblemTitleBarLeft = 2496.53;
constexpr double EmblemWindowHeight = 4274.84;
constexpr double EmblemBannerRise = 30;

void Place(Surface& s, Element e, double left, double top) {
    s.SetTop(e, top);
    s.SetLeft(e, left);
}

// Runs once a group's last row is placed, so each member still has its table Top and rises by
// exactly MiniLift.
void Lift(Surface& s, std::uint8_t group) {
    for (const Placement& p : Placements)
        if (p.liftGroup == group) s.SetTop(p.element, s[p.element].topTwips - MiniLift);
}

void PlaceAll(Surface& s, bool mini) {
    for (std::size_t i = 0; i < Placements.size(); ++i) {
        const Placement& p = Placements[i];
        Place(s, p.element, p.leftTwips, p.topTwips);
        if (p.element == Element::Banner) s.SetVisible(Element::Banner, false);
        if (!mini) continue;
        // Placed, then parked past the window's width of 4250, so the mini face leaves it out.
        if (p.element == Element::Emblem) s.SetLeft(Element::Emblem, ParkedLeft);
        const bool groupEnds = i + 1 == Placements.size() || Placements[i + 1].liftGroup != p.liftGroup;
        if (p.liftGroup != 0 && groupEnds) Lift(s, p.liftGroup);
    }
}

void PlaceEmblemStyle(Surface& s) {
    s.SetLeft(Element::TitleBar, EmblemTitleBarLeft);
    Place(s, Element::Emblem, 0, 0);
    // The banner sits 30 above the emblem's bottom and the reveal strip right below the emblem.
    // Both follow the emblem's current height, and elements not named here keep whatever places
    // they had.
    s.SetTop(Element::Banner, s.Height(Element::Emblem) - EmblemBannerRise);
    s.SetVisible(Element::Banner, false);
    s.SetTop(Element::RevealStrip, s.Height(Element::Emblem));
}

// The frame every layout shares: nothing shows while the elements move.
template <typename PlaceElements, typename FinalHeight>
void Layout(MainWindowModel& window, PlaceElements place, FinalHeight finalHeight) {
    window.SetHeight(0);
    window.SetWidth(0);
    place(window.elements);
    window.SetHeight(StyleHeight);
    window.SetWidth(StyleWidth);
    finalHeight(window);
    window.CollapsedHeight = static_cast<std::int16_t>(RoundHalfEven(window.Height()));
}

void KeepHeight(MainWindowModel&) {}

}  // namespace

void LayoutNormal(MainWindowModel& window) {
    Layout(
        window, [](Surface& s) { PlaceAll(s, false); }, KeepHeight);
}

void LayoutMini(MainWindowModel& window) {
    Layout(
        window, [](Surface& s) { PlaceAll(s, true); },
        [](MainWindowModel& w) { w.SetHeight(w.Height() - MiniHeightCut); });
}

void LayoutEmblem(MainWindowModel& window) {
    Layout(window, PlaceEmblemStyle, [](MainWindowModel& w) { w.SetHeight(EmblemWindowHeight); });
}

void LayoutFor(MainWindowModel& window, Style style) {
    // Indexed by the style's value, in the order normal, mini, emblem; the value must be below
    // StyleCount.
    constexpr std::array<void (*)(MainWindowModel&), StyleCount> Layouts = {LayoutNormal, LayoutMini, LayoutEmblem};
    Layouts[static_cast<int>(style)](window);
}

}  // namespace orvalen
