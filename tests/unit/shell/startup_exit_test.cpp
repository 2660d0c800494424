/*
 * Tests loading and saving of the main form's settings. Each Rig points the program folder at a
 * fresh temporary folder. It can write setting.dat there and calls Load, and the tests then check
 * the window's place, height and parts and the four Settings words. SaveAndExit ends by throwing
 * ProgramEnded once the file is written, or a runtime_error or StoreError when it cannot be
 * written. The later tests move the settings file into the user's config folder when the program
 * folder is not writable or lies under an install folder, and then read an administrator's default
 * from the XDG folders.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "shell/main_form.h"
#include "store/line_store.h"
#include "store/store_error.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace orvalen {
namespace {

using testing::ProgramEnded;
using testing::TempFolder;

// A clock whose program folder is a fresh temporary folder.
struct Rig : testing::FormRig {
    // An empty path names the temporary folder itself, so the form reads and writes setting.dat
    // inside it and nowhere else.
    Rig() { services.folder = folder.Path(""); }
    // A nullopt writes nothing, so no file exists. An empty string still writes an empty file,
    // which is how "no file" and "empty file" differ.
    void Start(std::optional<std::string_view> file) {
        if (file) folder.Write("setting.dat", *file);
        form.Load();
    }
    std::string SaveAndRead() {
        // A successful save is seen only as ProgramEnded, so the file is read back after the
        // throw.
        EXPECT_THROW(form.SaveAndExit(), ProgramEnded);
        return folder.Read("setting.dat");
    }

    TempFolder folder;
};

// Each TEST_F gets its own Rig and so its own temporary folder, and the test body uses Start, form
// and folder directly.
class StartupTest : public ::testing::Test, protected Rig {};

struct StartCase {
    const char* name;
    std::optional<std::string_view> file;
    float left;
    float top;
    int heightPixels;  // which style, and whether the banner grew it
    bool dialVisible;
    bool amPmShown;
    // An empty {} expects what a default-constructed Settings holds, which is every case of fewer
    // than three lines.
    Settings settings;
};

// The design place in twips. A file whose first two lines give no usable place opens here: "one
// line" has no top, and 99999999999 does not fit, so that whole pair is dropped while its third
// line is still read.
constexpr float DesignLeft = 5295;
constexpr float DesignTop = 3540;

// Heights as traced: normal 386, emblem 285, mini 104, and an exact lowercase "on" banner adds 29
// (104 to 133, 386 to 415). "Mini", "EMBLEM", "ON" and "no" match nothing and keep the defaults,
// yet the words are kept as read. Numbers: 12.5 and 13.5 go to 12 and 14; "1 2 0" reads as 120;
// &H1F4 and &O17 are 500 and 15; E and D both take exponents; letters give 0, not the design
// place.
const StartCase StartCases[] = {
    {"no file", std::nullopt, DesignLeft, DesignTop, 386, true, false, {}},
    {"empty file", "", DesignLeft, DesignTop, 386, true, false, {}},
    {"one line", "100\r\n", DesignLeft, DesignTop, 386, true, false, {}},
    {"two lines", "100\r\n200", 100, 200, 386, true, false, {}},
    {"three lines", "100\r\n200\r\nemblem\r\n", 100, 200, 285, true, false, {"emblem", "off", "on", "off"}},
    {"all six", "0\r\n0\r\nmini\r\non\r\noff\r\non\r\n", 0, 0, 133, false, true, {"mini", "on", "off", "on"}},
    {"Mini", "1\r\n2\r\nMini\r\n", 1, 2, 386, true, false, {"Mini", "off", "on", "off"}},
    {"EMBLEM", "1\r\n2\r\nEMBLEM\r\n", 1, 2, 386, true, false, {"EMBLEM", "off", "on", "off"}},
    {"banner ON", "1\r\n2\r\nnormal\r\nON\r\n", 1, 2, 386, true, false, {"normal", "ON", "on", "off"}},
    {"dial OFF", "1\r\n2\r\nnormal\r\noff\r\nOFF\r\n", 1, 2, 386, true, false, {"normal", "off", "OFF", "off"}},
    {"dial no", "1\r\n2\r\nnormal\r\noff\r\nno\r\n", 1, 2, 386, true, false, {"normal", "off", "no", "off"}},
    {"am/pm On", "1\r\n2\r\nnormal\r\noff\r\non\r\nOn\r\n", 1, 2, 386, true, false, {"normal", "off", "on", "On"}},
    {"halves to even", "12.5\r\n13.5\r\n", 12, 14, 386, true, false, {}},
    {"letters only", "abc\r\nxyz\r\n", 0, 0, 386, true, false, {}},
    {"blanks inside", "1 2 0\r\n\t4 5\r\n", 120, 45, 386, true, false, {}},
    {"hex and octal", "&H1F4\r\n&O17\r\n", 500, 15, 386, true, false, {}},
    {"exponents", "1.5E3\r\n1.5D3\r\n", 1500, 1500, 386, true, false, {}},
    {"beyond 32 bits",
     "99999999999\r\n200\r\nmini\r\n",
     DesignLeft,
     DesignTop,
     104,
     true,
     false,
     {"mini", "off", "on", "off"}},
    {"negative", "-300\r\n-45\r\n", -300, -45, 386, true, false, {}},
    {"empty mode line", "1\r\n2\r\n\r\non\r\n", 1, 2, 415, true, false, {"", "on", "on", "off"}},
    {"eight lines",
     "1\r\n2\r\nemblem\r\noff\r\non\r\noff\r\nx\r\ny\r\n",
     1,
     2,
     285,
     true,
     false,
     {"emblem", "off", "on", "off"}},
    {"LF only", "7\n8\nmini\n", 7, 8, 104, true, false, {"mini", "off", "on", "off"}},
};

TEST(Startup, RestoresPositionFaceAndOptionsFromTheFile) {
    for (const StartCase& c : StartCases) {
        // A fresh Rig per case keeps one case's file and form out of the next.
        Rig rig;
        rig.Start(c.file);
        const MainForm& f = rig.form;
        const Settings& caseSettings = rig.settings;

        EXPECT_EQ(f.window.LeftTwips, c.left) << c.name;
        EXPECT_EQ(f.window.TopTwips, c.top) << c.name;
        EXPECT_TRUE(f.window.Visible) << c.name;
        EXPECT_EQ(f.window.HeightPixels(), c.heightPixels) << c.name;
        EXPECT_EQ(f.window.elements[Element::SecondsDial].visible, c.dialVisible) << c.name;
        // The AM/PM marks count as shown when the AM mark sits at left 0.
        EXPECT_EQ(f.window.elements[Element::AmMark].leftTwips == 0, c.amPmShown) << c.name;
        EXPECT_EQ(caseSettings.DisplayMode, c.settings.DisplayMode) << c.name;
        EXPECT_EQ(caseSettings.BannerOption, c.settings.BannerOption) << c.name;
        EXPECT_EQ(caseSettings.DialOption, c.settings.DialOption) << c.name;
        EXPECT_EQ(caseSettings.AmPmOption, c.settings.AmPmOption) << c.name;
    }
}

// The screen is 1280 x 800 pixels at the origin; one pixel of the face on
// it is enough to keep the stored place.
TEST(Startup, AStoredPlaceThatNoScreenShowsOpensAtTheDesignPlace) {
    // At the 15 twips per pixel that 19200 for 1280 pixels implies, 19185 is column 1279. A top of
    // -5775 is -385 pixels, so a 386-high face keeps its last row at 0, and at -5790 it does not.
    // The mini face's 104 rows give the -1545 and -1560 pair the same way.
    struct Case {
        const char* name;
        std::string_view file;
        bool kept;
    };
    const Case cases[] = {
        {"last column on the screen", "19185\r\n1500\r\n", true},
        {"just beyond the right edge", "19200\r\n1500\r\n", false},
        {"last row above the screen", "1500\r\n-5775\r\n", true},
        {"wholly above the screen", "1500\r\n-5790\r\n", false},
        {"the mini style, wholly above", "1500\r\n-1560\r\nmini\r\n", false},
        {"the mini style, its last row on the screen", "1500\r\n-1545\r\nmini\r\n", true},
        {"just left of the screen", "-4245\r\n1500\r\n", false},
        {"far away", "-2000000000\r\n2000000000\r\n", false},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Start(c.file);
        const MainWindowModel& w = rig.form.window;
        if (c.kept) {
            // The place of every kept case differs from DesignLeft, so comparing only the left is
            // enough.
            EXPECT_NE(w.LeftTwips, DesignLeft) << c.name;
        } else {
            // The pairs are wrapped in parentheses so that their commas do not split the macro
            // arguments.
            EXPECT_EQ((std::pair{w.LeftTwips, w.TopTwips}), (std::pair{DesignLeft, DesignTop})) << c.name;
        }
    }
}

// Whatever lies in the file, startup ends in a face: odd bytes are carried
// through as words that match nothing, and a save writes them back as read.
TEST(Startup, BadInputEndsInADefinedFace) {
    using namespace std::string_literals;
    // Fifty 1 MiB lines after a three-line header make a file of just over 50 MiB. It must still
    // be read whole, and its emblem mode gives 285.
    const std::string mebibyteLine(1 << 20, 'x');
    std::string fiftyMebibytes = "45\r\n60\r\nemblem\r\n";
    for (int i = 0; i < 50; ++i) fiftyMebibytes += mebibyteLine + "\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        float left, top;
        int heightPixels;
        std::string displayMode;
    };
    // Lone CR and lone LF end lines too, so the PNG header splits into four lines and its third
    // line, three NULs, becomes the mode. A NUL ends a number, so "12\0 34" reads as 12.
    const Case cases[] = {
        {"binary garbage", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe"s, 0, 0, 386, "\0\0\0"s},
        {"NUL bytes", "12\0 34\r\n5\0\r\n\0mini\r\n"s, 12, 5, 386, "\0mini"s},
        {"invalid UTF-8", "15\r\n30\r\nmini\xc3\x28\r\n\xff\xfe\r\n", 15, 30, 386, "mini\xc3\x28"},
        {"a 1 MiB line", "150\r\n300\r\n" + mebibyteLine + "\r\n", 150, 300, 386, mebibyteLine},
        {"a 50 MiB file", fiftyMebibytes, 45, 60, 285, "emblem"},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Start(c.bytes);
        EXPECT_EQ((std::pair{rig.form.window.LeftTwips, rig.form.window.TopTwips}), (std::pair{c.left, c.top}))
            << c.name;
        EXPECT_EQ(rig.form.window.HeightPixels(), c.heightPixels) << c.name;
        EXPECT_EQ(rig.settings.DisplayMode, c.displayMode) << c.name;
        const std::string saved = rig.SaveAndRead();
        // The saved file must hold the odd mode byte for byte, between two CRLFs.
        EXPECT_NE(saved.find("\r\n" + c.displayMode + "\r\n"), std::string::npos) << c.name;
    }
}

// A folder in the file's place reads as no file. The failed save throws runtime_error instead of
// ending the program and leaves nothing else beside that folder.
TEST(Startup, AFolderNamedLikeTheFileIsNoFileAndASaveCannotReplaceIt) {
    Rig rig;
    rig.folder.MakeFolder("setting.dat");
    rig.Start(std::nullopt);
    EXPECT_EQ((std::pair{rig.form.window.LeftTwips, rig.form.window.TopTwips}), (std::pair{DesignLeft, DesignTop}));
    EXPECT_THROW(rig.form.SaveAndExit(), std::runtime_error);
    EXPECT_EQ(rig.folder.Names(), std::vector<std::string>{"setting.dat"});
}

// RevealTicks is set before Start, so seeing 0 afterwards shows that Load reset it. The dial and
// digit pictures are already set when Load returns.
TEST_F(StartupTest, RunsTheFirstTickAndResetsTheCounters) {
    form.RevealTicks = 77;
    Start(std::nullopt);
    EXPECT_EQ(form.RevealTicks, 0);
    EXPECT_EQ(form.ticker.DialPosition, 390);
    EXPECT_EQ(form.window.elements[Element::HourUnits].picture, BankEntry(Bank::LargeDigits, 8));
    EXPECT_EQ(form.window.elements[Element::Saturday].picture, BankEntry(Bank::BrightWeekdays, 6));
}

TEST_F(StartupTest, FirstRunSavesSixLinesWithTheDefaults) {
    Start(std::nullopt);
    // Six CRLF-ended lines in this order: left, top, mode, banner, dial and am/pm, with a CRLF
    // after the last.
    EXPECT_EQ(SaveAndRead(), "5295\r\n3540\r\nnormal\r\noff\r\non\r\noff\r\n");
}

TEST_F(StartupTest, SavesThePositionHalfToEvenAndOddWordsUnchanged) {
    Start("1\r\n2\r\nMini\r\nON\r\nyes\r\nOn\r\nextra\r\nlines\r\n");
    form.window.LeftTwips = 12.5f;
    form.window.TopTwips = -13.5f;
    EXPECT_EQ(SaveAndRead(), "12\r\n-14\r\nMini\r\nON\r\nyes\r\nOn\r\n");
}

TEST_F(StartupTest, AnEmptyModeLineIsSavedAsNormalSoNothingShiftsOnTheNextStart) {
    Start("1\r\n2\r\n\r\noff\r\noff\r\non\r\n");
    EXPECT_EQ(SaveAndRead(), "1\r\n2\r\nnormal\r\noff\r\noff\r\non\r\n");
}

TEST_F(StartupTest, OnlyTheFaceEndsOnADoubleClick) {
    Start(std::nullopt);
    // These targets must not end the program, and with no save no file appears.
    for (PointerTarget t : {PointerTarget{}, PointerTarget{Element::Sunday}, PointerTarget{Element::RevealStrip}})
        EXPECT_NO_THROW(form.DblClick(t));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});
    for (Element e : {Element::Emblem, Element::TitleBar, Element::SecondsDial, Element::Banner, Element::BottomPanel,
                      Element::HourTens, Element::PmMark, Element::Day}) {
        // Each ending target needs a fresh Rig because the double-click ends that form's run and
        // writes its file.
        Rig rig;
        rig.Start(std::nullopt);
        EXPECT_THROW(rig.form.DblClick(e), ProgramEnded) << Definition(e).formName;
        EXPECT_EQ(rig.folder.Names(), std::vector<std::string>{"setting.dat"});
    }
}

TEST_F(StartupTest, ASaveThatFailsLeavesTheOldFileAndEndsWithAnError) {
    Start("1\r\n2\r\n");
    // The folder changes after Load, so the read succeeded and only the save fails. The old file
    // must then be left untouched.
    services.folder = folder.Path("missing-folder");
    EXPECT_THROW(form.SaveAndExit(), std::runtime_error);
    EXPECT_EQ(folder.Read("setting.dat"), "1\r\n2\r\n");
}

// A program folder the user cannot write, such as a packaged install's: the
// folder is writable here, so that a write into it would show.
TEST(Startup, AProgramFolderTheUserCannotWriteKeepsTheSettingsInTheUsersFolder) {
    Rig rig;
    // With the program folder marked unwritable, its file is still read as a default, but the save
    // must go to configHome/orvalen and leave the program folder's file as it was.
    rig.services.folderWritable = false;
    rig.services.configHome = rig.folder.Path("config");
    const std::string userFile = rig.folder.Path("config/orvalen/setting.dat");

    rig.Start("1500\r\n1500\r\nemblem\r\n");  // a default beside the program
    EXPECT_EQ(rig.settings.DisplayMode, "emblem");
    rig.form.window.LeftTwips = 3000;
    EXPECT_THROW(rig.form.SaveAndExit(), ProgramEnded);
    EXPECT_EQ(rig.folder.Read("setting.dat"), "1500\r\n1500\r\nemblem\r\n");
    EXPECT_EQ(rig.folder.Read("config/orvalen/setting.dat"), "3000\r\n1500\r\nemblem\r\noff\r\non\r\noff\r\n");

    Rig next;
    // Copying the services points the second form at the same folders, so it finds the user's file
    // and its 3000.
    next.services = rig.services;
    next.form.Load();
    EXPECT_EQ(next.form.window.LeftTwips, 3000);
}

// An installed clock: its folder lies under an install folder, writable
// here as root's is. The administrator's default comes from the XDG folders.
struct InstalledRig : Rig {
    InstalledRig() {
        // Listing the program folder itself as an install folder is what makes this clock count as
        // installed.
        services.installFolders = {folder.Path("")};
        services.configHome = folder.Path("home/.config");
        services.configDirs = folder.Path("xdg");
        folder.MakeFolder("xdg/orvalen");
    }
};

TEST(Startup, AnInstalledClockStartsFromTheDefaultAndSavesOnlyToTheUsersOwnFile) {
#ifdef _WIN32
    GTEST_SKIP() << "the administrators' defaults in XDG's folders are POSIX's";
#else
    InstalledRig rig;
    rig.folder.Write("xdg/orvalen/setting.dat", "1500\r\n-30\r\nemblem\r\non\r\n");
    // An installed clock never reads the file beside the program. The place and banner come from
    // the XDG default, and the save writes all six lines only under configHome.
    rig.Start("1\r\n2\r\nmini\r\n");  // beside the program: never read
    EXPECT_EQ((std::pair{rig.form.window.LeftTwips, rig.form.window.TopTwips}), (std::pair{1500.f, -30.f}));
    EXPECT_EQ(rig.settings.BannerOption, "on");
    EXPECT_THROW(rig.form.SaveAndExit(), ProgramEnded);
    EXPECT_EQ(rig.folder.Read("home/.config/orvalen/setting.dat"), "1500\r\n-30\r\nemblem\r\non\r\non\r\noff\r\n");
    EXPECT_EQ(rig.folder.Read("setting.dat"), "1\r\n2\r\nmini\r\n");
    EXPECT_EQ(rig.folder.Read("xdg/orvalen/setting.dat"), "1500\r\n-30\r\nemblem\r\non\r\n");
    EXPECT_TRUE(rig.services.warnings.empty());
#endif
}

TEST(Startup, ADefaultThatCannotBeReadIsSkippedWithAWordButTheUsersOwnFileFails) {
#ifdef _WIN32
    GTEST_SKIP() << "the administrators' defaults in XDG's folders are POSIX's";
#else
    InstalledRig rig;
    rig.folder.MakeFolder("xdg/orvalen/setting.dat");  // not a file: no default
    // configDirs is a colon-separated list. The missing folder is passed over without a warning.
    // The oversized file in "big" gives exactly one warning and is skipped, and the xdg entry is a
    // folder, so the design place is used.
    rig.services.configDirs = rig.folder.Path("missing") + ":" + rig.folder.Path("big") + ":" + rig.folder.Path("xdg");
    rig.folder.MakeFolder("big/orvalen");
    rig.folder.Write("big/orvalen/setting.dat", std::string(MaxReadLines + 1, '\n'));
    rig.Start(std::nullopt);
    EXPECT_EQ((std::pair{rig.form.window.LeftTwips, rig.form.window.TopTwips}), (std::pair{DesignLeft, DesignTop}));
    ASSERT_EQ(rig.services.warnings.size(), 1u);
    EXPECT_EQ(rig.services.warnings[0], "cannot read the default settings " +
                                            rig.folder.Path("big/orvalen/setting.dat") +
                                            ": file too large; starting without them");

    InstalledRig own;
    own.folder.Write("xdg/orvalen/setting.dat", "1\r\n2\r\n");
    own.folder.MakeFolder("home/.config/orvalen");
    own.folder.Write("home/.config/orvalen/setting.dat", std::string(MaxReadLines + 1, '\n'));
    // A user's own file that is too large is not skipped: Start throws.
    EXPECT_THROW(own.Start(std::nullopt), StoreError);
#endif
}

TEST(Startup, WithNoHomeAtAllAnInstalledClockCannotSaveAndSaysWhy) {
    InstalledRig rig;
    // With all three home values empty there is nowhere to save. StoreError names the file and the
    // reason, and nothing but xdg is left in the folder.
    rig.services.configHome = rig.services.home = rig.services.accountHome = "";
    rig.Start(std::nullopt);
    try {
        rig.form.SaveAndExit();
        ADD_FAILURE() << "saved somewhere";
    } catch (const StoreError& error) {
        EXPECT_STREQ(error.what(), "setting.dat: no home folder to keep it in");
    }
    EXPECT_EQ(rig.folder.Names(), (std::vector<std::string>{"xdg"}));
}

TEST(Startup, AUsersFolderThatCannotBeMadeFailsTheSaveAndKeepsTheOldFile) {
    Rig rig;
    rig.services.folderWritable = false;
    // configHome lies under the file setting.dat, so the user's folder cannot be made and the save
    // fails with the old file kept.
    rig.services.configHome = rig.folder.Path("setting.dat/config");
    rig.Start("1\r\n2\r\n");
    EXPECT_THROW(rig.form.SaveAndExit(), StoreError);
    EXPECT_EQ(rig.folder.Names(), std::vector<std::string>{"setting.dat"});
    EXPECT_EQ(rig.folder.Read("setting.dat"), "1\r\n2\r\n");
}

}  // namespace
}  // namespace orvalen
