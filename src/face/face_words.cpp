/*
 * Builds a readable line of the face by reading back which glyph each slot of the surface shows,
 * rather than asking the clock. The time, the date and the lit weekday are appended in that order
 * to one string, joined by ", ". SpokenFace keeps the last line it passed on and returns a line
 * only when it differs from that one.
 */
#include "face/face_words.h"

#include <array>

#include "face/readouts.h"
#include "face/text_fields.h"

namespace orvalen {
namespace {

constexpr std::string_view AmWord = "am";
constexpr std::string_view PmWord = "pm";
constexpr std::string_view Separator = ", ";

// BankIndex gives -1 when the slot's picture is not an entry of that bank, so callers must
// range-check the result.
int Shown(const Surface& s, Element slot, Bank bank) { return BankIndex(bank, s[slot].picture); }

void AppendNumber(std::string& out, int value, int width) {
    std::array<char, 11> digits;
    out.append(digits.data(), PutDecimal(digits.data(), value, width));
}

// A blank slot (the hour's missing leading zero) adds nothing.
void AppendDigits(std::string& out, const Surface& s, Bank bank, std::initializer_list<Element> slots) {
    for (const Element slot : slots) {
        const int digit = Shown(s, slot, bank);
        // The range check drops the LargeDigits blank (entry 10) and the -1 of a picture from
        // another bank.
        if (digit >= 0 && digit <= 9) out += static_cast<char>('0' + digit);
    }
}

void AppendTime(std::string& out, const Surface& s, bool twelveHour) {
    AppendDigits(out, s, Bank::LargeDigits, {Element::HourTens, Element::HourUnits});
    out += ':';
    AppendDigits(out, s, Bank::LargeDigits, {Element::MinuteTens, Element::MinuteUnits});
    if (!twelveHour) return;
    // Only a bright mark adds a word; with both marks dim, the time ends after the minutes.
    if (Shown(s, Element::AmMark, Bank::Marks) == AmBright) out.append(" ").append(AmWord);
    else if (Shown(s, Element::PmMark, Bank::Marks) == PmBright) out.append(" ").append(PmWord);
}

void AppendDate(std::string& out, const Surface& s) {
    AppendDigits(out, s, Bank::SmallDigits,
                 {Element::YearThousands, Element::YearHundreds, Element::YearTens, Element::YearUnits});
    // Entry i of the number bank shows i + 1.
    out += '/';
    // The bank index counts from 0, so entry 3 prints "04"; a slot not showing a Numbers entry
    // gives -1 + 1, printed "00".
    AppendNumber(out, Shown(s, Element::Month, Bank::Numbers) + 1, 2);
    out += '/';
    AppendNumber(out, Shown(s, Element::Day, Bank::Numbers) + 1, 2);
}

void AppendWeekday(std::string& out, const Surface& s) {
    for (int k = 0; k < 7; ++k) {
        // The first weekday slot k that shows bright entry k is today's; when no slot is lit,
        // nothing is appended.
        if (Shown(s, WeekdaySlot(k), Bank::BrightWeekdays) != k) continue;
        out.append(Separator).append(WeekdayNames[k]);
        return;
    }
}

}  // namespace

std::string FaceInWords(const Surface& surface, bool twelveHour) {
    std::string words;
    AppendTime(words, surface, twelveHour);
    words.append(Separator);
    AppendDate(words, surface);
    AppendWeekday(words, surface);
    return words;
}

std::optional<std::string> SpokenFace::Update(std::string words) {
    if (words == told_) return std::nullopt;
    told_ = words;
    return words;
}

}  // namespace orvalen
