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
using testing::Large;
using testing::ProgramEnded;
using testing::ProgramFailed;

class ClockAppTest : public ::testing::Test, protected AppRig {
protected:
    ClockAppTest() { services.folder = folder.Path(""); }

    // Reveals the strip with a move over the emblem and clicks it.
    void OpenDialog() {
        app.PointerMoved({400, 300});
        app.PointerPressed({400, 236 + 395});
        app.PointerReleased({400, 236 + 395}, false);
    }

    testing::TempFolder folder;
};

TEST_F(ClockAppTest, StartsTheClockTimerAndShowsTheFirstTickAtOnce) {
    app.Start();
    EXPECT_TRUE(services.clockTimerStarted);
    EXPECT_EQ(form.window.elements[Element::HourUnits].picture, Large(8));
    EXPECT_EQ(services.presents, 1);
    app.ClockTick();
    app.RevealTick();
    EXPECT_EQ(services.presents, 3) << "every handler is followed by a present";
}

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
    services.SetTime({2003, 4, 19, 19, 0, 0});
    app.ClockTick();
    EXPECT_EQ(form.window.elements[Element::HourUnits].picture, Large(8)) << "no tick after the error";
    EXPECT_EQ(services.presents, presents);
}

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
    EXPECT_EQ((std::pair{app.Dialog()->Left, app.Dialog()->Top}), (std::pair{353.f * 15, (236.f + 386) * 15}));

    app.DialogStyleChosen(Style::Mini);
    app.DialogBoxChecked(Option::AmPm, true);
    EXPECT_EQ(form.window.HeightPixels(), 386) << "nothing applies before OK";
    app.DialogOk();
    EXPECT_EQ(app.Dialog(), nullptr);
    EXPECT_FALSE(services.dialogExists);
    EXPECT_EQ(form.window.HeightPixels(), 104);
    EXPECT_EQ(app.CurrentSettings().DisplayMode, "mini");
    app.ClockTick();
    EXPECT_EQ(form.window.elements[Element::HourUnits].picture, Large(6)) << "the next tick shows 12-hour time";
}

TEST_F(ClockAppTest, AClosedDialogDiscardsItsChoicesAndTheNextShowsTheSettings) {
    app.Start();
    OpenDialog();
    app.DialogStyleChosen(Style::Emblem);
    app.DialogClosedByWindowSystem();
    EXPECT_EQ(app.Dialog(), nullptr);
    EXPECT_EQ(form.window.HeightPixels(), 386);
    app.DialogOk();  // from a window already gone: nothing
    EXPECT_EQ(app.CurrentSettings().DisplayMode, "normal");
    OpenDialog();
    ASSERT_NE(app.Dialog(), nullptr);
    EXPECT_EQ(app.Dialog()->chosen.style, Style::Normal);
}

TEST_F(ClockAppTest, TheDialogDragsByThePointerOrGoesToTheWindowSystemLikeTheClock) {
    app.Start();
    OpenDialog();
    const float left = app.Dialog()->Left;
    app.DialogPointerPressed({360, 630});
    app.DialogPointerMoved({400, 650});
    app.DialogPointerReleased();
    EXPECT_EQ(app.Dialog()->Left, left + 40 * 15);
    EXPECT_EQ(services.systemMoves, 0);

    form.place.CompositorPlacesWindows();
    app.DialogPointerPressed({400, 650});
    app.DialogPointerMoved({410, 660});
    EXPECT_EQ(services.systemMoves, 1);
    EXPECT_EQ(services.lastSystemMove, WindowRole::Dialog);
    EXPECT_EQ(app.Dialog()->Left, left + 40 * 15) << "the window system moves it";
    EXPECT_EQ(app.Drag().Dragging, 0);
}

}  // namespace
}  // namespace orvalen
