/*
 * Tests the two list helpers. ClearLines resets any list, including an empty one, to a single
 * empty entry. PackLines removes empty entries in place unless every entry is empty, and calls the
 * pump once for each entry it looks at and once for each entry it keeps.
 */
#include "store/lines.h"

#include <gtest/gtest.h>

#include "support/recording_pump.h"

namespace orvalen {
namespace {

TEST(ClearLines, LeavesExactlyOneEmptyEntry) {
    for (Lines lines : {Lines{}, Lines{"a", "b"}, Lines{""}}) {
        ClearLines(lines);
        EXPECT_EQ(lines, Lines{""});
    }
}

TEST(PackLines, DropsEmptyEntriesUnlessAllAreEmpty) {
    struct Case {
        Lines given, packed;
    };
    // Entries that hold only a space or a tab count as non-empty. A list whose entries are all
    // empty, whether there are three or one, is kept as it is. An empty list makes no pump calls.
    const Case cases[] = {
        {{"a", "", "b"}, {"a", "b"}},
        {{"", "", "x", ""}, {"x"}},
        {{"a", "b"}, {"a", "b"}},
        {{" ", "", "\t"}, {" ", "\t"}},
        {{"", "", ""}, {"", "", ""}},
        {{""}, {""}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Lines lines = c.given;
        testing::RecordingPump pump;
        PackLines(lines, pump);
        EXPECT_EQ(lines, c.packed) << ::testing::PrintToString(c.given);
        // Once per entry looked at, once per entry copied back.
        EXPECT_EQ(pump.calls, static_cast<int>(c.given.size() + c.packed.size())) << ::testing::PrintToString(c.given);
    }
}

}  // namespace
}  // namespace orvalen
