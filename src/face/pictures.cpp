/*
 * Maps every picture id to a pixel size and a file under assets. Ids below SingleCount index the
 * table of single pictures. Any higher id is found by searching the banks, and its bank and index
 * give its size and its file name inside the bank's folder. CheckPictures walks every id in order
 * and compares the size of each file with the catalogue size times the density.
 */
#include "face/pictures.h"

#include <cassert>
#include <stdexcept>

namespace orvalen {
namespace {

struct SingleInfo {
    std::string_view file;
    PixelSize size;
};

constexpr auto Singles = std::to_array<SingleInfo>({
    {"title-bar", {285, 31}},
    {"emblem", {284, 284}},
    {"banner", {291, 30}},
    {"bottom-panel", {285, 100}},
    {"reveal-strip", {284, 21}},
    {"colon", {9, 28}},
    {"slash", {10, 20}},
    {"dial-start", {26, 25}},
    {"dialog-background", {294, 170}},
});
// Adding a single picture needs both a new row here and a raised SingleCount, or this fails to
// compile.
static_assert(Singles.size() == picture::SingleCount, "one row for every single picture");

constexpr auto DayFiles = std::to_array<std::string_view>({"sun", "mon", "tue", "wed", "thu", "fri", "sat"});
constexpr auto MarkFiles = std::to_array<std::string_view>({"am-dim", "pm-dim", "am-bright", "pm-bright"});
static_assert(std::ssize(DayFiles) == Info(Bank::DimWeekdays).count &&
              std::ssize(MarkFiles) == Info(Bank::Marks).count);

struct BankEntryRef {
    Bank bank;
    int index;
};

// Bank ids are consecutive and do not overlap, so at most one bank matches. For example,
// LargeDigits covers ids 9 to 19 and id 20 is SmallDigits entry 0. An id outside every bank yields
// index -1.
constexpr BankEntryRef Locate(PictureId id) {
    for (int b = 0; b < static_cast<int>(Banks.size()); ++b)
        if (const int i = BankIndex(static_cast<Bank>(b), id); i >= 0) return {static_cast<Bank>(b), i};
    return {Bank::LargeDigits, -1};
}

PixelSize BankPictureSize(Bank bank, int i) {
    switch (bank) {
        case Bank::LargeDigits: return {26, 39};
        case Bank::SmallDigits: return {12, 16};
        case Bank::Numbers: return {26, 20};
        // The dim marks (entries 0 and 1) are one pixel shorter than the bright ones.
        case Bank::Marks: return i < AmBright ? PixelSize{24, 15} : PixelSize{24, 16};
        // Entry 1 is Monday, the one wider bright label; the other bright labels and all dim
        // labels are 36 wide.
        case Bank::BrightWeekdays: return i == 1 ? PixelSize{47, 21} : PixelSize{36, 21};
        case Bank::DimWeekdays: return {36, 21};
        case Bank::DialFrames: return {26, 26};
    }
    return {0, 0};
}

std::string SizeText(PixelSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

std::string BankEntryName(Bank bank, int i) {
    switch (bank) {
        case Bank::LargeDigits: return i == LargeBlank ? "blank" : std::to_string(i);
        // A Numbers file is named by the value it shows, so entry 0 is "1.png".
        case Bank::Numbers: return std::to_string(i + 1);
        case Bank::Marks: return std::string(MarkFiles[i]);
        // Both weekday banks share the folder "weekdays", so the suffix keeps "sun-bright.png" and
        // "sun-dim.png" apart.
        case Bank::BrightWeekdays: return std::string(DayFiles[i]) + "-bright";
        case Bank::DimWeekdays: return std::string(DayFiles[i]) + "-dim";
        case Bank::SmallDigits:
        case Bank::DialFrames: return std::to_string(i);
    }
    return {};
}

}  // namespace

PixelSize PictureSize(PictureId id) {
    assert(id < PictureCount);
    if (id < picture::SingleCount) return Singles[id].size;
    const BankEntryRef ref = Locate(id);
    return BankPictureSize(ref.bank, ref.index);
}

std::string PictureFile(PictureId id) {
    assert(id < PictureCount);
    if (id < picture::SingleCount) return std::string(Singles[id].file) + ".png";
    const BankEntryRef ref = Locate(id);
    return std::string(Info(ref.bank).folder) + "/" + BankEntryName(ref.bank, ref.index) + ".png";
}

std::string PicturePath(PictureId id, int density) {
    // Any density other than 2 reads from the plain assets folder.
    return (density == 2 ? "assets/2x/" : "assets/") + PictureFile(id);
}

void CheckPictures(int density, const PictureFileSize& sizeOf) {
    for (PictureId id = 0; id < PictureCount; ++id) {
        const std::string path = PicturePath(id, density);
        const PixelSize logical = PictureSize(id);
        // For example, a large digit of 26x39 must be 52x78 in the 2x folder.
        const PixelSize expected{logical.width * density, logical.height * density};
        const std::optional<PixelSize> size = sizeOf(path);
        // The check stops at the first missing or wrongly sized file, so one run reports one
        // problem.
        if (!size) throw std::runtime_error("The picture " + path + " is missing.");
        if (*size != expected)
            throw std::runtime_error(
                "The picture " + path + " is " + SizeText(*size) + " pixels; it must be " + SizeText(expected) + ".");
    }
}

}  // namespace orvalen
