#pragma once

// The display surface of the main window: every image element, defined once.

#include <array>
#include <cstdint>
#include <string_view>

#include "face/pictures.h"

namespace orvalen {

// The elements by role. The first fourteen are the readout slot array
// Image9 in index order, the next seven the weekday row Image12.
enum class Element : std::uint8_t {
    HourTens,
    HourUnits,
    Colon,
    MinuteTens,
    MinuteUnits,
    AmMark,
    YearThousands,
    YearHundreds,
    YearTens,
    YearUnits,
    Month,
    DateSlash,
    Day,
    PmMark,
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
    SecondsDial,
    TitleBar,
    Emblem,
    Banner,
    BottomPanel,
    RevealStrip,
};

inline constexpr int ElementCount = static_cast<int>(Element::RevealStrip) + 1;

// The pointer events an element reports.
enum PointerEvents : std::uint8_t {
    NoEvents = 0,
    Drags = 1,  // button down, move and up: drag and reveal
    EndsOnDoubleClick = 2,
    OpensOnClick = 4,  // the reveal strip's way into the settings
};

struct ElementDefinition {
    std::string_view formName;
    std::string_view role;
    PictureId initialPicture;
    float leftTwips;  // design position
    float topTwips;
    int stackRank;  // 1 is topmost
    std::uint8_t events;
};

constexpr PictureId Digit0 = BankEntry(Bank::LargeDigits, 0);
constexpr PictureId Small0 = BankEntry(Bank::SmallDigits, 0);
constexpr PictureId Number1 = BankEntry(Bank::Numbers, 0);
constexpr PictureId DimDay(int k) { return BankEntry(Bank::DimWeekdays, k); }
constexpr std::uint8_t SlotEvents = Drags | EndsOnDoubleClick;

// Every element starts visible with its initial picture at its design place.
// The rows follow the order of Element.
inline constexpr auto Elements = std::to_array<ElementDefinition>({
    {"Image9(0)", "HourTens", Digit0, 480, 5205, 12, SlotEvents},
    {"Image9(1)", "HourUnits", Digit0, 900, 5205, 23, SlotEvents},
    {"Image9(2)", "Colon", picture::Colon, 1320, 5325, 26, SlotEvents},
    {"Image9(3)", "MinuteTens", Digit0, 1500, 5205, 25, SlotEvents},
    {"Image9(4)", "MinuteUnits", Digit0, 1920, 5205, 24, SlotEvents},
    {"Image9(5)", "AmMark", BankEntry(Bank::Marks, AmDim), 7500, 3915, 11, SlotEvents},
    {"Image9(6)", "YearThousands", Small0, 2385, 5205, 3, SlotEvents},
    {"Image9(7)", "YearHundreds", Small0, 2565, 5205, 2, SlotEvents},
    {"Image9(8)", "YearTens", Small0, 2745, 5205, 22, SlotEvents},
    {"Image9(9)", "YearUnits", Small0, 2925, 5205, 9, SlotEvents},
    {"Image9(10)", "Month", Number1, 3165, 5205, 21, SlotEvents},
    {"Image9(11)", "DateSlash", picture::Slash, 3585, 5205, 20, SlotEvents},
    {"Image9(12)", "Day", Number1, 3765, 5205, 19, SlotEvents},
    {"Image9(13)", "PmMark", BankEntry(Bank::Marks, PmDim), 8100, 3855, 5, SlotEvents},
    {"Image12(0)", "Sunday", DimDay(0), 45, 5865, 10, Drags},
    {"Image12(1)", "Monday", DimDay(1), 645, 5865, 18, Drags},
    {"Image12(2)", "Tuesday", DimDay(2), 1305, 5865, 17, Drags},
    {"Image12(3)", "Wednesday", DimDay(3), 1905, 5865, 16, Drags},
    {"Image12(4)", "Thursday", DimDay(4), 2565, 5865, 15, Drags},
    {"Image12(5)", "Friday", DimDay(5), 3210, 5865, 14, Drags},
    {"Image12(6)", "Saturday", DimDay(6), 3765, 5865, 13, Drags},
    {"Image15", "SecondsDial", picture::DialStart, 2340, 5481, 7, SlotEvents},
    {"Image14", "TitleBar", picture::TitleBar, 0, 0, 8, SlotEvents},
    {"Image13", "Emblem", picture::Emblem, 0, 420, 1, SlotEvents},
    {"Image16", "Banner", picture::Banner, -60, 4620, 6, SlotEvents},
    {"Image2", "BottomPanel", picture::BottomPanel, -30, 5040, 27, SlotEvents},
    {"Image17", "RevealStrip", picture::RevealStrip, 15, 6180, 4, OpensOnClick},
});
static_assert(Elements.size() == ElementCount, "one row for every element");

constexpr int Index(Element e) { return static_cast<int>(e); }
constexpr const ElementDefinition& Definition(Element e) { return Elements[Index(e)]; }

// Image9(i) and Image12(k).
constexpr Element ReadoutSlot(int i) { return static_cast<Element>(i); }
constexpr Element WeekdaySlot(int k) { return static_cast<Element>(Index(Element::Sunday) + k); }

// The elements from the bottom of the stacking order to its top: the order
// in which they are painted.
inline constexpr std::array<Element, ElementCount> PaintOrder = [] {
    std::array<Element, ElementCount> order{};
    for (int i = 0; i < ElementCount; ++i) order[ElementCount - Elements[i].stackRank] = static_cast<Element>(i);
    return order;
}();

// Every stacking rank from 1 to ElementCount stands exactly once.
static_assert(
    [] {
        std::array<bool, ElementCount> taken{};
        for (const ElementDefinition& d : Elements) {
            if (d.stackRank < 1 || d.stackRank > ElementCount || taken[d.stackRank - 1]) return false;
            taken[d.stackRank - 1] = true;
        }
        return true;
    }(),
    "the stacking ranks are a permutation of 1..ElementCount");

// The design of the window itself, in twips.
inline constexpr float DesignWindowLeft = 5295;
inline constexpr float DesignWindowTop = 3540;
inline constexpr double DesignClientWidth = 10935;
inline constexpr double DesignClientHeight = 11970;

}  // namespace orvalen
