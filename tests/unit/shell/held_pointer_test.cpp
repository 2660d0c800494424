#include "shell/held_pointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvalen {
namespace {

using Origin = HeldPointer::Origin;

// Held motions as compositors give them. In each the pointer moved 12, 8
// and the surface followed it by 10, 6 before the frame: under sway the
// local position shows the pointer's whole motion, under KWin what is left
// of it after the surface's move.
const HeldMotion Sway{{12, 8}, {12, 8}, {10, 6}};
const HeldMotion KWin{{2, 2}, {12, 8}, {10, 6}};
// KWin had confirmed the move but not yet applied it: the local position
// still counts from the old place.
const HeldMotion KWinStale{{12, 8}, {12, 8}, {10, 6}};
// An absolute pointer under KWin (its nested or fake pointer, a tablet):
// no relative motion, so the local position, which barely changes while
// the surface follows, looks like the press place's rule.
const HeldMotion KWinAbsolute{{0.5, 0.25}, {0, 0}, {10, 6}, false};

TEST(HeldPointer, LearnsTheCompositorsRuleFromWhatItsMotionsShow) {
    struct Case {
        const char* name;
        std::vector<HeldMotion> motions;
        Origin rule;
    };
    const Case cases[] = {
        {"nothing held yet", {}, Origin::Unknown},
        {"sway, one motion: not yet", {Sway}, Origin::Unknown},
        {"sway, two motions that agree", {Sway, Sway}, Origin::WherePressed},
        {"sway, in fractions of a pixel", {{{12.25, 7.75}, {12, 8}, {10, 6}}, Sway}, Origin::WherePressed},
        {"KWin, one motion settles it", {KWin}, Origin::WhereStandsNow},
        {"KWin, a stale motion first", {KWinStale, KWin}, Origin::WhereStandsNow},
        {"KWin, two stale ones first", {KWinStale, KWinStale, KWin}, Origin::WhereStandsNow},
        {"KWin, and stale ones after it", {KWin, KWinStale, KWinStale}, Origin::WhereStandsNow},
        {"KWin with an absolute pointer learns nothing", {KWinAbsolute, KWinAbsolute, KWinAbsolute}, Origin::Unknown},
        {"an absolute motion among relative ones does not count", {Sway, KWinAbsolute}, Origin::Unknown},
        {"the surface moved, the pointer did not", {{{-10, -6}, {0, 0}, {10, 6}}}, Origin::WhereStandsNow},
        {"the surface did not move: both rules fit",
         {{{12, 8}, {12, 8}, {0, 0}}, {{12, 8}, {12, 8}, {0, 0}}},
         Origin::Unknown},
        {"the pointer held at an edge: neither fits",
         {{{0, 0}, {12, 8}, {4, 6}}, {{0, 0}, {12, 8}, {4, 6}}},
         Origin::Unknown},
        {"one axis fits one rule, the other the other", {{{12, 2}, {12, 8}, {10, 6}}}, Origin::Unknown},
        {"moves along one axis only", {{{12, 8}, {12, 8}, {0, 6}}, {{12, 8}, {12, 8}, {10, 0}}}, Origin::WherePressed},
    };
    for (const Case& c : cases) {
        HeldPointer pointer;
        for (const HeldMotion& motion : c.motions) pointer.Learn(motion);
        EXPECT_EQ(pointer.Rule(), c.rule) << c.name;
    }
}

// The surface stood at 353, 236 at the press and stands at 490, 327 now;
// the pointer is at 40, 50 of the surface as the compositor reckons.
TEST(HeldPointer, ThePointerOnTheDesktopFollowsTheRule) {
    struct Case {
        const char* name;
        std::vector<HeldMotion> learnt;
        bool held;
        DesktopPoint desktop;
    };
    const Case cases[] = {
        {"held under sway", {Sway, Sway}, true, {393, 286}},
        {"held under KWin", {KWin}, true, {530, 377}},
        {"held under KWin, after a stale motion", {KWinStale, KWin}, true, {530, 377}},
        {"held under KWin with an absolute pointer", {KWinAbsolute, KWinAbsolute}, true, {530, 377}},
        {"held before the rule is known", {}, true, {530, 377}},
        {"free under sway", {Sway, Sway}, false, {530, 377}},
        {"free under KWin", {KWin}, false, {530, 377}},
    };
    for (const Case& c : cases) {
        HeldPointer pointer;
        for (const HeldMotion& motion : c.learnt) pointer.Learn(motion);
        const DesktopPoint at = pointer.OnDesktop({40, 50}, c.held, {353, 236}, {490, 327});
        EXPECT_EQ(at.x, c.desktop.x) << c.name;
        EXPECT_EQ(at.y, c.desktop.y) << c.name;
    }
}

}  // namespace
}  // namespace orvalen
