#include "shell/held_pointer.h"

#include <gtest/gtest.h>

namespace orvalen {
namespace {

using Origin = HeldPointer::Origin;

// A drag where the pointer moved 12, 8 and the surface followed it by 10, 6
// before the frame: under sway the local position shows the pointer's whole
// motion, under KWin what is left of it after the surface's move.
TEST(HeldPointer, LearnsTheCompositorsRuleFromOneHeldMotion) {
    struct Case {
        const char* name;
        HeldMotion motion;
        Origin rule;
    };
    const Case cases[] = {
        {"relative to where it stood at the press", {{12, 8}, {12, 8}, {10, 6}}, Origin::WherePressed},
        {"relative to where it stands now", {{2, 2}, {12, 8}, {10, 6}}, Origin::WhereStandsNow},
        {"in fractions of a pixel", {{12.25, 7.75}, {12, 8}, {10, 6}}, Origin::WherePressed},
        {"the surface moved, the pointer did not", {{-10, -6}, {0, 0}, {10, 6}}, Origin::WhereStandsNow},
        {"the surface did not move: both rules fit", {{12, 8}, {12, 8}, {0, 0}}, Origin::Unknown},
        {"the pointer held at an edge: neither fits", {{0, 0}, {12, 8}, {4, 6}}, Origin::Unknown},
        {"one axis fits one rule, the other the other", {{12, 2}, {12, 8}, {10, 6}}, Origin::Unknown},
        {"a move along one axis only", {{12, 8}, {12, 8}, {0, 6}}, Origin::WherePressed},
    };
    for (const Case& c : cases) {
        HeldPointer pointer;
        pointer.Learn(c.motion);
        EXPECT_EQ(pointer.Rule(), c.rule) << c.name;
    }
}

TEST(HeldPointer, LearnsOnceAndKeepsIt) {
    HeldPointer pointer;
    pointer.Learn({{12, 8}, {12, 8}, {10, 6}});
    pointer.Learn({{2, 2}, {12, 8}, {10, 6}});
    EXPECT_EQ(pointer.Rule(), Origin::WherePressed);
}

// The surface stood at 353, 236 at the press and stands at 490, 327 now;
// the pointer is at 40, 50 of the surface as the compositor reckons.
TEST(HeldPointer, ThePointerOnTheDesktopFollowsTheRule) {
    struct Case {
        const char* name;
        HeldMotion learnt;
        bool held;
        DesktopPoint desktop;
    };
    const HeldMotion sway{{12, 8}, {12, 8}, {10, 6}};
    const HeldMotion kwin{{2, 2}, {12, 8}, {10, 6}};
    const HeldMotion nothing{};
    const Case cases[] = {
        {"held under sway", sway, true, {393, 286}},
        {"held under KWin", kwin, true, {530, 377}},
        {"held before the rule is known", nothing, true, {530, 377}},
        {"free under sway", sway, false, {530, 377}},
        {"free under KWin", kwin, false, {530, 377}},
    };
    for (const Case& c : cases) {
        HeldPointer pointer;
        pointer.Learn(c.learnt);
        const DesktopPoint at = pointer.OnDesktop({40, 50}, c.held, {353, 236}, {490, 327});
        EXPECT_EQ(at.x, c.desktop.x) << c.name;
        EXPECT_EQ(at.y, c.desktop.y) << c.name;
    }
}

}  // namespace
}  // namespace orvalen
