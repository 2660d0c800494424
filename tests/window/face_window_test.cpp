/*
 * Checks the clock window's face pixel by pixel against the pictures the fixture loads, for the
 * fixture's fixed time, for other times, and for each style with its options. It also checks the
 * keyboard and accessibility ways into the settings, and which regions a tick repaints.
 * ExpectShows compares one rectangle of a grabbed shot with the same rectangle of the expected
 * picture, clipped to the window, so slots lying partly outside it are still checked. The style
 * cases run one after another on a single app, each applying its choices through the dialog's
 * handlers.
 */
#include <QAccessible>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <vector>

#include "common/units.h"
#include "support/bank_pictures.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

using testing::Large;
using testing::Number;
using testing::Small;
using testing::WindowTest;

// A picture standing with its top-left corner at x, y of the window; only
// its part (all of it when none) is looked at, as far as it lies in the
// window.
struct SlotAt {
    int x;
    int y;
    PictureId picture;
    // A null rectangle, the default, stands for the whole picture. Otherwise part is in the
    // picture's own coordinates.
    QRect part = {};
};

void ExpectShows(const QImage& shot, const SlotAt& slot) {
    const QImage picture = WindowTest::Picture(slot.picture);
    const QRect part = slot.part.isNull() ? picture.rect() : slot.part;
    // The part is moved to the slot and clipped to the shot. For example, a 26x26 picture at (128,
    // 335) in a 283x386 shot is compared over (128, 335, 26, 26) against the picture's (0, 0, 26,
    // 26). A picture at x -4 loses its first four columns on both sides.
    const QRect seen = part.translated(slot.x, slot.y) & shot.rect();
    EXPECT_EQ(shot.copy(seen), picture.copy(seen.translated(-slot.x, -slot.y)))
        << PictureFile(slot.picture) << " at " << slot.x << "," << slot.y;
}

TEST_F(WindowTest, TheNormalFaceShowsEverySlotsPictureAtItsPlace) {
    const QImage shot = Shot();
    ASSERT_EQ(shot.size(), QSize(283, 386));
    EXPECT_EQ(platform.clockWindow().pos(), QPoint(353, 236));
    // At the fixture's time these slots hold the hour's and minutes' large digits either side of
    // the colon, the dial frame, the year's four small digits, and month and day numbers either
    // side of the slash. After them come the emblem and the weekday row, where only the current
    // day is bright.
    const SlotAt expected[] = {
        {4, 320, Large(1)},
        {32, 320, Large(8)},
        {60, 328, picture::Colon},
        {72, 320, Large(1)},
        {100, 320, Large(0)},
        {128, 335, BankEntry(Bank::DialFrames, 78)},
        {160, 320, Small(2)},
        {172, 320, Small(0)},
        {184, 320, Small(0)},
        {196, 320, Small(3)},
        {212, 320, Number(4)},
        {240, 320, picture::Slash},
        {252, 320, Number(19)},
        {0, 28, picture::Emblem},
        {4, 364, BankEntry(Bank::DimWeekdays, 0)},
        {216, 364, BankEntry(Bank::DimWeekdays, 5)},
        {252, 364, BankEntry(Bank::BrightWeekdays, 6)},
    };
    for (const SlotAt& slot : expected) ExpectShows(shot, slot);
}

TEST_F(WindowTest, AnHourBelowTenLeavesTheTensSlotBlank) {
    // At hour 9 the tens slot shows the blank large picture, and only that slot is checked.
    clock.time = {2003, 4, 19, 9, 5, 7};
    Tick();
    ExpectShows(Shot(), {4, 320, Large(LargeBlank)});
}

TEST_F(WindowTest, AMondayLabelIsWideAndTuesdayStaysOnTopOfItsOverhang) {
    // On a Monday, the bright Monday label reaches past its slot. Its part 0,0,44,21 ends where
    // Tuesday's slot begins at x 88, and Tuesday's label showing whole proves it was drawn over
    // the overhang.
    clock.time = {2003, 4, 21, 12, 0, 0};
    Tick();
    const QImage shot = Shot();
    ExpectShows(shot, {44, 364, BankEntry(Bank::BrightWeekdays, 1), {0, 0, 44, 21}});
    ExpectShows(shot, {88, 364, BankEntry(Bank::DimWeekdays, 2)});
}

// Each style with its options, checked where the eye finds each element:
// the places are the test's own, read off the faces, and each overlap shows
// the element that lies on top.
TEST_F(WindowTest, EachStyleShowsItsPicturesWhereTheyBelong) {
    const PictureId dial = BankEntry(Bank::DialFrames, 78);
    const PictureId pm = BankEntry(Bank::Marks, PmBright);
    const PictureId am = BankEntry(Bank::Marks, AmDim);
    const PictureId saturday = BankEntry(Bank::BrightWeekdays, 6);
    struct StyleCase {
        const char* name;
        Choices choices;
        QSize size;
        std::vector<SlotAt> places;
    };
    const StyleCase styles[] = {
        {"mini",
         {Style::Mini, {false, true, false}},
         {283, 104},
         {{0, 0, picture::TitleBar},
          {4, 39, Large(1)},
          {32, 39, Large(8)},
          {60, 47, picture::Colon},
          {100, 39, Large(0)},
          {128, 54, dial},
          {212, 39, Number(4)},
          {252, 83, saturday}}},
        {"emblem", {Style::Emblem, {false, true, false}}, {283, 285}, {{0, 0, picture::Emblem}}},
        {"normal, banner",
         {Style::Normal, {true, true, false}},
         {283, 415},
         {{0, 28, picture::Emblem},
          {-4, 310, picture::Banner, {0, 2, 291, 28}},
          {4, 349, Large(1)},
          {128, 364, dial},
          {252, 393, saturday}}},
        {"normal, 12-hour",
         {Style::Normal, {false, true, true}},
         {283, 386},
         {{0, 320, am},
          {0, 337, pm},
          {34, 320, Large(LargeBlank)},
          {62, 320, Large(6)},
          {90, 328, picture::Colon},
          {102, 320, Large(1)},
          {130, 320, Large(0)},
          {160, 320, Small(2)}}},
        {"mini, banner, 12-hour, no dial",
         {Style::Mini, {true, false, true}},
         {283, 133},
         {{-4, 29, picture::Banner},
          {0, 68, am},
          {0, 85, pm},
          {62, 68, Large(6)},
          {-1, 57, picture::BottomPanel, {159, 27, 26, 25}},
          {252, 112, saturday}}},
    };
    ClockApp& app = platform.app();
    for (const StyleCase& c : styles) {
        SCOPED_TRACE(c.name);
        // The pointer first moves into the window, then the click lands 5 pixels above its bottom
        // edge, where the strip lies. With the normal face, 236 + 386 - 5 gives y 617.
        app.PointerMoved({400, 300}, false);
        const DesktopPoint strip{400, 236.0 + form().window.HeightPixels() - 5};
        app.PointerPressed(strip);
        app.PointerReleased(strip, false);
        ASSERT_NE(app.Dialog(), nullptr) << "the strip's click opens the dialog";
        // Every option is set, not just those that differ, because each case inherits whatever
        // choices the previous case applied.
        app.DialogControlChanged(StyleButton(c.choices.style), true);
        for (int i = 0; i < OptionCount; ++i)
            app.DialogControlChanged(OptionBox(static_cast<Option>(i)), c.choices.options[i]);
        app.DialogOk();
        // The tick after OK lets the shot show the face as a tick draws it in the new layout.
        Tick();
        const QImage shot = Shot();
        EXPECT_EQ(shot.size(), c.size);
        for (const SlotAt& slot : c.places) ExpectShows(shot, slot);
        // Every style keeps the window's top-left where it was, however much its height changes.
        EXPECT_EQ(platform.clockWindow().pos(), QPoint(353, 236)) << "a layout never moves the window";
    }
}

TEST_F(WindowTest, TheMenuKeyAndShiftF10OpenTheSettingsAsTheStripsClickDoes) {
    // Shot lets pending events run before any key is sent to the window.
    Shot();
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(&platform.clockWindow(), key, modifiers);
        ASSERT_NE(platform.settingsDialog(), nullptr) << key;
        EXPECT_TRUE(platform.settingsDialog()->isVisible());
        EXPECT_EQ(platform.settingsDialog()->pos(), QPoint(353, 236 + 386));
        // Closing through the app, as the window system would, removes the dialog, so the next key
        // has to open a new one.
        platform.app().DialogClosedByWindowSystem();
    }
    // Plain F10 without Shift must open nothing.
    QTest::keyClick(&platform.clockWindow(), Qt::Key_F10);
    EXPECT_EQ(platform.settingsDialog(), nullptr) << "F10 alone is no menu key";
}

TEST_F(WindowTest, AssistiveTechnologyOpensTheSettingsAndOffersSaveAndClose) {
    QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(&platform.clockWindow());
    ASSERT_NE(clock->actionInterface(), nullptr);
    EXPECT_EQ(clock->role(), QAccessible::Window);
    EXPECT_EQ(clock->actionInterface()->actionNames(), QStringList({"open settings", "save and close"}));
    // The key bindings reported match the two keys the previous test presses.
    EXPECT_EQ(clock->actionInterface()->keyBindingsForAction("open settings"), QStringList({"Menu", "Shift+F10"}));
    clock->actionInterface()->doAction("open settings");
    QCoreApplication::processEvents();
    ASSERT_NE(platform.settingsDialog(), nullptr);
    EXPECT_TRUE(platform.settingsDialog()->isVisible());
}

// Records what the window is asked to repaint.
class PaintRecorder final : public QObject {
public:
    QRegion painted;

protected:
    // Returning false lets the paint still reach the window. Regions are added together, so
    // several paint events after one tick merge into one region.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_F(WindowTest, ATickRepaintsOnlyTheSlotsWhosePictureChanged) {
    // The first shot paints the whole window once, so later regions hold only what a tick
    // invalidates.
    Shot();
    PaintRecorder recorder;
    platform.clockWindow().installEventFilter(&recorder);
    const auto paintedAfter = [&](LocalDateTime t) {
        recorder.painted = {};
        clock.time = t;
        Tick();
        QCoreApplication::processEvents();
        return recorder.painted;
    };
    // The fixture's own time again changes no picture.
    EXPECT_TRUE(paintedAfter({2003, 4, 19, 18, 10, 39}).isEmpty()) << "the same second repaints nothing";
    // One second later, only the dial's 26x26 slot at (128, 335) changes.
    EXPECT_EQ(paintedAfter({2003, 4, 19, 18, 10, 40}), QRegion(128, 335, 26, 26)) << "the dial only";
    // One minute later with the seconds unchanged, the dial keeps its frame and only the minute
    // units' 26x39 slot at (100, 320) is repainted.
    EXPECT_EQ(paintedAfter({2003, 4, 19, 18, 11, 40}), QRegion(100, 320, 26, 39)) << "the minute units only";
}

}  // namespace
}  // namespace orvalen
