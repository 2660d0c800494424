/*
 * Tests how PlaceKeeper makes the main window model follow where the window system reports the
 * window. It covers one re-ask after the first placement, refusals, late answers and silent
 * ignoring. It also checks when MoveIgnored decides a move was ignored, the design place 353, 236
 * used when no screen shows the clock, and the start place kept on the usable area. The last part
 * runs FormRig on the X11 and Native paths to check when a held drag is handed to the window
 * system and when the program moves the window itself.
 */
#include "shell/place_keeper.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/units.h"
#include "layout/styles.h"
#include "shell/pointer_routing.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace orvalen {
namespace {

using testing::ProgramEnded;

// One screen of 1600 x 1200 pixels; the normal face is 283 x 386.
const Screens OneScreen{{{0, 0, 1600, 1200}, {0, 0, 1600, 1200}}};

// The program asks for a place (it sets the model's), or the window system
// says where the window stands: as it first places it, in answer to a move,
// or when asked after it gave no answer.
struct Step {
    // Ask writes a place into the model; FirstReport, Report and Silence feed keeper.Report, with
    // Silence also passing the last asked rect as unanswered.
    enum Kind { Ask, FirstReport, Report, Silence } kind;
    PixelPoint at;
};

struct PlaceCase {
    const char* name;
    std::vector<Step> steps;
    // The expected top left after every step, compared with the model's place in pixels.
    PixelPoint model;  // where the model stands after the steps, pixels
    bool windowSystemMoves;
};

TEST(PlaceKeeper, TheModelTakesWhereTheWindowSystemPutsTheWindow) {
    using enum Step::Kind;
    const PlaceCase cases[] = {
        {"it stands where asked", {{Ask, {100, 50}}, {FirstReport, {100, 50}}, {Report, {100, 50}}}, {100, 50}, false},
        {"a move by the window manager's own means", {{Ask, {100, 50}}, {Report, {400, 300}}}, {400, 300}, false},
        {"placed as if it had a frame: asked once more, then it stands",
         {{Ask, {100, 50}}, {FirstReport, {102, 68}}, {Report, {100, 50}}},
         {100, 50},
         false},
        {"asked once more only: a refusal then stands",
         {{Ask, {100, -150}}, {FirstReport, {100, 0}}, {Report, {100, 0}}},
         {100, 0},
         false},
        {"after the first placement, no asking again", {{Ask, {100, 50}}, {Report, {102, 68}}}, {102, 68}, false},
        {"a drag past the top edge stops there",
         {{Ask, {130, -40}}, {Report, {130, 0}}, {Ask, {140, -90}}, {Report, {130, 0}}},
         {130, 0},
         false},
        {"and follows again when the pointer comes back",
         {{Ask, {130, -40}}, {Report, {130, 0}}, {Ask, {140, 20}}, {Report, {140, 20}}},
         {140, 20},
         false},
        {"a late answer to an earlier move",
         {{Ask, {100, 50}}, {Report, {100, 50}}, {Ask, {110, 60}}, {Ask, {120, 70}}, {Report, {110, 60}}},
         {110, 60},
         false},
        {"a move refused with an answer",
         {{Ask, {100, 50}}, {Report, {100, 50}}, {Ask, {200, 150}}, {Report, {100, 50}}},
         {100, 50},
         false},
        {"a move ignored without a word, from the first placement on",
         {{Ask, {100, 50}}, {FirstReport, {658, 407}}, {Silence, {658, 407}}},
         {658, 407},
         true},
        {"a move ignored without a word in a drag",
         {{Ask, {658, 407}}, {FirstReport, {658, 407}}, {Ask, {668, 417}}, {Silence, {658, 407}}},
         {658, 407},
         true},
        {"a move ignored without a word while a resize was answered elsewhere",
         {{Ask, {100, 50}}, {FirstReport, {658, 407}}, {Report, {658, 396}}, {Silence, {658, 396}}},
         {658, 396},
         true},
        {"a late answer",
         {{Ask, {100, 50}}, {Report, {100, 50}}, {Ask, {200, 150}}, {Silence, {200, 150}}},
         {200, 150},
         false},
        {"no word at an edge",
         {{Ask, {100, 50}}, {Report, {100, 50}}, {Ask, {100, -20}}, {Silence, {100, 50}}},
         {100, 50},
         false},
    };
    for (const PlaceCase& c : cases) {
        MainWindowModel window;
        LayoutNormal(window);
        PlaceKeeper keeper;
        PixelRect asked;
        for (const Step& step : c.steps) {
            if (step.kind == Step::Ask) {
                // Ask sets the model in twips (×15) and records the rect asked, which a later
                // Silence step hands over as the unanswered request.
                window.LeftTwips = static_cast<float>(PixelsToTwips(step.at.x));
                window.TopTwips = static_cast<float>(PixelsToTwips(step.at.y));
                asked = window.Place();
            } else {
                // Only Silence carries the asked rect; other reports pass none.
                const auto unanswered = step.kind == Step::Silence ? std::optional(asked) : std::nullopt;
                keeper.Report(window, {step.at, step.kind == Step::FirstReport, unanswered}, OneScreen);
            }
        }
        EXPECT_EQ(window.Place().TopLeft(), c.model) << c.name;
        EXPECT_EQ(keeper.WindowSystemMoves(), c.windowSystemMoves) << c.name;
    }
}

TEST(PlaceKeeper, APlaceThatStandsKeepsItsTwipsExactly) {
    MainWindowModel window;
    LayoutNormal(window);
    // 3550 twips is 236.67 pixels, which rounds to 237, and -7 rounds to 0; a report of 237, 0
    // agrees, so the exact twips are kept.
    window.LeftTwips = 3550;  // 236.67 pixels
    window.TopTwips = -7;
    PlaceKeeper keeper;
    keeper.Report(window, {{237, 0}, false, std::nullopt}, OneScreen);
    EXPECT_EQ(window.LeftTwips, 3550);
    EXPECT_EQ(window.TopTwips, -7);
    keeper.Report(window, {{238, 0}, false, std::nullopt}, OneScreen);
    // 238 disagrees, so both twips are replaced from the report: 238 × 15 = 3570, and 0.
    EXPECT_EQ(window.LeftTwips, 3570);
    EXPECT_EQ(window.TopTwips, 0);
}

TEST(PlaceKeeper, AMoveIsIgnoredOnlyWhenNothingButTheWindowManagerKeptItFromItsPlace) {
    // The right screen has a panel of 30 pixels along its top.
    const Screens twoScreens{{{0, 0, 1280, 800}, {0, 0, 1280, 800}}, {{1280, 0, 1024, 768}, {1280, 30, 1024, 738}}};
    struct Case {
        const char* name;
        PixelRect asked;
        PixelPoint reported;
        bool ignored;
    };
    // The window stood at 100, 50, and every case is judged against that.
    const PixelPoint stood{100, 50};
    // A move counts as ignored only when the asked rect lies wholly on one screen's usable area,
    // differs from where the window stood, and the report still shows it there. A report at the
    // asked place or elsewhere, an ask at the old place, and a rect off an edge, across two
    // screens or under the panel (y 10 < 30) are not ignored.
    const Case cases[] = {
        {"asked wholly on a screen, left where it stood", {300, 200, 283, 386}, stood, true},
        {"wholly on the second screen", {1500, 100, 283, 386}, stood, true},
        {"it went there", {300, 200, 283, 386}, {300, 200}, false},
        {"it went elsewhere", {300, 200, 283, 386}, {310, 200}, false},
        {"asked where it stood", {100, 50, 283, 386}, stood, false},
        {"asked partly above the screen", {300, -10, 283, 386}, stood, false},
        {"asked partly beyond the right edge", {1100, 200, 283, 386}, stood, false},
        {"asked across two screens", {1200, 100, 283, 386}, stood, false},
        {"asked under a panel", {1500, 10, 283, 386}, stood, false},
    };
    for (const Case& c : cases) EXPECT_EQ(MoveIgnored(c.asked, stood, c.reported, twoScreens), c.ignored) << c.name;
}

// A wide screen on the left and a smaller one on the right, then the right
// one unplugged while the clock runs.
TEST(PlaceKeeper, AClockThatNoScreenShowsAnyMoreGoesToItsDesignPlace) {
    struct Case {
        const char* name;
        PixelPoint at;
        bool kept;
    };
    // After the unplug only 0..1280 by 0..800 is left. At x 997 the clock's last column, 997 + 282
    // = 1279, is still on it, and at y -385 its last row, row 0, is still on it; x 1280 and y 800
    // are just off it.
    const Case cases[] = {
        {"on the screen that stays", {100, 50}, true},
        {"its last column on the screen that stays", {1279 - 282, 50}, true},
        {"its last row on the screen that stays", {100, -385}, true},
        {"on the screen that went", {1400, 100}, false},
        {"just beyond the edge of the one that stays", {1280, 100}, false},
        {"below the smaller screen that stays", {100, 800}, false},
    };
    for (const Case& c : cases) {
        testing::FormRig rig;
        rig.services.screens = {{{0, 0, 1280, 800}, {0, 0, 1280, 800}}, {{1280, 0, 1024, 768}, {1280, 0, 1024, 768}}};
        rig.form.Load();
        rig.form.window.LeftTwips = static_cast<float>(PixelsToTwips(c.at.x));
        rig.form.window.TopTwips = static_cast<float>(PixelsToTwips(c.at.y));
        rig.services.screens.pop_back();
        rig.form.ScreensChanged();
        // A clock no screen shows any more goes back to the design place 353, 236.
        const PixelPoint expected = c.kept ? c.at : PixelPoint{353, 236};
        EXPECT_EQ(rig.form.window.Place().TopLeft(), expected) << c.name;
    }
}

// Without a saved place the clock starts at its design place, moved just
// enough to be wholly on the usable area; a saved place is where the user
// left it, whatever the screen. 1024 x 768 at 150 % is 683 x 512 of the
// clock's pixels, at 200 % 512 x 384, each less a task bar 40 pixels high.
TEST(PlaceKeeper, TheDesignPlaceKeepsTheClockOnTheUsableArea) {
    struct Case {
        const char* name;
        PixelRect screen;
        std::string file;
        PixelPoint at;
    };
    // At 150 % the usable height is 512 - 40 = 472, so the top becomes 472 - 386 = 86, while left
    // 353 fits since 353 + 283 ≤ 683. At 200 % the left becomes 512 - 283 = 229, and the 344-pixel
    // area is lower than the clock, so its top goes to 0. The saved 5295, 3540 is 353, 236 and is
    // kept. A place the file cannot hold falls back to the design place.
    const Case cases[] = {
        {"room enough", {0, 0, 1280, 1024}, "", {353, 236}},
        {"150 %", {0, 0, 683, 512}, "", {353, 472 - 386}},
        {"200 %: higher than the area, its top on it", {0, 0, 512, 384}, "", {512 - 283, 0}},
        {"a place out of range in the file", {0, 0, 683, 512}, "&HFFFFFFFFF\r\n0\r\n", {353, 472 - 386}},
        {"a saved place is kept", {0, 0, 683, 512}, "5295\r\n3540\r\n", {353, 236}},
    };
    for (const Case& c : cases) {
        testing::FormRig rig;
        testing::TempFolder folder;
        rig.services.folder = folder.Path("");
        // The file is written before Load, so Load reads it; an empty case writes nothing.
        if (!c.file.empty()) folder.Write("setting.dat", c.file);
        PixelRect usable = c.screen;
        usable.height -= 40;
        rig.services.screens = {{c.screen, usable}};
        rig.form.Load();
        EXPECT_EQ(rig.form.window.Place().TopLeft(), c.at) << c.name;
    }
}

// The clock loaded at its design place, its windows made on a path.
template <WindowPath Path>
class WindowsOnPath : public ::testing::Test, protected testing::FormRig {
protected:
    // The window path is chosen by the template argument. The form loads at the design place, and
    // a first placement there is reported, so each test starts from a settled window.
    WindowsOnPath() : FormRig(Path) {
        services.folder = folder.Path("");
        form.Load();
        Report({353, 236}, true);  // it stands at the design place
    }
    void Report(PixelPoint at, bool first = false, bool unanswered = false) {
        // An unanswered report hands the model's current place as the request the window system
        // gave no answer to.
        form.WindowStandsAt({at, first, unanswered ? std::optional(form.window.Place()) : std::nullopt});
    }

    testing::TempFolder folder;
};
using WindowSystemWordTest = WindowsOnPath<WindowPath::X11>;
// A plain Wayland window, which the compositor places.
using CompositorPlacesTest = WindowsOnPath<WindowPath::Native>;

TEST_F(WindowSystemWordTest, WhereTheWindowStandsIsWhatADoubleClickSaves) {
    Report({353, 0});
    Report({400, 0});
    // After the reports the model stands at 400, 0, so the emblem is found at 400 + 140, 150, and
    // a double click there saves 6000 = 400 × 15 and 0.
    EXPECT_EQ(TargetAt(form.window, {400 + 140, 150}), PointerTarget{Element::Emblem});
    EXPECT_THROW(form.DblClick(Element::Emblem), ProgramEnded);
    EXPECT_EQ(folder.Read("setting.dat"), "6000\r\n0\r\nnormal\r\noff\r\non\r\noff\r\n");
}

TEST_F(WindowSystemWordTest, ACloseByTheWindowSystemEndsTheProgramAndWritesNothing) {
    // A close by the window system ends the program and writes no settings file.
    EXPECT_THROW(form.ClosedByWindowSystem(), ProgramEnded);
    EXPECT_TRUE(folder.Names().empty());
}

// The pointer on the desktop, in pixels: the clock stands at 353, 236 with
// its emblem from 28 pixels down and the day of the month at 252, 320.
TEST_F(WindowSystemWordTest, ADragGoesToTheWindowSystemAtItsFirstMoveOnceMovesAreIgnored) {
    form.PointerPressed({400, 300});
    // The held move asks the model for a new place; the report back at 353, 236 is a refusal with
    // an answer, so the program keeps the drag.
    form.PointerMoved({410, 310}, true);
    Report({353, 236});
    form.PointerMoved({420, 320}, true);
    EXPECT_EQ(services.systemMoves, 0) << "a refusal with an answer leaves the drag to the program";
    // The silent report marks the move as ignored, yet the handover waits for the drag's next
    // move.
    Report({353, 236}, false, true);
    EXPECT_EQ(services.systemMoves, 0);
    const PixelPoint stood = form.window.Place().TopLeft();
    form.PointerMoved({430, 330}, true);
    EXPECT_EQ(services.systemMoves, 1) << "the rest of the drag goes over";
    EXPECT_FALSE(drag.Dragging);
    EXPECT_EQ(form.window.Place().TopLeft(), stood) << "and the program moves nothing itself";

    // A press and release without a move, and a double click, are not handed over, so the system
    // move count stays at 1.
    form.PointerPressed({400, 300});
    form.PointerReleased({400, 300}, false);
    EXPECT_THROW(form.PointerDoubleClicked({400, 300}), ProgramEnded);
    EXPECT_EQ(services.systemMoves, 1) << "a click or a double-click, which moves nothing, stays the program's";
}

TEST_F(CompositorPlacesTest, WhereTheWindowSystemDoesNotTakeTheDragTheProgramMovesTheWindow) {
    // The system move is tried once, and because the fake does not take it the program drags: a
    // 10-pixel move takes the clock from 353 to 363.
    services.systemMoveTakes = false;
    form.PointerPressed({353 + 255, 236 + 325});
    form.PointerMoved({353 + 265, 236 + 325}, true);
    EXPECT_EQ(services.systemMoves, 1);
    EXPECT_TRUE(drag.Dragging);
    EXPECT_EQ(form.window.Place().TopLeft(), (PixelPoint{363, 236}));
}

TEST_F(CompositorPlacesTest, EveryDragGoesToIt) {
    form.PointerMoved({400, 300}, false);  // the strip slides out
    form.PointerPressed({400, 236 + 395});
    // A held move after a press on the strip hands nothing to the window system.
    form.PointerMoved({420, 236 + 400}, true);
    EXPECT_EQ(services.systemMoves, 0) << "the strip starts no drag";
    form.PointerReleased({400, 300}, false);  // off the strip: no click
    // A press on the clock's body followed by a held move is handed over, and the program runs no
    // drag of its own.
    form.PointerPressed({353 + 255, 236 + 325});
    form.PointerMoved({353 + 275, 236 + 345}, true);
    EXPECT_EQ(services.systemMoves, 1);
    EXPECT_FALSE(drag.Dragging);
}

TEST_F(CompositorPlacesTest, NoButtonHeldNothingGoesToIt) {
    form.MouseDown(Element::Emblem, 100, 100);  // a press the window never saw, such as one on the dialog
    // With no button held the move hands nothing over, even after a press the form was told of.
    form.PointerMoved({420, 320}, false);
    EXPECT_EQ(services.systemMoves, 0);
}

}  // namespace
}  // namespace orvalen
