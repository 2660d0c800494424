// The clock's life as every platform drives it: handlers at the error
// boundary, the windows presented after each, the dialog's life, and the
// pending events that may run inside a handler.

#include "shell/clock_app.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/bank_pictures.h"
#include "support/fakes.h"
#include "support/system_reason.h"
#include "support/temp_folder.h"

namespace orvalen {
namespace {

using testing::AppRig;
using namespace std::chrono_literals;
using testing::Large;
using testing::ProgramEnded;
using testing::ProgramFailed;

// Fixture pairing gtest with AppRig, whose app, form and services fakes each test drives directly;
// each test gets a fresh rig and its own temp folder.
class ClockAppTest : public ::testing::Test, protected AppRig {
protected:
    // Points saves at the temp folder's root so folder.Read can check what a save wrote; a test
    // that wants a failing save repoints it afterwards. The body runs after the folder member is
    // built, so Path is usable here.
    ClockAppTest() { services.folder = folder.Path(""); }

    // Reveals the strip with a move over the emblem and clicks it.
    void OpenDialog() {
        // A move without buttons reveals the strip, which makes the clock 407 pixels high instead
        // of 386; 236 + 395 = 631 lies between the face's bottom at 622 and the strip's at 643, so
        // the press and release hit the strip.
        app.PointerMoved({400, 300}, false);
        app.PointerPressed({400, 236 + 395});
        app.PointerReleased({400, 236 + 395}, false);
    }

    testing::TempFolder folder;
};

// Start counts as one handler and presents once; the tick and the move add one each, so 1 + 2 = 3.
TEST_F(ClockAppTest, StartsTheClockTimerAndShowsTheFirstTickAtOnce) {
    app.Start();
    EXPECT_EQ(services.clockTimerStarts.size(), 1u);
    EXPECT_EQ(form.window.elements[Element::HourUnits].picture, Large(8));
    EXPECT_EQ(services.presents, 1);
    app.ClockTick();
    app.PointerMoved({400, 300}, false);
    EXPECT_EQ(services.presents, 3) << "every handler is followed by a present";
}

// The strip's ticks before the one that collapses it only count: the reveal
// timer is due once, when that one is, and its firing runs them all, each
// letting events run, and presents once.
TEST_F(ClockAppTest, TheRevealTimerWakesOnceForTheStripsTicks) {
    app.Start();
    app.PointerMoved({400, 300}, false);
    EXPECT_EQ(form.window.HeightPixels(), 407);
    // After the reveal the window is 407 pixels high: the 386-pixel face plus the strip.
    EXPECT_EQ(services.revealTimerDue, (RevealTickLimit + 1) * RevealInterval) << "the first collapse: the 301st tick";
    const int before = services.presents;
    int eventRuns = 0;
    // onEvents is called each time the app lets pending events run, so the counter shows how many
    // strip ticks the single firing ran.
    services.onEvents = [&] { ++eventRuns; };
    app.RevealTimerFired();
    EXPECT_EQ(eventRuns, RevealTickLimit + 1);
    EXPECT_EQ(services.presents, before + 1);
    EXPECT_NE(form.window.HeightPixels(), 407) << "collapsed";
    EXPECT_FALSE(services.revealTimerEnabled);
    // A fresh reveal from the collapsed state restarts the ticks, and now the collapse falls one
    // tick sooner.
    app.PointerMoved({401, 300}, false);
    EXPECT_EQ(services.revealTimerDue, RevealTickLimit * RevealInterval) << "later ones: the 300th";
}

// Both platforms' timers only fire at a deadline and every half second
// after it; the clock's life says when to tick and when to aim them anew. A
// tick lets events run once.
TEST_F(ClockAppTest, TheClockTimerTicksAndIsAimedAnewAsTheScheduleSays) {
    using namespace std::chrono_literals;
    // T0 is a whole second, so with the wall at T0 + 123 ms the next half second is T0 + 500 ms.
    constexpr WallTime T0 = 1'050'000'000s;
    services.wall = T0 + 123ms;
    app.Start();
    ASSERT_EQ(services.clockTimerStarts, (std::vector<WallTime>{T0 + 500ms})) << "aimed at the next half second";
    // Each row sets the wall, fires once and checks ticks and restarts. At 500.4 ms it is just
    // past the deadline: one tick and the timer keeps repeating. At 1008 ms it was held up: it
    // ticks and is aimed at 1500. At 1500.2 ms it is in phase again. At 1980 ms it fires before
    // the 2000 deadline: no tick, and it is aimed at 2000.
    const struct {
        const char* what;
        WallTime wall;
        bool ticks;
        std::optional<WallTime> restart;
    } firings[] = {
        {"the first, just after its deadline", T0 + 500ms + 400us, true, std::nullopt},
        {"held up: aimed anew", T0 + 1008ms, true, T0 + 1500ms},
        {"in phase: the timer repeats", T0 + 1500ms + 200us, true, std::nullopt},
        {"early, the clock set back a little", T0 + 1980ms, false, T0 + 2000ms},
    };
    for (const auto& f : firings) {
        services.wall = f.wall;
        // Both counts are taken before each firing, so each row checks only what its own firing
        // did.
        const int events = services.doEventsCalls;
        const std::size_t starts = services.clockTimerStarts.size();
        app.ClockTimerFired();
        EXPECT_EQ(services.doEventsCalls - events, f.ticks ? 1 : 0) << f.what;
        if (f.restart) {
            EXPECT_EQ(services.clockTimerStarts.back(), *f.restart) << f.what;
        }
        // A row without a restart must add no start, so an in-phase firing that re-aimed the timer
        // anyway would fail here.
        EXPECT_EQ(services.clockTimerStarts.size(), starts + (f.restart ? 1 : 0)) << f.what;
    }
    // WallClockSet re-aims without waiting for a firing: 5250 ms rounds up to the next half
    // second, 5500 ms.
    services.wall = T0 + 5250ms;
    app.WallClockSet();
    EXPECT_EQ(services.clockTimerStarts.back(), T0 + 5500ms) << "the clock was set: aimed anew";
}

// With no dialog only the clock is raised. With the dialog open the clock is raised first and the
// dialog second, which leaves the dialog above it.
TEST_F(ClockAppTest, ASecondStartRaisesTheClockAndTheDialogOverIt) {
    app.Start();
    app.ShowAsked();
    EXPECT_EQ(services.raised, (std::vector{WindowRole::Clock}));
    OpenDialog();
    services.raised.clear();
    app.ShowAsked();
    EXPECT_EQ(services.raised, (std::vector{WindowRole::Clock, WindowRole::Dialog}));
}

// KeyPressed returns whether it took the key. F10 alone is not taken, and no dialog is made. F10
// with Shift opens the dialog and shows it.
TEST_F(ClockAppTest, TheMenuKeysOpenTheSettingsAndNoOtherKeyDoes) {
    app.Start();
    EXPECT_FALSE(app.KeyPressed({Key::F10}));
    EXPECT_EQ(app.Dialog(), nullptr);
    EXPECT_TRUE(app.KeyPressed({Key::F10, true}));
    ASSERT_NE(app.Dialog(), nullptr);
    EXPECT_TRUE(app.Dialog()->Visible);
}

// Repointing the folder after Start makes the double click's save fail. The message joins the
// settings path and the system's reason, built from ENOENT and WindowsPathNotFound so it holds on
// either platform.
TEST_F(ClockAppTest, AnErrorEndsTheProgramWithItsWordsAndNoHandlerRunsAfter) {
    app.Start();
    services.folder = folder.Path("missing-folder");
    try {
        app.PointerDoubleClicked({400, 300});
        ADD_FAILURE() << "the failed save was not reported";
    } catch (const ProgramFailed& failed) {
        EXPECT_EQ(failed.message, folder.Path("missing-folder/setting.dat") + ": " +
                                      testing::SystemReason(ENOENT, testing::WindowsPathNotFound));
    }
    const int presents = services.presents;
    // The time is changed so a tick, if one ran, would redraw the hour units; the unchanged
    // picture and the unchanged present count show that no handler runs after the error.
    services.SetTime({2003, 4, 19, 19, 0, 0});
    app.ClockTick();
    EXPECT_EQ(form.window.elements[Element::HourUnits].picture, Large(8)) << "no tick after the error";
    EXPECT_EQ(services.presents, presents);
}

// The first time events run inside the save, onEvents starts a nested double click. The outer save
// still ends the program, and the file holds one complete write: 5295 and 3540 are the design
// place 353, 236 at 15 twips per pixel.
TEST_F(ClockAppTest, ADoubleClickAmongTheEventsOfASaveStartsNoSecondSave) {
    app.Start();
    int nested = 0;
    services.onEvents = [&] {
        if (nested++ == 0) app.PointerDoubleClicked({400, 300});
    };
    EXPECT_THROW(app.PointerDoubleClicked({400, 300}), ProgramEnded);
    EXPECT_EQ(folder.Read("setting.dat"), "5295\r\n3540\r\nnormal\r\noff\r\non\r\noff\r\n");
}

TEST_F(ClockAppTest, TheStripsClickOpensTheDialogBelowTheClockAndOkAppliesIt) {
    app.Start();
    OpenDialog();
    ASSERT_NE(app.Dialog(), nullptr);
    EXPECT_EQ(services.dialogShows, 1);
    // The dialog opens at the clock's left, 353, with its top at the face's bottom, 236 + 386,
    // both in twips (×15).
    EXPECT_EQ((std::pair{app.Dialog()->LeftTwips, app.Dialog()->TopTwips}),
              (std::pair{353.f * 15, (236.f + 386) * 15}));

    app.DialogControlChanged(StyleButton(Style::Mini), true);
    app.DialogControlChanged(OptionBox(Option::AmPm), true);
    // Choices stay in the dialog until OK; the window keeps the normal style's 386-pixel height.
    EXPECT_EQ(form.window.HeightPixels(), 386) << "nothing applies before OK";
    app.DialogOk();
    EXPECT_EQ(app.Dialog(), nullptr);
    EXPECT_FALSE(services.dialogExists);
    // After OK the dialog is gone and the mini style's 104-pixel height applies at once.
    EXPECT_EQ(form.window.HeightPixels(), 104);
    EXPECT_EQ(app.CurrentSettings().DisplayMode, "mini");
    // The AmPm choice shows only when the next tick redraws the hour digits.
    app.ClockTick();
    EXPECT_EQ(form.window.elements[Element::HourUnits].picture, Large(6)) << "the next tick shows 12-hour time";
}

TEST_F(ClockAppTest, AClosedDialogDiscardsItsChoicesAndTheNextShowsTheSettings) {
    app.Start();
    OpenDialog();
    app.DialogControlChanged(StyleButton(Style::Emblem), true);
    // A close by the window system drops the dialog and its Emblem choice; the clock keeps the
    // normal height.
    app.DialogClosedByWindowSystem();
    EXPECT_EQ(app.Dialog(), nullptr);
    EXPECT_EQ(form.window.HeightPixels(), 386);
    // With no dialog left, DialogOk changes nothing, so the settings still say normal.
    app.DialogOk();  // from a window already gone: nothing
    EXPECT_EQ(app.CurrentSettings().DisplayMode, "normal");
    OpenDialog();
    ASSERT_NE(app.Dialog(), nullptr);
    // A reopened dialog starts from the current settings, not from the discarded choice.
    EXPECT_EQ(app.Dialog()->chosen.style, Style::Normal);
}

// The dialog opens at 353,622; OK's hot spot is 254,128 35x27 of it.
TEST_F(ClockAppTest, APressAndAReleaseOnOkApplyAndStartNoDrag) {
    // OnOk at 260, 140 of the dialog lies inside the hot spot's 254..289 by 128..155; OffOk at
    // 200, 140 is left of it.
    constexpr DesktopPoint OnOk{353 + 260, 622 + 140};
    constexpr DesktopPoint OffOk{353 + 200, 622 + 140};
    const struct {
        const char* what;
        DesktopPoint press;
        DesktopPoint release;
        bool applies;
        float moved;  // pixels the dialog was dragged to the right
    } cases[] = {
        {"a click on OK", OnOk, {OnOk.x + 5, OnOk.y}, true, 0},
        {"pressed on OK, released beside it", OnOk, OffOk, false, 0},
        {"pressed beside OK, released on it: a drag", OffOk, OnOk, false, 60},
        {"a press on the far edge of OK", {353 + 288.9, 622 + 154.9}, {353 + 288.9, 622 + 154.9}, true, 0},
    };
    for (const auto& c : cases) {
        // Each case builds its own rig so dialog, drag and settings state never carry over between
        // cases; all of them save into the fixture's folder.
        AppRig rig;
        rig.services.folder = folder.Path("");
        rig.app.Start();
        rig.app.OpenSettings();
        rig.app.DialogControlChanged(StyleButton(Style::Mini), true);
        const float left = rig.app.Dialog()->LeftTwips;
        rig.app.DialogPointerPressed(c.press);
        // A move with the button held comes between press and release. That move is what turns a
        // press beside OK into a drag, while a press on OK still clicks.
        rig.app.DialogPointerMoved(c.release, true);
        rig.app.DialogPointerReleased(c.release);
        EXPECT_EQ(rig.app.Dialog() == nullptr, c.applies) << c.what;
        EXPECT_EQ(rig.app.CurrentSettings().DisplayMode, c.applies ? "mini" : "normal") << c.what;
        if (!c.applies) {
            // The dialog's position is checked only when OK did not close the dialog.
            EXPECT_EQ(rig.app.Dialog()->LeftTwips, left + c.moved * 15) << c.what;
        }
        EXPECT_FALSE(rig.app.Drag().Dragging) << c.what;
    }
}

// Capture taken away mid-drag (a locked screen, a message box): the drag
// ends where it stands, and nothing follows a pointer without a button.
TEST_F(ClockAppTest, ALostCaptureEndsTheDragWhereItStandsAndClicksNothing) {
    const struct {
        const char* what;
        bool told;  // the window system says so; else a move without buttons shows it
    } ways[] = {{"told", true}, {"a move without buttons", false}};
    for (const auto& way : ways) {
        AppRig rig;
        rig.services.folder = folder.Path("");
        rig.app.Start();
        // The press and the held move drag the clock by 50, 20 from 353, 236, giving the 403, 256
        // checked below.
        rig.app.PointerPressed({400, 300});
        rig.app.PointerMoved({450, 320}, true);
        if (way.told) rig.app.PointerCaptureLost();
        // This move has no button held: in the second case it is what ends the drag; in both it
        // must not move the window.
        rig.app.PointerMoved({600, 500}, false);
        EXPECT_EQ(rig.form.window.Place().TopLeft(), (PixelPoint{403, 256})) << way.what;
        EXPECT_FALSE(rig.app.Drag().Dragging) << way.what;

        // The strip is found from the clock's new top at 256, the same 395 pixels down as before.
        const DesktopPoint strip{450, 256 + 395};
        rig.app.PointerPressed(strip);
        rig.app.PointerCaptureLost();
        rig.app.PointerReleased(strip, false);
        ASSERT_NE(rig.app.Dialog(), nullptr) << "made hidden by the moves";
        // A press whose capture was lost before the release must not open the dialog.
        EXPECT_FALSE(rig.app.Dialog()->Visible) << way.what << ": a lost press on the strip is no click";
    }
}

TEST_F(ClockAppTest, ALostCaptureEndsTheDialogsDragAndItsPressOnOk) {
    constexpr DesktopPoint OnOk{353 + 260, 622 + 140};
    app.Start();
    OpenDialog();
    const float left = app.Dialog()->LeftTwips;
    // A press at 400, 650 is on the dialog's body; the held move of 10 pixels drags it 150 twips
    // before capture is lost.
    app.DialogPointerPressed({400, 650});
    app.DialogPointerMoved({410, 650}, true);
    app.DialogPointerCaptureLost();
    // After the loss, a further held move leaves the dialog where it stood.
    app.DialogPointerMoved({500, 650}, true);
    EXPECT_EQ(app.Dialog()->LeftTwips, left + 10 * 15);
    // A press on OK whose capture is lost before the release must not apply the choices.
    app.DialogPointerPressed(OnOk);
    app.DialogPointerCaptureLost();
    app.DialogPointerReleased(OnOk);
    EXPECT_NE(app.Dialog(), nullptr) << "a lost press on OK is no click";
}

// A group of option buttons tells of the one that went off as well.
TEST_F(ClockAppTest, AStyleGoingOffChoosesNothingAndABoxFollowsItsCheck) {
    app.Start();
    app.OpenSettings();
    // Each change carries the control's new state. Normal going off sets nothing, so Emblem stays
    // chosen, and each box takes its reported check.
    app.DialogControlChanged(StyleButton(Style::Emblem), true);
    app.DialogControlChanged(StyleButton(Style::Normal), false);
    app.DialogControlChanged(OptionBox(Option::Dial), false);
    app.DialogControlChanged(OptionBox(Option::Banner), true);
    // Reporting OK as a changed control does not apply anything; only DialogOk does.
    app.DialogControlChanged(DialogControl::Ok, true);
    ASSERT_NE(app.Dialog(), nullptr) << "OK goes by its own call";
    // The three bools are the box states as Choices records them.
    EXPECT_EQ(app.Dialog()->chosen, (Choices{Style::Emblem, {true, false, false}}));
}

TEST_F(ClockAppTest, TheDialogDragsByThePointerOrGoesToTheWindowSystemLikeTheClock) {
    app.Start();
    OpenDialog();
    const float left = app.Dialog()->LeftTwips;
    // On this fixture's path the app drags the dialog itself: 360 to 400 is 40 pixels, or 600
    // twips, and nothing goes to the window system.
    app.DialogPointerPressed({360, 630});
    app.DialogPointerMoved({400, 650}, true);
    app.DialogPointerReleased({400, 650});
    EXPECT_EQ(app.Dialog()->LeftTwips, left + 40 * 15);
    EXPECT_EQ(services.systemMoves, 0);

    // A rig on the Native path, whose dialog opens at the same place; its held move is handed to
    // the window system once, for the dialog's role.
    AppRig plain(WindowPath::Native);
    plain.services.folder = folder.Path("");
    plain.app.Start();
    plain.app.OpenSettings();
    plain.app.DialogPointerPressed({360, 630});
    plain.app.DialogPointerMoved({410, 660}, true);
    EXPECT_EQ(plain.services.systemMoves, 1);
    EXPECT_EQ(plain.services.lastSystemMove, WindowRole::Dialog);
    // The model's left stays at the opening place while the window system moves the window, and
    // the app runs no drag of its own.
    EXPECT_EQ(plain.app.Dialog()->LeftTwips, left) << "the window system moves it";
    EXPECT_FALSE(plain.app.Drag().Dragging);
}

}  // namespace
}  // namespace orvalen
