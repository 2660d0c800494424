#pragma once

// The picture catalogue: every picture the clock can show, with its pixel
// size and its file under assets/. Pictures of one glyph bank have
// consecutive ids, so a bank entry is its bank's first id plus the index.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvalen {

using PictureId = std::uint16_t;

struct PixelSize {
    int width;
    int height;
    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// Pictures that stand alone, in catalogue order.
namespace picture {
inline constexpr PictureId TitleBar = 0;
inline constexpr PictureId Emblem = 1;
inline constexpr PictureId Banner = 2;
inline constexpr PictureId BottomPanel = 3;
inline constexpr PictureId RevealStrip = 4;
inline constexpr PictureId Colon = 5;  // also the unused Image4
inline constexpr PictureId Slash = 6;
inline constexpr PictureId DialStart = 7;
inline constexpr PictureId DialogBackground = 8;
inline constexpr PictureId SingleCount = 9;
}  // namespace picture

// The glyph banks, each an indexed set of equally sized pictures that is
// never shown itself.
enum class Bank : std::uint8_t {
    LargeDigits,     // Image3: 0..9, 10 = blank
    SmallDigits,     // Image10: 0..9
    Numbers,         // Image5: entry i shows i + 1
    Marks,           // Image8: am dim, pm dim, am bright, pm bright
    BrightWeekdays,  // Image7: Sunday..Saturday
    DimWeekdays,     // Image11: Sunday..Saturday
    DialFrames,      // Image1: hand turned i x 3 degrees
};

struct BankInfo {
    std::string_view folder;
    int count;
    PictureId first = 0;  // follows from the banks before it
};

// In the order of Bank; the banks' ids follow the single pictures'.
inline constexpr auto Banks = [] {
    auto banks = std::to_array<BankInfo>({
        {"large-digits", 11},
        {"small-digits", 10},
        {"numbers", 31},
        {"marks", 4},
        {"weekdays", 7},
        {"weekdays", 7},
        {"dial", 120},
    });
    PictureId next = picture::SingleCount;
    for (BankInfo& bank : banks) {
        bank.first = next;
        next = static_cast<PictureId>(next + bank.count);
    }
    return banks;
}();
static_assert(Banks.size() == static_cast<std::size_t>(Bank::DialFrames) + 1, "one row for every bank");

inline constexpr int PictureCount = Banks.back().first + Banks.back().count;

inline constexpr int LargeBlank = 10;
enum Mark : int { AmDim = 0, PmDim = 1, AmBright = 2, PmBright = 3 };

constexpr const BankInfo& Info(Bank bank) { return Banks[static_cast<int>(bank)]; }

// Entry i of a bank; i must lie inside the bank.
constexpr PictureId BankEntry(Bank bank, int i) { return static_cast<PictureId>(Info(bank).first + i); }

// The entry of the bank that the picture is; -1 when it is none of them.
constexpr int BankIndex(Bank bank, PictureId id) {
    const int i = id - Info(bank).first;
    return i >= 0 && i < Info(bank).count ? i : -1;
}

PixelSize PictureSize(PictureId id);

// Path of the picture's file relative to the assets folder, as
// "large-digits/blank.png".
std::string PictureFile(PictureId id);

// Every picture is drawn twice: as it is (density 1), and at twice its size
// (density 2) for screens that scale above 1, so that it stays sharp.
constexpr int DensityFor(double scale) { return scale > 1 ? 2 : 1; }

// The picture's path as the program keeps it and its messages name it:
// "assets/dial/7.png", "assets/2x/dial/7.png".
std::string PicturePath(PictureId id, int density);

// The size a picture's file has, read from its header; none where the
// program has no such file or it is no picture.
using PictureFileSize = std::function<std::optional<PixelSize>(const std::string& path)>;

// Checks that every picture of the density is there at its catalogue size
// times the density; throws std::runtime_error naming the first that is
// not, in words for the user.
void CheckPictures(int density, const PictureFileSize& sizeOf);

}  // namespace orvalen
