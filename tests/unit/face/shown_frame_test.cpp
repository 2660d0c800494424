#include "face/shown_frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/bank_pictures.h"

namespace orvalen {
namespace {

using testing::Large;

std::vector<PixelRect> Damage(ShownFrame& frame, const Surface& now) {
    const auto rects = frame.Take(now);
    return {rects.begin(), rects.end()};
}

// The design's places: the hour's units at 60,5205 twips, the dial at
// 2340,5481, both 26 pixels wide.
TEST(ShownFrame, DamagesOnlyWhereAnElementChanged) {
    Surface surface;
    ShownFrame frame(surface);
    EXPECT_TRUE(Damage(frame, surface).empty()) << "nothing changed";

    surface.SetPicture(Element::HourUnits, Large(7));
    EXPECT_EQ(Damage(frame, surface), (std::vector<PixelRect>{{60, 347, 26, 39}})) << "a new picture in place";
    EXPECT_TRUE(Damage(frame, surface).empty()) << "taken once";

    surface.SetLeft(Element::SecondsDial, 2340 + 150);
    EXPECT_EQ(Damage(frame, surface), (std::vector<PixelRect>{{156, 365, 26, 25}, {166, 365, 26, 25}})) << "moved";

    surface.SetVisible(Element::SecondsDial, false);
    EXPECT_EQ(Damage(frame, surface), (std::vector<PixelRect>{{166, 365, 26, 25}})) << "hidden";
    surface.SetLeft(Element::SecondsDial, 0);
    EXPECT_TRUE(Damage(frame, surface).empty()) << "a hidden element moves unseen";
}

// The stacking order, bottom first, as the design has it where elements
// overlap: the emblem over the title bar, the readouts over the bottom
// panel, Tuesday over Monday's wide picture.
TEST(ShownFrame, ListsThePicturesOfARectangleBottomFirst) {
    Surface surface;
    surface.SetPicture(Element::Monday, BankEntry(Bank::BrightWeekdays, 1));
    const ShownFrame frame(surface);
    struct Case {
        const char* name;
        PixelRect rect;
        std::vector<PictureId> pictures;
    };
    const Case cases[] = {
        {"title bar under the emblem", {10, 26, 4, 4}, {picture::TitleBar, picture::Emblem}},
        {"the bottom panel under the hour", {33, 350, 2, 2}, {picture::BottomPanel, Large(0)}},
        {"Monday's overhang under Tuesday",
         {88, 391, 2, 2},
         {picture::BottomPanel, BankEntry(Bank::BrightWeekdays, 1), BankEntry(Bank::DimWeekdays, 2)}},
        {"nothing but white", {400, 0, 10, 10}, {}},
    };
    for (const Case& c : cases) {
        std::vector<PictureId> listed;
        frame.ForEachPictureIn(c.rect, [&](PictureId id, PixelPoint) { listed.push_back(id); });
        EXPECT_EQ(listed, c.pictures) << c.name;
    }
}

// Compose is all a platform's drawing: the ground first, then the
// pictures that meet the rectangle, bottom first, each clipped to it.
TEST(ShownFrame, ComposesTheGroundThenThePicturesBottomFirst) {
    struct Step {
        std::string what;
        PixelRect rect;
        bool operator==(const Step&) const = default;
    };
    struct Recorder {
        std::vector<Step> steps;
        void Fill(const PixelRect& rect, Colour colour) {
            steps.push_back({colour.Rgb() == 0xffffff ? "white" : "colour", rect});
        }
        void Draw(PictureId id, PixelPoint at, const PixelRect& clip) {
            const PixelSize size = PictureSize(id);
            steps.push_back({PictureFile(id), PixelRect{at.x, at.y, size.width, size.height}.Intersected(clip)});
        }
    };
    const Surface surface;
    const ShownFrame frame(surface);
    Recorder canvas;
    // Where the hour's tens digit overlaps the bottom panel.
    frame.Compose(canvas, {32, 347, 4, 4});
    EXPECT_EQ(canvas.steps, (std::vector<Step>{{"white", {32, 347, 4, 4}},
                                               {"bottom-panel.png", {32, 347, 4, 4}},
                                               {"large-digits/0.png", {32, 347, 4, 4}}}));
}

}  // namespace
}  // namespace orvalen
