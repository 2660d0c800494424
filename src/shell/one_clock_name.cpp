#include "shell/one_clock_name.h"

#include <array>
#include <cstdint>

#include "store/paths.h"
#include "store/settings.h"

namespace orvalen {
namespace {

// FNV-1a: short, stable across builds and systems, and plenty to tell a
// user's few settings files apart.
std::uint64_t Hash(std::string_view text, std::uint64_t hash = 14695981039346656037u) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return hash;
}

// Where its settings are written, or, with no folder to write them in, where
// it stands: two copies of the program are two clocks.
std::string SettingsFile(const SettingsLocationFacts& facts) {
    const SettingsLocation place = WhereSettingsLive(facts, [](const std::string&) { return false; });
    return ComparablePath(place.writeTo.empty() ? JoinPath(facts.programFolder, SettingsFileName) : place.writeTo);
}

}  // namespace

std::string OneClockName(std::string_view user, const SettingsLocationFacts& facts) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::uint64_t hash = Hash(SettingsFile(facts), Hash("\n", Hash(user)));
    std::string name = "orvalen-";
    std::array<char, 16> hex{};
    for (char& digit : hex) {
        digit = Digits[hash & 0xf];
        hash >>= 4;
    }
    name.append(hex.rbegin(), hex.rend());
    return name;
}

}  // namespace orvalen
