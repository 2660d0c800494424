/*
 * Tests WhereSettingsLive, which takes SettingsLocationFacts and an existence check and decides
 * four things: where settings are read from, which default files follow, where a save goes and
 * which folder must be made first. It also tests MakeSettingsFolder, which makes that folder. The
 * table tests use made-up paths and treat a set of names as the files that exist. The later tests
 * use a temporary folder, with SettingsFileExists over the real file system. The POSIX table and
 * the Windows table each run only on their own platform.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "store/file_system.h"
#include "store/settings_location.h"
#include "store/store_error.h"
#include "support/system_reason.h"
#include "support/temp_folder.h"
#include "system/system_files.h"

namespace orvalen {
namespace {

// Made-up paths for the table tests. They are only compared, never opened.
constexpr const char* Program = "/opt/clock";
constexpr const char* Beside = "/opt/clock/setting.dat";
constexpr const char* Installed = "/usr/lib/orvalen";
constexpr const char* Home = "/home/ann";
constexpr const char* HomeFile = "/home/ann/.config/orvalen/setting.dat";
constexpr const char* HomeFolder = "/home/ann/.config/orvalen";
constexpr const char* SystemDefault = "/etc/xdg/orvalen/setting.dat";

// One row: the facts given, the paths that count as existing, and the full expected
// SettingsLocation. name labels any failure.
struct PlaceCase {
    const char* name;
    SettingsLocationFacts facts;
    std::set<std::string> existing;
    SettingsLocation expected;
};

// Ann's clock: a copy in /opt/clock, her home, nothing else set.
[[maybe_unused]] SettingsLocationFacts Ann(bool writable, std::string folder = Program) {
    // The fields go in declaration order. They are the program's folder, whether it can be
    // written, the folders whose contents count as installed, an empty config home, the home from
    // the environment and the account's home, no config dirs, no installer mark, the settings
    // folder name, and the system config folder.
    return {std::move(folder), writable, {"/usr"}, "", Home, Home, "", false, "orvalen", "/etc/xdg"};
}

// Replaces one string field of a copy through a pointer to member, so a row can vary a single
// fact. Nested calls change two.
SettingsLocationFacts With(SettingsLocationFacts facts, std::string SettingsLocationFacts::*field, std::string value) {
    facts.*field = std::move(value);
    return facts;
}

// The same copy, with the mark an installer leaves beside what it installed.
SettingsLocationFacts Marked(SettingsLocationFacts facts) {
    // Set on a copy, so the base facts are not touched.
    facts.installedMark = true;
    return facts;
}

template <std::size_t N>
void ExpectPlaces(const PlaceCase (&cases)[N]) {
    for (const PlaceCase& c : cases) {
        // The check answers from the row's set alone, so the file system is never touched.
        const auto exists = [&c](const std::string& path) { return c.existing.contains(path); };
        const SettingsLocation place = WhereSettingsLive(c.facts, exists);
        EXPECT_EQ(place.readFrom, c.expected.readFrom) << c.name;
        EXPECT_EQ(place.defaults, c.expected.defaults) << c.name;
        EXPECT_EQ(place.writeTo, c.expected.writeTo) << c.name;
        EXPECT_EQ(place.folderToMake, c.expected.folderToMake) << c.name;
    }
}

// The defaults when a copy outside the installed folders cannot save beside itself: the file
// beside the program first, then the system file.
const std::vector<std::string> BesideThenSystem = {Beside, SystemDefault};
const std::vector<std::string> System = {SystemDefault};

// Rules the rows bear out. A writable copy outside /usr reads and saves beside itself and ignores
// the user's file. An unwritable one, an installed one or a marked one saves under the config home
// and makes that folder. A relative or "." XDG_CONFIG_HOME, or a relative HOME, is passed over. An
// unset HOME falls back to the account's home. With no home at all, a plain copy saves beside
// itself, while an installed one gets an empty write path.
TEST(SettingsLocation, FollowsTheProgramFolderAndTheUsersFolders) {
#ifdef _WIN32
    GTEST_SKIP() << "the folders of POSIX systems and XDG; Windows' have a table of their own";
#else
    using F = SettingsLocationFacts;
    // The fields in each row are readFrom, defaults, writeTo and folderToMake. Trace for
    // "read-only, a file beside": the program's folder cannot be written, so saves go to HomeFile
    // and HomeFolder must be made. The file beside is not read, because reading follows where
    // saves go, but it heads the defaults. In "XDG_CONFIG_DIRS" the relative entry is dropped and
    // the trailing separator of "/srv/xdg/" does not double.
    const PlaceCase cases[] = {
        {"writable, no file", Ann(true), {}, {std::nullopt, {}, Beside, std::nullopt}},
        {"writable, a file beside", Ann(true), {Beside}, {Beside, {}, Beside, std::nullopt}},
        // Read there, a save beside the program would not show at the next start.
        {"writable, both files", Ann(true), {Beside, HomeFile}, {Beside, {}, Beside, std::nullopt}},
        {"writable, only the user's file", Ann(true), {HomeFile}, {std::nullopt, {}, Beside, std::nullopt}},
        {"read-only, no file", Ann(false), {}, {std::nullopt, BesideThenSystem, HomeFile, HomeFolder}},
        {"read-only, a file beside", Ann(false), {Beside}, {std::nullopt, BesideThenSystem, HomeFile, HomeFolder}},
        {"read-only, the user's file",
         Ann(false),
         {Beside, HomeFile},
         {HomeFile, BesideThenSystem, HomeFile, HomeFolder}},
        // Root can write the package's folder, and still keeps its own file.
        {"installed, writable", Ann(true, Installed), {}, {std::nullopt, System, HomeFile, HomeFolder}},
        {"installed, the user's file", Ann(true, Installed), {HomeFile}, {HomeFile, System, HomeFile, HomeFolder}},
        {"installed under /usr/local",
         Ann(true, "/usr/local/lib/orvalen"),
         {},
         {std::nullopt, System, HomeFile, HomeFolder}},
        // An installer's mark: installed wherever it put the program, the
        // file beside it no default.
        {"marked installed", Marked(Ann(true)), {Beside}, {std::nullopt, System, HomeFile, HomeFolder}},
        {"marked installed, the user's file",
         Marked(Ann(true)),
         {Beside, HomeFile},
         {HomeFile, System, HomeFile, HomeFolder}},
        {"a folder that only starts like /usr",
         Ann(true, "/usrx/clock"),
         {},
         {std::nullopt, {}, "/usrx/clock/setting.dat", std::nullopt}},
        {"XDG_CONFIG_HOME set",
         With(Ann(false), &F::configHome, "/srv/conf"),
         {"/srv/conf/orvalen/setting.dat", HomeFile},
         {"/srv/conf/orvalen/setting.dat", BesideThenSystem, "/srv/conf/orvalen/setting.dat", "/srv/conf/orvalen"}},
        {"XDG_CONFIG_HOME with a closing separator",
         With(Ann(false), &F::configHome, "/srv/conf/"),
         {},
         {std::nullopt, BesideThenSystem, "/srv/conf/orvalen/setting.dat", "/srv/conf/orvalen"}},
        {"XDG_CONFIG_HOME relative",
         With(Ann(false), &F::configHome, "conf"),
         {HomeFile},
         {HomeFile, BesideThenSystem, HomeFile, HomeFolder}},
        {"XDG_CONFIG_HOME dot",
         With(Ann(false), &F::configHome, "."),
         {},
         {std::nullopt, BesideThenSystem, HomeFile, HomeFolder}},
        {"HOME with a closing separator",
         With(Ann(false), &F::home, "/home/ann/"),
         {},
         {std::nullopt, BesideThenSystem, HomeFile, HomeFolder}},
        {"HOME unset: the account's home",
         With(Ann(false, Installed), &F::home, ""),
         {},
         {std::nullopt, System, HomeFile, HomeFolder}},
        {"HOME relative: the account's home",
         With(Ann(false), &F::home, "ann"),
         {},
         {std::nullopt, BesideThenSystem, HomeFile, HomeFolder}},
        {"HOME unset, XDG_CONFIG_HOME set",
         With(With(Ann(false), &F::home, ""), &F::configHome, "/srv/conf"),
         {Beside},
         {std::nullopt, BesideThenSystem, "/srv/conf/orvalen/setting.dat", "/srv/conf/orvalen"}},
        // Nowhere else to go: the save fails there and says so.
        {"no home at all",
         With(With(Ann(false), &F::home, ""), &F::accountHome, ""),
         {Beside},
         {Beside, {}, Beside, std::nullopt}},
        {"installed, no home at all",
         With(With(Ann(true, Installed), &F::home, ""), &F::accountHome, ""),
         {},
         {std::nullopt, System, "", std::nullopt}},
        {"XDG_CONFIG_DIRS",
         With(Ann(true, Installed), &F::configDirs, "/etc/site:relative:/srv/xdg/"),
         {},
         {std::nullopt, {"/etc/site/orvalen/setting.dat", "/srv/xdg/orvalen/setting.dat"}, HomeFile, HomeFolder}},
        {"XDG_CONFIG_DIRS without an absolute folder",
         With(Ann(true, Installed), &F::configDirs, "relative::"),
         {},
         {std::nullopt, System, HomeFile, HomeFolder}},
    };
    // Compares all four fields for every row, labelled by the row's name.
    ExpectPlaces(cases);
#endif
}

// Ann's clock on Windows: its folder, and hers as Windows names them.
[[maybe_unused]] SettingsLocationFacts OnWindows(bool writable, std::string folder) {
    // Windows facts: Roaming as the config home, three folders counting as installed (the user's
    // Local\Programs among them), empty home and config-dir fields, no system folder, and a
    // capitalised settings folder name.
    return {std::move(folder),
            writable,
            {"C:\\Program Files", "C:\\Program Files (x86)", "C:\\Users\\ann\\AppData\\Local\\Programs"},
            "C:\\Users\\ann\\AppData\\Roaming",
            "",
            "",
            "",
            false,
            "Orvalen",
            ""};
}

// A portable copy keeps its file beside itself while it can; an installed
// one, or one in a folder it cannot write, in the user's roaming
// application data.
TEST(SettingsLocation, OnWindowsBesideAPortableCopyOrInTheUsersAppData) {
#ifndef _WIN32
    GTEST_SKIP() << "Windows' folders, with its separator";
#else
    // A drive and folder outside every installed folder, so a copy there counts as portable.
    const std::string portable = "D:\\Tools\\Orvalen";
    const std::string beside = portable + "\\setting.dat";
    const std::string installed = "C:\\Users\\ann\\AppData\\Local\\Programs\\Orvalen";
    const std::string appData = "C:\\Users\\ann\\AppData\\Roaming\\Orvalen";
    const std::string appDataFile = appData + "\\setting.dat";
    const std::vector<std::string> besideFirst = {beside};
    const std::string tools = "C:\\Tools\\Orvalen";
    const std::string toolsBeside = tools + "\\setting.dat";
    // On Windows nothing is read from a default file beside an unwritable portable copy, but it is
    // still listed among the defaults. Installed copies have no defaults. Installed folders match
    // whole folders, in any case, so "Program Files2" is not inside "Program Files". A marked copy
    // saves to AppData even when its own folder is writable, and the file beside it is ignored.
    // With no config home an installed copy gets an empty write path.
    const PlaceCase cases[] = {
        {"portable, no file", OnWindows(true, portable), {}, {std::nullopt, {}, beside, std::nullopt}},
        {"portable, a file beside", OnWindows(true, portable), {beside}, {beside, {}, beside, std::nullopt}},
        {"portable, both files", OnWindows(true, portable), {beside, appDataFile}, {beside, {}, beside, std::nullopt}},
        {"portable in a read-only folder",
         OnWindows(false, portable),
         {beside},
         {std::nullopt, besideFirst, appDataFile, appData}},
        {"portable in a read-only folder, the user's file",
         OnWindows(false, portable),
         {beside, appDataFile},
         {appDataFile, besideFirst, appDataFile, appData}},
        {"installed for the user", OnWindows(true, installed), {}, {std::nullopt, {}, appDataFile, appData}},
        {"installed for the user, the user's file",
         OnWindows(true, installed),
         {appDataFile},
         {appDataFile, {}, appDataFile, appData}},
        {"installed, named in another case",
         OnWindows(true, "c:\\users\\ANN\\appdata\\local\\programs\\orvalen"),
         {},
         {std::nullopt, {}, appDataFile, appData}},
        {"installed for every user",
         OnWindows(false, "C:\\Program Files\\Orvalen"),
         {},
         {std::nullopt, {}, appDataFile, appData}},
        // Setup's mark: an install into a folder of the user's choice.
        {"installed by setup elsewhere",
         Marked(OnWindows(true, tools)),
         {toolsBeside},
         {std::nullopt, {}, appDataFile, appData}},
        {"installed by setup elsewhere, the user's file",
         Marked(OnWindows(true, tools)),
         {toolsBeside, appDataFile},
         {appDataFile, {}, appDataFile, appData}},
        {"installed by setup into a read-only folder",
         Marked(OnWindows(false, tools)),
         {toolsBeside},
         {std::nullopt, {}, appDataFile, appData}},
        {"the same folder without the mark",
         OnWindows(true, tools),
         {toolsBeside, appDataFile},
         {toolsBeside, {}, toolsBeside, std::nullopt}},
        {"a folder that only starts like Program Files",
         OnWindows(true, "C:\\Program Files2\\Orvalen"),
         {},
         {std::nullopt, {}, "C:\\Program Files2\\Orvalen\\setting.dat", std::nullopt}},
        {"the user's folders on a server",
         With(OnWindows(true, installed), &SettingsLocationFacts::configHome, "\\\\srv\\users\\ann\\Roaming"),
         {},
         {std::nullopt,
          {},
          "\\\\srv\\users\\ann\\Roaming\\Orvalen\\setting.dat",
          "\\\\srv\\users\\ann\\Roaming\\Orvalen"}},
        {"installed, no application data folder",
         With(OnWindows(true, installed), &SettingsLocationFacts::configHome, ""),
         {},
         {std::nullopt, {}, "", std::nullopt}},
    };
    // Same comparison as the POSIX table, one row at a time.
    ExpectPlaces(cases);
#endif
}

// Wraps the real file system as the existence check that WhereSettingsLive takes.
FileExists Exists() { return SettingsFileExists(SystemFileSystem()); }

// The facts as this system's platform gathers them.
SettingsLocationFacts SystemFacts(std::string program, bool writable, std::string configHome) {
#ifdef _WIN32
    // No installed folders and no home, so only whether the folder can be written and configHome
    // decide the place.
    return {std::move(program), writable, {}, std::move(configHome), "", "", "", false, "Orvalen", ""};
#else
    return {std::move(program), writable, {}, std::move(configHome), "", "", "", false, "orvalen", "/etc/xdg"};
#endif
}

TEST(SettingsLocation, OnlyARegularFileCountsAsThere) {
    testing::TempFolder folder;
    // The program folder can be written, so the file beside the program is the one read.
    const SettingsLocationFacts facts = SystemFacts(folder.Path("program"), true, folder.Path("config"));
    folder.MakeFolder("program/setting.dat");
    // A folder named setting.dat does not count as a settings file.
    EXPECT_EQ(WhereSettingsLive(facts, Exists()).readFrom, std::nullopt);
    std::filesystem::remove(folder.Path("program/setting.dat"));
    folder.Write("program/setting.dat", "1\r\n2\r\n");
    EXPECT_EQ(WhereSettingsLive(facts, Exists()).readFrom, folder.Path("program/setting.dat"));
}

[[maybe_unused]] mode_t ModeOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) ADD_FAILURE() << "cannot stat " << path;
    // The same masking as the fixture's ModeOf, taking a full path instead of a name.
    return status.st_mode & 07777;
}

TEST(SettingsLocation, TheFirstSaveMakesTheMissingFoldersPrivate) {
#ifdef _WIN32
    GTEST_SKIP() << "folder modes are POSIX's";
#else
    testing::TempFolder folder;
    ASSERT_EQ(mkdir(folder.Path("home").c_str(), 0755), 0);
    // A program folder that cannot be written and an empty config home send the save to
    // home/.config under the settings folder name.
    SettingsLocationFacts facts = SystemFacts("/nonexistent", false, "");
    facts.home = folder.Path("home");
    const SettingsLocation place = WhereSettingsLive(facts, Exists());
    ASSERT_EQ(place.folderToMake, folder.Path("home/.config/orvalen"));
    MakeSettingsFolder(place, SystemFileSystem());
    // Each folder made gets 0700, while the existing home keeps its 0755.
    EXPECT_EQ(ModeOf(folder.Path("home/.config")), 0700u);
    EXPECT_EQ(ModeOf(folder.Path("home/.config/orvalen")), 0700u);
    EXPECT_EQ(ModeOf(folder.Path("home")), 0755u);

    // Folders already there stay as they are.
    ASSERT_EQ(chmod(folder.Path("home/.config").c_str(), 0750), 0);
    // A second call with the folders present succeeds and leaves their modes as they are.
    MakeSettingsFolder(place, SystemFileSystem());
    EXPECT_EQ(ModeOf(folder.Path("home/.config")), 0750u);
#endif
}

// From below the drive, which is there and cannot be made.
TEST(SettingsLocation, TheFirstSaveMakesEveryMissingFolder) {
    testing::TempFolder folder;
    // On Windows profile/Roaming is the config home. On POSIX the same path serves as the home
    // instead. Either way, several folders below the temporary folder are missing.
    SettingsLocationFacts facts = SystemFacts(folder.Path("program"), false, folder.Path("profile/Roaming"));
#ifndef _WIN32
    facts.configHome = "";
    facts.home = folder.Path("profile/Roaming");
#endif
    const SettingsLocation place = WhereSettingsLive(facts, Exists());
    ASSERT_TRUE(place.folderToMake);
    MakeSettingsFolder(place, SystemFileSystem());
    EXPECT_TRUE(std::filesystem::is_directory(*place.folderToMake)) << *place.folderToMake;
    // Making the folder again when it already exists is not an error.
    MakeSettingsFolder(place, SystemFileSystem());
    EXPECT_TRUE(std::filesystem::is_directory(*place.folderToMake)) << "made again";
}

TEST(SettingsLocation, AFolderThatCannotBeMadeIsNamedWithTheReason) {
    testing::TempFolder folder;
    // A regular file named config stands where the config folder has to go.
    folder.Write("config", "a file where the folder should be");
    const SettingsLocationFacts facts = SystemFacts("/nonexistent", false, folder.Path("config"));
    const SettingsLocation place = WhereSettingsLive(facts, Exists());
    try {
        MakeSettingsFolder(place, SystemFileSystem());
        ADD_FAILURE() << "made " << *place.folderToMake;
    } catch (const StoreError& error) {
        // The error names the folder that had to be made, not the file in the way. On POSIX the
        // reason is ENOTDIR.
        EXPECT_EQ(error.path(), folder.Path("config/" + facts.settingsFolderName));
        EXPECT_EQ(error.reason(), testing::SystemReason(ENOTDIR, testing::WindowsPathNotFound));
    }
}

TEST(SettingsLocation, BesideTheProgramNothingIsMade) {
    testing::TempFolder folder;
    // The program's folder counts as writable but does not exist. The save goes beside it with no
    // folder to make, so not even the missing program folder is created.
    SettingsLocationFacts facts = SystemFacts(folder.Path("missing"), true, "");
    // home points at the temporary folder, so any folder made there would show up in its listing.
    facts.home = folder.Path("");
    MakeSettingsFolder(WhereSettingsLive(facts, Exists()), SystemFileSystem());
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

}  // namespace
}  // namespace orvalen
