/*
 * Applies the banner, seconds dial and am/pm choices on top of a style's layout. Each option moves
 * elements relative to where the layout and the earlier options left them. Both entry points run
 * the layout first, so options start from fresh places and never stack on an earlier application.
 */
#include "layout/options.h"

#include <array>

#include "common/units.h"
#include "layout/styles.h"

namespace orvalen {
namespace {

constexpr std::array<Element, 22> BannerMoves = {
    Element::HourTens,      Element::HourUnits,    Element::Colon,    Element::MinuteTens, Element::MinuteUnits,
    Element::YearThousands, Element::YearHundreds, Element::YearTens, Element::YearUnits,  Element::Month,
    Element::DateSlash,     Element::Day,          Element::Sunday,   Element::Monday,     Element::Tuesday,
    Element::Wednesday,     Element::Thursday,     Element::Friday,   Element::Saturday,   Element::SecondsDial,
    Element::BottomPanel,   Element::RevealStrip,
};

constexpr std::array<Element, 6> TimeRow = {
    Element::HourTens,   Element::HourUnits,   Element::Colon,
    Element::MinuteTens, Element::MinuteUnits, Element::SecondsDial,
};

}  // namespace

void ApplyBannerOption(MainWindowModel& window, bool on) {
    if (!on) return;
    Surface& s = window.elements;
    s.SetVisible(Element::Banner, true);
    window.SetHeight(window.Height() + BannerGrowth);
    window.CollapsedHeight = static_cast<std::int16_t>(RoundHalfEven(window.Height()));
    // The banner itself, the title bar and the emblem stay put. HourTens at 4800 goes to 5235, and
    // the normal face's height of 5790 becomes 6226.516, which is kept as 6227.
    for (Element e : BannerMoves) s.SetTop(e, s[e].topTwips + BannerDrop);
}

void ApplyAmPmOption(MainWindowModel& window, bool on) {
    Surface& s = window.elements;
    if (on) {
        for (Element e : TimeRow) s.SetLeft(e, s[e].leftTwips + AmPmShift);
        // Read after the shift and after any banner drop, so the marks follow the row down. In the
        // mini face without the banner, the am mark sits at 585 and the pm mark at 840.
        const double markTop = s[Element::HourTens].topTwips;
        s.SetLeft(Element::AmMark, 0);
        s.SetTop(Element::AmMark, markTop);
        s.SetLeft(Element::PmMark, 0);
        s.SetTop(Element::PmMark, markTop + PmMarkDrop);
    } else {
        // Puts the row back at its table Left, for example HourTens at 60 rather than 509.37; the
        // marks keep their Top.
        for (Element e : TimeRow) s.SetLeft(e, StandardLeft(e));
        s.SetLeft(Element::AmMark, ParkedLeft);
        s.SetLeft(Element::PmMark, ParkedLeft);
    }
}

void ApplyChoicesAtStart(MainWindowModel& window, const Choices& choices) {
    LayoutFor(window, choices.style);
    if (choices[Option::Banner]) ApplyBannerOption(window, true);
    if (!choices[Option::Dial]) window.elements.SetVisible(Element::SecondsDial, false);
    if (choices[Option::AmPm]) ApplyAmPmOption(window, true);
}

void ApplyChoices(MainWindowModel& window, const Choices& choices) {
    LayoutFor(window, choices.style);
    // Off needs nothing here, because the layout has just hidden the banner and set the height
    // anew.
    ApplyBannerOption(window, choices[Option::Banner]);
    window.elements.SetVisible(Element::SecondsDial, choices[Option::Dial]);
    ApplyAmPmOption(window, choices[Option::AmPm]);
}

}  // namespace orvalen
