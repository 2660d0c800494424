/*
 * Checks the picture catalogue and the display surface tables: each picture's file name and
 * catalogue size, the start-up check of picture files at a density, the choice of density from a
 * scale factor, the paint order, and each element's form name and event kind. The check test gives
 * CheckPictures a fake size reader built from the catalogue itself, with some paths overridden,
 * and turns any runtime_error it throws into the message it compares. Because the reader is built
 * from the catalogue, an unchanged catalogue always passes at both densities.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "face/elements.h"
#include "face/pictures.h"

namespace orvalen {
namespace {

TEST(PictureCatalogue, NamesAndSizesEveryPictureAndBank) {
    EXPECT_EQ(PictureFile(picture::TitleBar), "title-bar.png");
    // Index 10 of the large-digit bank is the blank picture, so digits 0 to 9 fill the indexes
    // before it.
    EXPECT_EQ(PictureFile(BankEntry(Bank::LargeDigits, 10)), "large-digits/blank.png");
    // The numbers bank is zero-based while its file names start at one: index 0 is numbers/1.png
    // and index 30 is numbers/31.png.
    EXPECT_EQ(PictureFile(BankEntry(Bank::Numbers, 0)), "numbers/1.png");
    EXPECT_EQ(PictureFile(BankEntry(Bank::Numbers, 30)), "numbers/31.png");
    EXPECT_EQ(PictureFile(BankEntry(Bank::Marks, PmBright)), "marks/pm-bright.png");
    EXPECT_EQ(PictureFile(BankEntry(Bank::BrightWeekdays, 1)), "weekdays/mon-bright.png");
    EXPECT_EQ(PictureFile(BankEntry(Bank::DimWeekdays, 6)), "weekdays/sat-dim.png");
    EXPECT_EQ(PictureFile(BankEntry(Bank::DialFrames, 119)), "dial/119.png");
    // The last picture id is dial frame 119, so the dial frames close the catalogue.
    EXPECT_EQ(PictureFile(PictureCount - 1), "dial/119.png");

    // Monday's bright label is 47 pixels wide and Tuesday's is 36, and the wider Monday label
    // overhangs its neighbour.
    EXPECT_EQ(PictureSize(BankEntry(Bank::BrightWeekdays, 1)), (PixelSize{47, 21}));
    EXPECT_EQ(PictureSize(BankEntry(Bank::BrightWeekdays, 2)), (PixelSize{36, 21}));
    // The bright and dim AM marks differ in height (16 against 15 pixels).
    EXPECT_EQ(PictureSize(BankEntry(Bank::Marks, AmDim)), (PixelSize{24, 15}));
    EXPECT_EQ(PictureSize(BankEntry(Bank::Marks, AmBright)), (PixelSize{24, 16}));
    EXPECT_EQ(PictureSize(picture::DialStart), (PixelSize{26, 25}));
    EXPECT_EQ(PictureSize(picture::DialogBackground), (PixelSize{294, 170}));

    std::set<std::string> files;
    // Any two ids that map to the same file shrink the set below PictureCount.
    for (PictureId id = 0; id < PictureCount; ++id) files.insert(PictureFile(id));
    EXPECT_EQ(files.size(), static_cast<std::size_t>(PictureCount)) << "two pictures share a file";
}

// Every platform checks its pictures at start by this one rule: each file
// there, at its catalogue size times the density.
TEST(PictureCatalogue, ChecksEveryPictureOfADensityByItsFilesHeader) {
    // The reader looks up a path in odd first, where nullopt stands for a missing file. Otherwise
    // it finds the id whose PicturePath at this density matches and returns that catalogue size
    // times the density. A path that matches no id also reads as missing.
    const auto sizes = [](int density, std::map<std::string, std::optional<PixelSize>> odd) {
        return [density, odd](const std::string& path) -> std::optional<PixelSize> {
            if (const auto found = odd.find(path); found != odd.end()) return found->second;
            for (PictureId id = 0; id < PictureCount; ++id) {
                if (PicturePath(id, density) != path) continue;
                const PixelSize size = PictureSize(id);
                return PixelSize{size.width * density, size.height * density};
            }
            return std::nullopt;
        };
    };
    // An empty string means CheckPictures passed. Only runtime_error is caught, so any other
    // exception still fails the test.
    const auto message = [](int density, const PictureFileSize& sizeOf) -> std::string {
        try {
            CheckPictures(density, sizeOf);
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    struct Case {
        int density;
        std::map<std::string, std::optional<PixelSize>> odd;
        std::string message;
    };
    // Worked case: the emblem read at 284x284 under density 2 must be 284 times 2, which is 568 on
    // each side. Paths carry an assets/2x/ prefix at density 2 and plain assets/ at density 1.
    const Case cases[] = {
        {1, {}, ""},
        {2, {}, ""},
        {1, {{"assets/dial/7.png", std::nullopt}}, "The picture assets/dial/7.png is missing."},
        {2,
         {{"assets/2x/emblem.png", PixelSize{284, 284}}},
         "The picture assets/2x/emblem.png is 284x284 pixels; it must be 568x568."},
        {1,
         {{"assets/weekdays/mon-bright.png", PixelSize{36, 21}}},
         "The picture assets/weekdays/mon-bright.png is 36x21 pixels; it must be 47x21."},
    };
    for (const Case& c : cases) EXPECT_EQ(message(c.density, sizes(c.density, c.odd)), c.message);
    EXPECT_EQ(DensityFor(1.0), 1);
    // A scale between the two densities picks the larger one.
    EXPECT_EQ(DensityFor(1.25), 2) << "scaled down from the larger pictures, not up";
    EXPECT_EQ(DensityFor(2.0), 2);
}

TEST(DisplaySurface, StackingRanksAreAPermutationWithEmblemOnTopAndPanelAtTheBottom) {
    const auto order = PaintOrder;
    std::set<Element> seen(order.begin(), order.end());
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(ElementCount));
    // PaintOrder lists the bottom element first, so the last entry is painted on top.
    EXPECT_EQ(order.front(), Element::BottomPanel);
    EXPECT_EQ(order.back(), Element::Emblem);
    // Tuesday's label lies over the overhang of Monday's wide bright label.
    const auto rank = [&](Element e) { return std::find(order.begin(), order.end(), e) - order.begin(); };
    EXPECT_GT(rank(Element::Tuesday), rank(Element::Monday));
}

TEST(DisplaySurface, FormNamesMatchTheSlotArrays) {
    // Slot arrays take their form name from the array name with the slot index in brackets.
    EXPECT_EQ(Definition(ReadoutSlot(13)).formName, "Image9(13)");
    EXPECT_EQ(Definition(WeekdaySlot(6)).formName, "Image12(6)");
    EXPECT_EQ(Definition(Element::RevealStrip).formName, "Image17");
    EXPECT_EQ(Definition(Element::RevealStrip).events, OpensOnClick);
    EXPECT_EQ(Definition(Element::Sunday).events, Drags);
}

}  // namespace
}  // namespace orvalen
