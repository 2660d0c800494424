/*
 * Turns the time, date and weekday texts into bank entries set on the surface's slots. Each text
 * is cut into fields with GetField and read with NumericValue. The time is first reshaped in a
 * fixed 32-character TimeBuffer, padded to two hour digits, so that character positions 0, 1, 3
 * and 4 fall on the four digit slots.
 */
#include "face/readouts.h"

#include <algorithm>
#include <array>

#include "face/text_fields.h"

namespace orvalen {
namespace {

// A position past the end, or a non-digit character, gives digit 0.
int DigitAt(std::string_view text, std::size_t i) { return i < text.size() ? NumericValue(text.substr(i, 1)) : 0; }

// A short text on the stack: the readouts run on every tick and must not
// allocate.
class TimeBuffer final {
public:
    explicit TimeBuffer(std::string_view text) { Append(text); }

    void Append(std::string_view text) {
        // Text beyond the 32-character capacity is dropped without notice.
        const std::size_t n = std::min(text.size(), data_.size() - size_);
        std::copy_n(text.begin(), n, data_.begin() + size_);
        size_ += n;
    }
    void AppendNumber(int value) {
        std::array<char, 11> digits;
        Append({digits.data(), static_cast<std::size_t>(PutDecimal(digits.data(), value) - digits.data())});
    }
    void Prepend(char c) {
        // When the buffer is full, the last character is lost to make room.
        const std::size_t n = std::min(size_, data_.size() - 1);
        std::copy_backward(data_.begin(), data_.begin() + n, data_.begin() + n + 1);
        data_[0] = c;
        size_ = n + 1;
    }
    std::string_view View() const { return {data_.data(), size_}; }

private:
    std::array<char, 32> data_{};
    std::size_t size_ = 0;
};

}  // namespace

void ShowTime(Surface& surface, std::string_view timeText, bool twelveHour) {
    TimeBuffer t(timeText);
    if (twelveHour) {
        // The hour is the first field, so "18:10:05" gives 18.
        const int hour = NumericValue(GetField(timeText, ":", 1));
        const bool afternoon = hour >= 12;
        // Before noon the am mark is bright and the pm mark dim; from 12 on, the reverse.
        surface.SetPicture(Element::AmMark, BankEntry(Bank::Marks, afternoon ? AmDim : AmBright));
        surface.SetPicture(Element::PmMark, BankEntry(Bank::Marks, afternoon ? PmBright : PmDim));
        if (afternoon) {
            t = TimeBuffer({});
            // "18:10:05" is rebuilt as "6:10:05"; the seconds field is carried along but no slot
            // shows it.
            t.AppendNumber(hour - 12);
            t.Append(":");
            t.Append(GetField(timeText, ":", 2));
            t.Append(":");
            t.Append(GetField(timeText, ":", 3));
        }
    }
    // A one-digit hour, as in "6:10:05", gains a leading '0', giving "06:10:05", so that positions
    // 0 and 1 are both hour digits.
    if (t.View().substr(1, 1) == ":") t.Prepend('0');
    // The slot index is the character's position in "HH:mm".
    for (int i : {0, 1, 3, 4}) surface.SetPicture(ReadoutSlot(i), BankEntry(Bank::LargeDigits, DigitAt(t.View(), i)));
    // A leading zero hour shows as a blank, so "06" shows a blank and a 6; this also holds for
    // 24-hour times such as "09:30".
    if (t.View().substr(0, 1) == "0") surface.SetPicture(Element::HourTens, BankEntry(Bank::LargeDigits, LargeBlank));
}

void ShowWeekday(Surface& surface, std::string_view weekdayName) {
    // The name must equal one of WeekdayNames exactly, case included.
    const auto today = std::find(WeekdayNames.begin(), WeekdayNames.end(), weekdayName);
    if (today == WeekdayNames.end()) return;
    const int k = static_cast<int>(today - WeekdayNames.begin());
    for (int day = 0; day < 7; ++day)
        surface.SetPicture(WeekdaySlot(day), BankEntry(day == k ? Bank::BrightWeekdays : Bank::DimWeekdays, day));
}

void ShowDate(Surface& surface, std::string_view dateText) {
    const std::string_view year = GetField(dateText, "/", 1);
    for (int k = 1; k <= 4; ++k)
        surface.SetPicture(ReadoutSlot(5 + k), BankEntry(Bank::SmallDigits, DigitAt(year, k - 1)));
    // The texts always hold a month of 1..12 and a day of 1..31; the clamp
    // only keeps a bank index from leaving its bank.
    const auto number = [](std::string_view text) {
        // For example, "00" clamps to 1, giving entry 0, and "45" clamps to 31, giving entry 30.
        return BankEntry(Bank::Numbers, std::clamp(NumericValue(text), 1, 31) - 1);
    };
    surface.SetPicture(Element::Month, number(GetField(dateText, "/", 2)));
    surface.SetPicture(Element::Day, number(GetField(dateText, "/", 3)));
}

}  // namespace orvalen
