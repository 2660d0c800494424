/*
 * Translates between the settings' option words and the on/off choices of the face and the dialog.
 * A table of OptionRule, indexed by each option's numeric value, says which word reads as on for
 * each reader and whether an unchecked box keeps an unknown word. ChoicesOf and TakeChoices walk
 * AllOptions through that table.
 */
#include "store/settings_view.h"

#include <array>

#include "common/words.h"

namespace orvalen {
namespace {

struct OptionRule {
    std::string Settings::*word;
    bool faceShowsUnlessOff;  // else only exactly "on" shows it
    bool uncheckedKeepsOddWord;
};

// Indexed by static_cast<int>(option), so the rows must stay in the enum's order: banner, dial,
// am/pm.
constexpr std::array<OptionRule, OptionCount> Rules = {{
    {&Settings::BannerOption, false, true},
    {&Settings::DialOption, true, false},
    {&Settings::AmPmOption, false, false},
}};

const OptionRule& RuleOf(Option option) { return Rules[static_cast<int>(option)]; }

constexpr std::array<Option, OptionCount> AllOptions = {Option::Banner, Option::Dial, Option::AmPm};

}  // namespace

bool ReadsOn(Option option, std::string_view word, Reader reader) {
    if (reader == Reader::Face && RuleOf(option).faceShowsUnlessOff) return word != OffWord;
    return word == OnWord;
}

Choices ChoicesOf(const Settings& settings, Reader reader) {
    Choices choices{StyleOf(settings.DisplayMode), {}};
    for (const Option option : AllOptions) choices[option] = ReadsOn(option, settings.*RuleOf(option).word, reader);
    return choices;
}

void TakeChoices(Settings& settings, const Choices& chosen) {
    settings.DisplayMode = WordOf(chosen.style);
    for (const Option option : AllOptions) {
        std::string& word = settings.*RuleOf(option).word;
        // Decided before the word is overwritten. When unchecked, a banner "ON" stays "ON", while
        // a dial "On" becomes "off".
        const bool oddWord = word != OnWord && word != OffWord;
        if (chosen[option]) word = OnWord;
        else if (!(oddWord && RuleOf(option).uncheckedKeepsOddWord)) word = OffWord;
    }
}

}  // namespace orvalen
