/*
 * Tests how stored option words become on/off states and a style for two readers, Face and Dialog,
 * and how chosen states are written back into Settings. ReadsOn is checked for each option and
 * reader, and ChoicesOf is checked for the style taken from DisplayMode. TakeChoices is checked
 * together with ChoicesOf, so that a choice is seen written and then read back the same.
 */
#include "store/settings_view.h"

#include <gtest/gtest.h>

namespace orvalen {
namespace {

TEST(SettingsView, EachOptionsWordReadsByItsOwnRule) {
    struct Case {
        Option option;
        std::string_view word;
        bool face;
        bool dialog;
    };
    // For Banner and AmPm, either reader sees the option on only for exactly "on". For Dial the
    // dialog likewise needs exactly "on", but the face shows it on unless the word is exactly
    // "off", so "OFF", "no" and "" all show a dial.
    const Case cases[] = {
        {Option::Banner, "on", true, true},   {Option::Banner, "off", false, false},
        {Option::Banner, "ON", false, false}, {Option::Banner, "", false, false},
        {Option::Dial, "on", true, true},     {Option::Dial, "off", false, false},
        {Option::Dial, "On", true, false},    {Option::Dial, "OFF", true, false},
        {Option::Dial, "no", true, false},    {Option::Dial, "", true, false},
        {Option::AmPm, "on", true, true},     {Option::AmPm, "On", false, false},
        {Option::AmPm, "off", false, false},  {Option::AmPm, "yes", false, false},
    };
    for (const Case& c : cases) {
        // The enum is cast to int only so it prints in the failure message.
        const int option = static_cast<int>(c.option);
        EXPECT_EQ(ReadsOn(c.option, c.word, Reader::Face), c.face) << option << " '" << c.word << "'";
        EXPECT_EQ(ReadsOn(c.option, c.word, Reader::Dialog), c.dialog) << option << " '" << c.word << "'";
    }
}

TEST(SettingsView, OnlyExactlyMiniOrEmblemChooseTheirStyle) {
    // Matching is exact and case-sensitive: "Mini", "EMBLEM" and "mini " with its trailing space
    // all fall back to Normal.
    const std::pair<std::string, Style> cases[] = {
        {"normal", Style::Normal}, {"mini", Style::Mini},    {"emblem", Style::Emblem}, {"Mini", Style::Normal},
        {"EMBLEM", Style::Normal}, {"mini ", Style::Normal}, {"", Style::Normal},
    };
    for (const auto& [word, style] : cases) {
        const Settings settings{word, "off", "on", "off"};
        EXPECT_EQ(ChoicesOf(settings, Reader::Face).style, style) << word;
        EXPECT_EQ(ChoicesOf(settings, Reader::Dialog).style, style) << word;
    }
}

TEST(SettingsView, ChoicesBecomeTheirWordsAndOnlyAnUncheckedBannerKeepsAnOddOne) {
    struct Case {
        Settings before;
        Choices chosen;
        Settings after;
    };
    // Dial and AmPm always become exactly "on" or "off", even from "" or "x". An unchecked Banner
    // keeps whatever word it had, such as "ON" or "", since any word but "on" already reads off; a
    // checked Banner becomes "on".
    const Case cases[] = {
        {{}, {Style::Mini, {true, false, true}}, {"mini", "on", "off", "on"}},
        {{"Mini", "ON", "On", "yes"}, {Style::Normal, {false, false, false}}, {"normal", "ON", "off", "off"}},
        {{"emblem", "ON", "OFF", "x"}, {Style::Emblem, {true, true, true}}, {"emblem", "on", "on", "on"}},
        {{"normal", "", "", ""}, {Style::Normal, {false, false, false}}, {"normal", "", "off", "off"}},
    };
    for (const Case& c : cases) {
        Settings settings = c.before;
        TakeChoices(settings, c.chosen);
        // std::tie compares the four words field by field.
        EXPECT_EQ(std::tie(settings.DisplayMode, settings.BannerOption, settings.DialOption, settings.AmPmOption),
                  std::tie(c.after.DisplayMode, c.after.BannerOption, c.after.DialOption, c.after.AmPmOption))
            << c.before.DisplayMode << " " << c.before.BannerOption;
        // Read back through the face, the written words give the very choices that were taken.
        EXPECT_EQ(ChoicesOf(settings, Reader::Face), c.chosen) << "the face then shows what was chosen";
    }
}

}  // namespace
}  // namespace orvalen
