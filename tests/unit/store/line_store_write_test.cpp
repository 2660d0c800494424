/*
 * Tests saving a list of lines to a file through ReadWriteLines in write mode, against the real
 * file system. Each test gets a StoreWrite fixture that owns a temporary folder and a recording
 * pump. Write passes both to the store, ModeOf reads permission bits back, and ExpectFailure
 * checks the thrown StoreError and that the folder's listing is unchanged. Cases cover the bytes
 * written, packing of the caller's list, what pump handlers see while a save is under way,
 * permission bits, symbolic links, pipes and failures. Checks that only hold on POSIX are skipped
 * on Windows.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>

#include <gtest/gtest.h>

#include "store/file_system.h"
#include "store/line_store.h"
#include "store/store_error.h"
#include "support/recording_pump.h"
#include "support/system_reason.h"
#include "support/temp_folder.h"
#include "system/system_files.h"

namespace orvalen {
namespace {

namespace fs = std::filesystem;
using std::string_literals::operator""s;

class StoreWrite : public ::testing::Test {
protected:
    void Write(Lines lines, const std::string& path) {
        // Lines is taken by value, so the test's own list is never packed. The one check that
        // packing happens in place calls ReadWriteLines directly instead.
        ReadWriteLines(path, lines, StoreMode::Write, {SystemFileSystem(), pump});
    }

    [[maybe_unused]] mode_t ModeOf(std::string_view name) const {
        struct stat status {};
        if (stat(folder.Path(name).c_str(), &status) != 0) ADD_FAILURE() << "cannot stat " << name;
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits, so results compare with plain modes such as 0600. If stat fails, the
        // failure is recorded and the zeroed struct gives 0.
        return status.st_mode & 07777;
    }

    // The save failed with reason, and nothing in the folder changed.
    void ExpectFailure(const Lines& lines, const std::string& path, const std::string& reason) {
        // The listing is taken before the save. A temporary file left behind, or a target that was
        // removed, then both show up as a difference at the end.
        const auto names_before = folder.Names();
        try {
            Write(lines, path);
            // This is reached only if Write returned normally. An exception of any type other than
            // StoreError propagates out of the test.
            ADD_FAILURE() << "saving to " << path << " succeeded";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_EQ(error.reason(), reason);
        }
        EXPECT_EQ(folder.Names(), names_before);
    }

    testing::TempFolder folder;
    testing::RecordingPump pump;
};

TEST_F(StoreWrite, WritesTheNonEmptyEntriesEachFollowedByCrLf) {
    struct Case {
        Lines lines;
        std::string bytes;
    };
    // Empty entries are dropped when others exist, so "a","","b" gives two lines. An all-empty
    // list is written whole as three CRLFs. A NUL and a 0xff byte pass through unchanged; the s
    // suffix keeps the NUL inside the string. An empty list gives an empty file.
    const Case cases[] = {
        {{"a", "", "b"}, "a\r\nb\r\n"},
        {{"", "", ""}, "\r\n\r\n\r\n"},
        {{"1200", "300", "emblem", "on", "on", "off"}, "1200\r\n300\r\nemblem\r\non\r\non\r\noff\r\n"},
        {{"nul\0byte \xff"s}, "nul\0byte \xff\r\n"s},
        {{}, ""},
    };
    for (const Case& c : cases) {
        Write(c.lines, folder.Path("setting.dat"));
        EXPECT_EQ(folder.Read("setting.dat"), c.bytes) << ::testing::PrintToString(c.lines);
    }
    // All five saves use the same name, so exactly one entry must remain, and any temporary file
    // made along the way must be gone.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"setting.dat"}) << "no temporary file left";
}

TEST_F(StoreWrite, LeavesTheCallersListPacked) {
    Lines lines = {"", "a", "", "b"};
    ReadWriteLines(folder.Path("setting.dat"), lines, StoreMode::Write, {SystemFileSystem(), pump});
    // Empty entries are removed from the caller's own list, and the remaining order is kept.
    EXPECT_EQ(lines, (Lines{"a", "b"}));
}

TEST_F(StoreWrite, HandlersRunningMidSaveStillFindThePreviousFileWhole) {
    folder.Write("setting.dat", "old\r\n");
    std::vector<std::string> seen;
    // Each pump call reads the file, recording what another part of the program would find at that
    // moment.
    testing::RecordingPump watching([&] { seen.push_back(folder.Read("setting.dat")); });
    Lines lines = {"new 1", "new 2", "new 3"};

    ReadWriteLines(folder.Path("setting.dat"), lines, StoreMode::Write, {SystemFileSystem(), watching});

    // Three entries looked at and copied back while packing, then three written.
    ASSERT_EQ(watching.calls, 9);
    // Every read taken during the save still returns the old bytes. The new content is only
    // visible after the last pump call.
    EXPECT_EQ(seen, std::vector<std::string>(9, "old\r\n"));
    EXPECT_EQ(folder.Read("setting.dat"), "new 1\r\nnew 2\r\nnew 3\r\n");
}

TEST_F(StoreWrite, RewritesAFileWithoutWritePermissionKeepingItsOtherBits) {
#ifdef _WIN32
    GTEST_SKIP() << "permission bits are POSIX's; the read-only attribute has a test of its own";
#else
    struct Case {
        mode_t before, after;
    };
    // Trace: 0444 becomes 0644 and 0400 becomes 0600, so only the owner's write bit is added. 0640
    // and 0604 already have that bit and come out unchanged.
    const Case cases[] = {{0444, 0644}, {0400, 0600}, {0640, 0640}, {0604, 0604}};
    for (const Case& c : cases) {
        folder.Write("setting.dat", "old\r\n");
        ASSERT_EQ(chmod(folder.Path("setting.dat").c_str(), c.before), 0);
        Write({"new"}, folder.Path("setting.dat"));
        EXPECT_EQ(folder.Read("setting.dat"), "new\r\n") << std::oct << c.before;
        EXPECT_EQ(ModeOf("setting.dat"), c.after) << std::oct << c.before;
    }
#endif
}

TEST_F(StoreWrite, ANewFileIsPrivateToItsOwner) {
#ifdef _WIN32
    GTEST_SKIP() << "permission bits are POSIX's";
#else
    Write({"new"}, folder.Path("setting.dat"));
    // A file with no earlier version gets 0600: read and write for its owner only.
    EXPECT_EQ(ModeOf("setting.dat"), 0600u);
#endif
}

TEST_F(StoreWrite, ReplacesTheFileALinkPointsToAndKeepsTheLink) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows, and the clock's files are none";
#else
    fs::create_directory(folder.Path("real"));
    struct Case {
        std::string linkText;
        bool target_exists;
    };
    // The cases are relative link text, absolute link text, a link to a target that does not exist
    // yet, and a link to a link.
    const Case cases[] = {
        {"real/target.dat", true},
        {folder.Path("real/target.dat"), true},
        {"real/target.dat", false},
        {"hop.dat", true},  // hop.dat links on to real/target.dat
    };
    // hop.dat is made once before the loop and used by the last case. Its relative text resolves
    // from the temporary folder.
    fs::create_symlink("real/target.dat", folder.Path("hop.dat"));
    for (const Case& c : cases) {
        // Each case rebuilds the target and the setting.dat link, so no result carries over from
        // the case before.
        fs::remove(folder.Path("real/target.dat"));
        if (c.target_exists) folder.Write("real/target.dat", "old\r\n");
        fs::remove(folder.Path("setting.dat"));
        fs::create_symlink(c.linkText, folder.Path("setting.dat"));

        Write({"new"}, folder.Path("setting.dat"));

        EXPECT_TRUE(fs::is_symlink(folder.Path("setting.dat"))) << c.linkText;
        // The link's text must come back exactly as it was made, not merely still be a link.
        EXPECT_EQ(fs::read_symlink(folder.Path("setting.dat")), c.linkText);
        EXPECT_EQ(folder.Read("real/target.dat"), "new\r\n") << c.linkText;
        // real must hold one entry, the target. A temporary file left beside the target would make
        // the count two.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path("real")), fs::directory_iterator()), 1)
            << "no temporary file left";
    }
#endif
}

// Writing into a pipe would wait for a reader for ever; the save replaces it.
TEST_F(StoreWrite, ReplacesAPipeNamedLikeTheFileWithoutWaiting) {
#ifdef _WIN32
    GTEST_SKIP() << "named pipes in a folder are POSIX only";
#else
    // The pipe is made with 0644 but the result is 0600, so the pipe's mode is not carried over to
    // the file that replaces it.
    ASSERT_EQ(mkfifo(folder.Path("setting.dat").c_str(), 0644), 0);
    Write({"new"}, folder.Path("setting.dat"));
    EXPECT_TRUE(fs::is_regular_file(folder.Path("setting.dat")));
    EXPECT_EQ(folder.Read("setting.dat"), "new\r\n");
    EXPECT_EQ(ModeOf("setting.dat"), 0600u);
#endif
}

TEST_F(StoreWrite, FailsNamingThePathWhenTheTargetCannotBeReplaced) {
    using testing::SystemReason;
    fs::create_directory(folder.Path("setting.dat"));
    // A folder standing where the file should be, then a path whose parent folder is missing. Each
    // error must name the path exactly as it was passed.
    ExpectFailure({"new"}, folder.Path("setting.dat"), SystemReason(EISDIR, testing::WindowsAccessDenied));
    ExpectFailure({"new"}, folder.Path("missing/setting.dat"), SystemReason(ENOENT, testing::WindowsPathNotFound));
#ifndef _WIN32
    // The link points at itself, so resolving it fails with ELOOP.
    fs::create_symlink("loop.dat", folder.Path("loop.dat"));
    ExpectFailure({"new"}, folder.Path("loop.dat"), std::strerror(ELOOP));
#endif
}

TEST_F(StoreWrite, FailsInAFolderWithoutWritePermissionLeavingTheOldFile) {
    // Permission bits do not stop root from writing, so the test is skipped where they are not
    // enforced.
    if (testing::PermissionsAreIgnored()) GTEST_SKIP() << "permission bits do not stop root, and Windows has none";
    folder.Write("setting.dat", "old\r\n");
    // The folder is left with read and execute only. The existing file stays readable, but no
    // entry can be created in the folder.
    ASSERT_EQ(chmod(folder.Path("").c_str(), 0555), 0);
    ExpectFailure({"new"}, folder.Path("setting.dat"), std::strerror(EACCES));
    EXPECT_EQ(folder.Read("setting.dat"), "old\r\n");
}

}  // namespace
}  // namespace orvalen
