/*
 * Checks that OneClockName turns a user id and the facts about where settings are kept into a name
 * of "orvalen-" plus 16 hex digits. Two starts get the same name exactly when they share a user
 * and would keep the same settings file. The In helper fixes every fact except the program folder
 * and an optional configuration home, so each case varies only those and the user.
 */
#include "shell/one_clock_name.h"

#include <gtest/gtest.h>

#include <regex>

#include "support/native_path.h"

namespace orvalen {
namespace {

using testing::NativePath;

// Ann's clock in a folder, as the system tells of it.
SettingsLocationFacts In(std::string_view folder, std::string_view configHome = "") {
    // The configuration home is given only when asked for; otherwise it is the empty string.
    return {NativePath(folder),
            true,
            {NativePath("/usr")},
            configHome.empty() ? "" : NativePath(configHome),
            NativePath("/home/ann"),
            NativePath("/home/ann"),
            "",
            false,
            "orvalen",
            "/etc/xdg"};
}

TEST(OneClockName, OnePerUserAndSettingsFile) {
    struct Start {
        std::string user;
        SettingsLocationFacts facts;
    };
    struct Case {
        const char* name;
        Start first;
        Start second;
        bool same;
    };
    // A trailing separator does not change the name. Installs under /usr and /usr/local share one
    // name because both keep the file in the user's configuration folder. A copy in the home
    // folder or a different configuration home gives a different name.
    const Case cases[] = {
        {"started again", {"1000", In("/home/ann/clock")}, {"1000", In("/home/ann/clock")}, true},
        {"through a closing separator", {"1000", In("/home/ann/clock")}, {"1000", In("/home/ann/clock/")}, true},
        {"by another user", {"1000", In("/home/ann/clock")}, {"1001", In("/home/ann/clock")}, false},
        {"another copy", {"1000", In("/home/ann/clock")}, {"1000", In("/home/ann/other")}, false},
        // Both keep ann's file in her configuration folder: they would save over each other.
        {"the package and an install to /usr/local",
         {"1000", In("/usr/lib/orvalen")},
         {"1000", In("/usr/local/lib/orvalen")},
         true},
        {"the package and a copy of her own", {"1000", In("/usr/lib/orvalen")}, {"1000", In("/home/ann/clock")}, false},
        {"the package with another configuration folder",
         {"1000", In("/usr/lib/orvalen")},
         {"1000", In("/usr/lib/orvalen", "/srv/ann")},
         false},
#ifdef _WIN32
        {"the same folder in another case", {"ann", In("/Users/Ann/Clock")}, {"ann", In("/users/ann/clock")}, true},
#endif
    };
    for (const Case& c : cases) {
        const std::string first = OneClockName(c.first.user, c.first.facts);
        // Every name must match the fixed shape, whether or not the pair is expected to match.
        EXPECT_TRUE(std::regex_match(first, std::regex("orvalen-[0-9a-f]{16}"))) << first;
        EXPECT_EQ(first == OneClockName(c.second.user, c.second.facts), c.same) << c.name;
    }
}

}  // namespace
}  // namespace orvalen
