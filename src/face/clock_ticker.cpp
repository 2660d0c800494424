/*
 * Refreshes the clock's readouts on each tick. It builds the time and date texts in stack buffers,
 * works out the weekday, and turns the seconds into a dial position. It then hands each to the
 * surface, in the order the header sets.
 */
#include "face/clock_ticker.h"

#include <algorithm>
#include <array>

#include "face/readouts.h"
#include "face/text_fields.h"

namespace orvalen {
namespace {

// "H:mm:ss" and "yyyy/MM/dd", built here and never from the locale: three
// numbers of at most 11 characters each and two separators.
using ClockText = std::array<char, 36>;

// A separator goes only before the second and third numbers, as in "9:05:07". The view points into
// buffer and is valid only while buffer lives.
std::string_view ThreeNumbers(ClockText& buffer, char separator, std::array<int, 3> values, std::array<int, 3> widths) {
    char* out = buffer.data();
    for (int i = 0; i < 3; ++i) {
        if (i > 0) *out++ = separator;
        out = PutDecimal(out, values[i], widths[i]);
    }
    return {buffer.data(), static_cast<std::size_t>(out - buffer.data())};
}

std::string_view TimeText(const LocalDateTime& t, ClockText& buffer) {
    return ThreeNumbers(buffer, ':', {t.hour, t.minute, t.second}, {1, 2, 2});
}

std::string_view DateText(const LocalDateTime& t, ClockText& buffer) {
    return ThreeNumbers(buffer, '/', {t.year, t.month, t.day}, {4, 2, 2});
}

}  // namespace

int DayOfWeek(int year, int month, int day) {
    // Days since 1970-01-01 (a Thursday) by the civil-calendar algorithm.
    const int y = year - (month <= 2);
    // This is floor division for negative years: −1 gives era −1, not 0.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // The day of the year counts from March 1: March 1 gives (0 + 2) / 5 + 1 − 1, which is 0.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the day count from 0000-03-01 to 1970-01-01, so 1970-01-01 gives 0.
    const long long days = static_cast<long long>(era) * 146097 + dayOfEra - 719468;
    // Adding 7 keeps the remainder from 0 to 6 for dates before 1970.
    const int thursdayBased = static_cast<int>(((days % 7) + 7) % 7);
    // Thursday-based 0 becomes (0 + 4) % 7 + 1 = 5, which is Thursday when Sunday is 1.
    return (thursdayBased + 4) % 7 + 1;
}

void ClockTicker::ClockTick(bool twelveHour) {
    ClockText timeBuffer;
    ClockText dateBuffer;
    const std::string_view time = TimeText(clock_.Now(), timeBuffer);
    const LocalDateTime date = clock_.Now();
    const std::string_view dateText = DateText(date, dateBuffer);
    // DayOfWeek returns 1 to 7, so subtracting 1 gives an index into WeekdayNames from 0.
    const std::string_view weekday = WeekdayNames[DayOfWeek(date.year, date.month, date.day) - 1];

    // The time's third number, times ten, gives the dial position: 37 seconds gives 370.
    DialPosition = static_cast<std::int16_t>(NumericValue(GetField(time, ":", 3)) * 10);
    // A leap second of 60 gives 600, which wraps to 0.
    if (DialPosition == 600) DialPosition = 0;

    ShowTime(surface_, time, twelveHour);
    ShowWeekday(surface_, weekday);
    ShowSecondsDial(DialPosition);
    ShowDate(surface_, dateText);
}

void ClockTicker::ShowSecondsDial(std::int16_t position) {
    // Pending events run here, between the weekday and the date readouts of a tick.
    pump_.DoEvents();
    // Each ten steps of position are two frames: 370 shows frame 74, and 590 shows frame 118.
    surface_.SetPicture(Element::SecondsDial, BankEntry(Bank::DialFrames, position / 5));
}

}  // namespace orvalen
