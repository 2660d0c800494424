/*
 * Parses and formats readout texts on views, without allocating. GetField cuts a text at a
 * delimiter, NumericValue reads its leading digits, and PutDecimal writes zero-padded digits.
 */
#include "face/text_fields.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace orvalen {

std::string_view GetField(std::string_view text, std::string_view delimiter, int n) {
    std::string_view rest = text;
    int count = 0;
    for (auto p = rest.find(delimiter); p != std::string_view::npos; p = rest.find(delimiter)) {
        // For example, "18:10:05" with n = 2 returns "10" after one delimiter has been passed.
        if (count == n - 1) return rest.substr(0, p);
        rest.remove_prefix(p + delimiter.size());
        ++count;
    }
    // The text after the last delimiter is field count + 1. With n = 3, "18:10:05" gives "05" and
    // n = 4 gives empty. For n ≤ 0 the loop never matches, so the last field is returned.
    return count < n - 1 ? std::string_view{} : rest;
}

int NumericValue(std::string_view text) {
    // Readout texts hold a few digits; the cap only keeps odd input from
    // overflowing.
    constexpr int Cap = 100'000'000;
    int value = 0;
    for (char c : text) {
        // Reading stops at the first non-digit, so "12abc" gives 12.
        if (c < '0' || c > '9') break;
        // Once the cap is reached, further digits are ignored, so the value stays below ten times
        // the cap and fits an int.
        if (value < Cap) value = value * 10 + (c - '0');
    }
    return value;
}

char* PutDecimal(char* out, int value, int width) {
    std::array<char, 11> digits;
    const char* first = digits.data();
    const char* last = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    // The sign is written first and counts toward the width, so -5 at width 3 gives "-05".
    if (*first == '-') {
        *out++ = *first++;
        --width;
    }
    out = std::fill_n(out, std::max(0, width - static_cast<int>(last - first)), '0');
    return std::copy(first, last, out);
}

}  // namespace orvalen
