/*
 * Checks where WhereSettingsLive says settings are read from, written to, and which folder a save
 * must first make. It does this first against a table of cases that uses a fake existence test,
 * then against the real file system through SettingsFileExists. The table varies whether the
 * program folder is writable, whether XDG_CONFIG_HOME and HOME are empty, relative or end in a
 * separator, and which of the two candidate files exist. The later tests pass the resulting
 * SettingsPlace to MakeSettingsFolder and check the modes it gives new folders, the StoreError it
 * throws, and that it makes nothing beside the program.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <set>

#include <gtest/gtest.h>

#include "store/file_system.h"
#include "store/settings_place.h"
#include "store/store_error.h"
#include "support/temp_folder.h"

namespace orvalen {
namespace {

constexpr const char* Program = "/opt/clock";
constexpr const char* Beside = "/opt/clock/setting.dat";
constexpr const char* Home = "/home/ann";
// The user's file, under HOME's .config folder whenever XDG_CONFIG_HOME gives nothing usable;
// HomeFolder is the folder a save must make for it.
constexpr const char* HomeFile = "/home/ann/.config/orvalen/setting.dat";
constexpr const char* HomeFolder = "/home/ann/.config/orvalen";

TEST(SettingsPlace, FollowsTheProgramFolderAndTheUsersFolders) {
    struct Case {
        const char* name;
        bool writable;
        std::string configHome;
        std::string home;
        std::set<std::string> existing;
        std::optional<std::string> readFrom;
        std::string writeTo;
        std::optional<std::string> folderToMake;
    };
    // Read down the rows: with a writable program folder the save always goes beside the program,
    // and only a file there is read. With a read-only program folder the save goes to the user's
    // folder, and that folder's file is read in preference to one beside the program. A relative
    // XDG_CONFIG_HOME falls back to HOME, and so does a "." one. With no usable HOME or
    // XDG_CONFIG_HOME, the save stays beside the program and there is no folder to make.
    const Case cases[] = {
        {"writable, no file", true, "", Home, {}, std::nullopt, Beside, std::nullopt},
        {"writable, a file beside", true, "", Home, {Beside}, Beside, Beside, std::nullopt},
        // Read there, a save beside the program would not show at the next start.
        {"writable, both files", true, "", Home, {Beside, HomeFile}, Beside, Beside, std::nullopt},
        {"writable, only the user's file", true, "", Home, {HomeFile}, std::nullopt, Beside, std::nullopt},
        {"read-only, no file", false, "", Home, {}, std::nullopt, HomeFile, HomeFolder},
        {"read-only, only a file beside", false, "", Home, {Beside}, Beside, HomeFile, HomeFolder},
        {"read-only, both files", false, "", Home, {Beside, HomeFile}, HomeFile, HomeFile, HomeFolder},
        {"read-only, only the user's file", false, "", Home, {HomeFile}, HomeFile, HomeFile, HomeFolder},
        {"XDG_CONFIG_HOME set",
         false,
         "/srv/conf",
         Home,
         {"/srv/conf/orvalen/setting.dat", HomeFile},
         "/srv/conf/orvalen/setting.dat",
         "/srv/conf/orvalen/setting.dat",
         "/srv/conf/orvalen"},
        {"XDG_CONFIG_HOME with a closing separator",
         false,
         "/srv/conf/",
         Home,
         {},
         std::nullopt,
         "/srv/conf/orvalen/setting.dat",
         "/srv/conf/orvalen"},
        {"XDG_CONFIG_HOME relative", false, "conf", Home, {HomeFile}, HomeFile, HomeFile, HomeFolder},
        {"XDG_CONFIG_HOME dot", false, ".", Home, {}, std::nullopt, HomeFile, HomeFolder},
        {"HOME with a closing separator", false, "", "/home/ann/", {}, std::nullopt, HomeFile, HomeFolder},
        {"HOME unset, XDG_CONFIG_HOME set",
         false,
         "/srv/conf",
         "",
         {Beside},
         Beside,
         "/srv/conf/orvalen/setting.dat",
         "/srv/conf/orvalen"},
        // Nowhere else to go: the save fails there and says so.
        {"HOME unset", false, "", "", {Beside}, Beside, Beside, std::nullopt},
        {"HOME relative", false, "", "ann", {}, std::nullopt, Beside, std::nullopt},
    };
    for (const Case& c : cases) {
        // Stands in for the file system: a path exists only if the row lists it, so no real file
        // is touched.
        const auto exists = [&c](const std::string& path) { return c.existing.contains(path); };
        // The facts are, in order: the program folder, whether it is writable, XDG_CONFIG_HOME and
        // HOME.
        const SettingsPlace place = WhereSettingsLive({Program, c.writable, c.configHome, c.home}, exists);
        EXPECT_EQ(place.readFrom, c.readFrom) << c.name;
        EXPECT_EQ(place.writeTo, c.writeTo) << c.name;
        EXPECT_EQ(place.folderToMake, c.folderToMake) << c.name;
    }
}

FileExists Exists() { return SettingsFileExists(SystemFileSystem()); }

// A folder named setting.dat, where the user's file would be, must not be taken as a file to read.
TEST(SettingsPlace, OnlyARegularFileCountsAsThere) {
    testing::TempFolder folder;
    // The program folder is read-only, the config home is the temporary config folder, and HOME is
    // empty.
    const SettingsPlaceFacts facts{folder.Path("program"), false, folder.Path("config"), ""};
    ASSERT_EQ(mkdir(folder.Path("program").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(folder.Path("config").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(folder.Path("config/orvalen").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(folder.Path("config/orvalen/setting.dat").c_str(), 0755), 0);
    EXPECT_EQ(WhereSettingsLive(facts, Exists()).readFrom, std::nullopt);
    folder.Write("program/setting.dat", "1\r\n2\r\n");
    // Once a regular file stands beside the program, it is the one read.
    EXPECT_EQ(WhereSettingsLive(facts, Exists()).readFrom, folder.Path("program/setting.dat"));
}

// Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
// bits, so the result compares directly with plain modes such as 0700.
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    // On a failed stat the test is marked failed, and the mode returned comes from the zeroed
    // struct.
    if (stat(path.c_str(), &status) != 0) ADD_FAILURE() << "cannot stat " << path;
    return status.st_mode & 07777;
}

TEST(SettingsPlace, TheFirstSaveMakesTheMissingFoldersPrivate) {
    testing::TempFolder folder;
    ASSERT_EQ(mkdir(folder.Path("home").c_str(), 0755), 0);
    // A program folder at /nonexistent that is not writable forces the save under
    // home/.config/orvalen.
    const SettingsPlace place = WhereSettingsLive({"/nonexistent", false, "", folder.Path("home")}, Exists());
    ASSERT_EQ(place.folderToMake, folder.Path("home/.config/orvalen"));
    MakeSettingsFolder(place, SystemFileSystem());
    EXPECT_EQ(ModeOf(folder.Path("home/.config")), 0700u);
    EXPECT_EQ(ModeOf(folder.Path("home/.config/orvalen")), 0700u);
    // The home folder was already there, so its 0755 is left untouched.
    EXPECT_EQ(ModeOf(folder.Path("home")), 0755u);

    // Folders already there stay as they are.
    ASSERT_EQ(chmod(folder.Path("home/.config").c_str(), 0750), 0);
    // A second call with the same place must leave the existing .config at the 0750 set above.
    MakeSettingsFolder(place, SystemFileSystem());
    EXPECT_EQ(ModeOf(folder.Path("home/.config")), 0750u);
}

TEST(SettingsPlace, AFolderThatCannotBeMadeIsNamedWithTheReason) {
    testing::TempFolder folder;
    // A regular file named config stands where the config home folder should be, so making
    // config/orvalen beneath it fails with ENOTDIR.
    folder.Write("config", "a file where the folder should be");
    const SettingsPlace place = WhereSettingsLive({"/nonexistent", false, folder.Path("config"), ""}, Exists());
    try {
        MakeSettingsFolder(place, SystemFileSystem());
        // Reached only if no StoreError was thrown.
        ADD_FAILURE() << "made " << *place.folderToMake;
    } catch (const StoreError& error) {
        // The error names the folder that could not be made, not the file that blocks it.
        EXPECT_EQ(error.path(), folder.Path("config/orvalen"));
        EXPECT_EQ(error.reason(), std::strerror(ENOTDIR));
    }
}

TEST(SettingsPlace, BesideTheProgramNothingIsMade) {
    testing::TempFolder folder;
    // The program folder is writable, so the save goes beside the program and there is no
    // folderToMake. The missing program folder is not created either, and the temporary folder
    // stays empty.
    MakeSettingsFolder(WhereSettingsLive({folder.Path("missing"), true, "", folder.Path("")}, Exists()),
                       SystemFileSystem());
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

}  // namespace
}  // namespace orvalen
