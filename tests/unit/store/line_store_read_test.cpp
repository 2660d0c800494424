/*
 * Tests ReadWriteLines in read mode against the real file system. The RecordingPump counts one
 * call per line read. The tests cover the three line endings, CRLF pairs that cross the 65536th
 * byte, missing files, wildcard matches joined in byte order of name, the rule that only visible
 * regular files match, the first match being made owner-writable, the byte and line limits, and
 * errors that name the path and the reason.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "store/file_search.h"
#include "store/file_system.h"
#include "store/line_store.h"
#include "store/paths.h"
#include "store/store_error.h"
#include "support/recording_pump.h"
#include "support/temp_folder.h"
#include "system/system_files.h"

namespace orvalen {
namespace {

namespace fs = std::filesystem;
using std::string_literals::operator""s;
using std::string_view_literals::operator""sv;

class StoreRead : public ::testing::Test {
protected:
    Lines Read(const std::string& path) {
        // The list starts non-empty, so every case also shows that a read replaces the list
        // instead of appending to it.
        Lines lines = {"left over"};
        ReadWriteLines(path, lines, StoreMode::Read, {SystemFileSystem(), pump});
        return lines;
    }

    testing::TempFolder folder;
    testing::RecordingPump pump;
};

TEST_F(StoreRead, EndsLinesAtCrLfLoneCrAndLoneLf) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    // A final line end adds no empty line, and CR then LF is one end while LF then CR is two. An
    // empty file still yields one empty entry.
    const Case cases[] = {
        {"", {""}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\nb", {"a", "", "b"}},
        {" a \t", {" a \t"}},
        {"nul\0byte \xff\xfe\r\n"s, {"nul\0byte \xff\xfe"s}},
    };
    for (const Case& c : cases) {
        folder.Write("setting.dat", c.bytes);
        pump.calls = 0;
        EXPECT_EQ(Read(folder.Path("setting.dat")), c.lines) << ::testing::PrintToString(c.bytes);
        // An empty file gives one entry but no pump call. Every other case gives one call per
        // line.
        const int lines_read = c.bytes.empty() ? 0 : static_cast<int>(c.lines.size());
        EXPECT_EQ(pump.calls, lines_read) << "once per line read: " << ::testing::PrintToString(c.bytes);
    }
}

TEST_F(StoreRead, KeepsCrLfTogetherWhereverTheFileIsCutIntoChunks) {
    // These lengths move the CRLF across the 65536th byte, and each one must still split into
    // exactly two lines.
    for (std::size_t length = 65'530; length <= 65'540; ++length) {
        folder.Write("setting.dat", std::string(length, 'x') + "\r\ny");
        const Lines lines = Read(folder.Path("setting.dat"));
        ASSERT_EQ(lines.size(), 2u) << length;
        EXPECT_EQ(lines[0].size(), length);
        EXPECT_EQ(lines[1], "y");
    }
}

TEST_F(StoreRead, MissingFileOrFolderGivesOneEmptyEntry) {
    EXPECT_EQ(Read(folder.Path("setting.dat")), Lines{""});
    EXPECT_EQ(Read(folder.Path("no-such-folder/setting.dat")), Lines{""});
    // Reading a missing file must not create it.
    EXPECT_FALSE(CheckFileExists(folder.Path("setting.dat"), SystemFileSystem()));
}

TEST_F(StoreRead, WildcardAppendsTheFilesInByteOrderOfTheirNames) {
    // Byte order, not the order of a locale: B (0x42) _ (0x5f) a (0x61) then UTF-8 a-umlaut.
    folder.Write("a.dat", "a1\r\na2");
    folder.Write("\xc3\xa4.dat", "umlaut");
    folder.Write("B.dat", "B1\r\n");
    folder.Write("_.dat", "\r\n");
    folder.Write("a.txt", "not matched");
    // "_.dat" holds only a CRLF and adds one empty line. The five lines from four files give five
    // pump calls.
    const Lines all = {"B1", "", "a1", "a2", "umlaut"};

    EXPECT_EQ(Read(folder.Path("*.dat")), all);
    EXPECT_EQ(pump.calls, 5);
    // "?" matches one byte, so the two-byte a-umlaut name is left out.
    EXPECT_EQ(Read(folder.Path("?.dat")), (Lines{"B1", "", "a1", "a2"}));
    EXPECT_EQ(Read(folder.Path("a.*")), (Lines{"a1", "a2", "not matched"}));
    // A path ending in the separator reads every regular file in the folder in the same byte
    // order, so a.txt follows a.dat.
    EXPECT_EQ(Read(folder.Path("") + PathSeparator), (Lines{"B1", "", "a1", "a2", "not matched", "umlaut"}));
}

TEST_F(StoreRead, OnlyStarAndQuestionMarkAreWildcards) {
#ifdef _WIN32
    GTEST_SKIP() << "a backslash in a name, and brackets as a wildcard, are POSIX's";
#else
    folder.Write("a[1].dat", "brackets");
    folder.Write("a1.dat", "plain");
    folder.Write("a\\1.dat", "backslash");
    EXPECT_EQ(Read(folder.Path("a[1].dat")), Lines{"brackets"});
    EXPECT_EQ(Read(folder.Path("a\\1.dat")), Lines{"backslash"});
#endif
}

TEST(WildcardMatch, StarIsAnyRunAndQuestionMarkAnyOneCharacter) {
    struct Case {
        std::string_view pattern;
        std::string_view name;
        bool matches;
    };
    // A "*" may match nothing, but "?" never does. Matching is case-sensitive and must cover the
    // whole name. The last case must still come out false on a name with no b.
    const Case cases[] = {
        {"setting.dat", "setting.dat", true},
        {"setting.dat", "Setting.dat", false},
        {"*", "a", true},
        {"*.dat", ".dat", true},
        {"*.dat", "a.dat.bak", false},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"?", "", false},
        {"??", "ab", true},
        {"*?", "", false},
        {"**a", "ba", true},
        {"a?c*", "abcd", true},
        {"[a]", "a", false},
        {"*a*a*a*b", "aaaaaaaaaaaaaaaaaaaa", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

TEST_F(StoreRead, OnlyVisibleRegularFilesMatch) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links, named pipes and dot-hidden files are POSIX's; Windows' hidden files have a test "
                    "of their own";
#else
    folder.Write("plain.dat", "plain");
    folder.Write("read-only.dat", "read-only");
    ASSERT_EQ(chmod(folder.Path("read-only.dat").c_str(), 0444), 0);
    folder.Write("target.txt", "through a link");
    fs::create_symlink("target.txt", folder.Path("link.dat"));

    folder.Write(".hidden.dat", "hidden");
    fs::create_directory(folder.Path("folder.dat"));
    folder.Write("folder.dat/inside.dat", "inside");
    ASSERT_EQ(mkfifo(folder.Path("pipe.dat").c_str(), 0644), 0);
    fs::create_symlink("gone.txt", folder.Path("dangling.dat"));
    fs::create_symlink("folder.dat", folder.Path("folder-link.dat"));

    // Regular files match, and so does a link to one, read through the link. Hidden names,
    // folders, pipes, dangling links and links to folders do not. "link.dat" sorts first by name.
    EXPECT_EQ(Read(folder.Path("*.dat")), (Lines{"through a link", "plain", "read-only"}));
    for (const char* name : {"plain.dat", "read-only.dat", "link.dat"}) {
        EXPECT_TRUE(CheckFileExists(folder.Path(name), SystemFileSystem())) << name;
    }
    for (const char* name : {".hidden.dat", "folder.dat", "pipe.dat", "dangling.dat", "folder-link.dat"}) {
        EXPECT_FALSE(CheckFileExists(folder.Path(name), SystemFileSystem())) << name;
        EXPECT_EQ(Read(folder.Path(name)), Lines{""}) << name;
    }
#endif
}

bool OwnerWrites(const std::string& path) {
    // True when the owner-write bit is set on the file at path.
    return (fs::status(path).permissions() & fs::perms::owner_write) != fs::perms::none;
}

// A read-only file (on Windows, one with the read-only attribute) becomes
// writable; the other matches stay as they are.
TEST_F(StoreRead, EveryModeFirstMakesTheFirstMatchOwnerWritable) {
    // Windows can name no file "*.dat", which the write mode would make.
#ifdef _WIN32
    const StoreMode modes[] = {StoreMode::Read};
#else
    const StoreMode modes[] = {StoreMode::Read, StoreMode::Write};
#endif
    for (const StoreMode mode : modes) {
        const testing::TempFolder files;
        for (const char* name : {"a.dat", "b.dat"}) {
            files.Write(name, "x");
            fs::permissions(files.Path(name), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        Lines lines = {"x"};

        // Only a.dat, the first match in name order, is made writable in either mode. b.dat stays
        // read-only.
        ReadWriteLines(files.Path("*.dat"), lines, mode, {SystemFileSystem(), pump});

        EXPECT_TRUE(OwnerWrites(files.Path("a.dat"))) << static_cast<int>(mode);
        EXPECT_FALSE(OwnerWrites(files.Path("b.dat"))) << static_cast<int>(mode);
    }
}

TEST_F(StoreRead, StopsWithFileTooLargeAndLeavesTheListAsItWas) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"bytes", std::string(MaxReadBytes + 1, 'x')},
        {"lines", std::string(MaxReadLines + 1, '\n')},
    };
    for (const Case& c : cases) {
        folder.Write("setting.dat", c.bytes);
        Lines lines = {"kept"};
        try {
            ReadWriteLines(folder.Path("setting.dat"), lines, StoreMode::Read, {SystemFileSystem(), pump});
            ADD_FAILURE() << "too many " << c.what << " read";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.path(), folder.Path("setting.dat")) << c.what;
            EXPECT_EQ(error.reason(), "file too large") << c.what;
        }
        EXPECT_EQ(lines, Lines{"kept"}) << c.what;
    }
}

TEST_F(StoreRead, ReadsAFiftyMebibyteFileWhole) {
    // 51200 lines of 1022 bytes plus CRLF make exactly 52,428,800 bytes, all read, so both limits
    // lie above this file.
    constexpr std::size_t LineCount = 50 * 1024;
    const std::string line(1022, 'x');
    std::string bytes;
    bytes.reserve(LineCount * 1024);
    for (std::size_t i = 0; i < LineCount; ++i) bytes += line + "\r\n";
    folder.Write("setting.dat", bytes);

    const Lines lines = Read(folder.Path("setting.dat"));

    ASSERT_EQ(lines.size(), LineCount);
    EXPECT_EQ(lines.front(), line);
    EXPECT_EQ(lines.back(), line);
}

TEST_F(StoreRead, UnreadableFileOrFolderThrowsNamingItAndTheReason) {
    if (testing::PermissionsAreIgnored()) GTEST_SKIP() << "permission bits do not stop root, and Windows has none";
    folder.Write("setting.dat", "secret");
    // Mode 0200 leaves the file writable but not readable, and the error text is the path followed
    // by ": Permission denied".
    ASSERT_EQ(chmod(folder.Path("setting.dat").c_str(), 0200), 0);
    try {
        Read(folder.Path("setting.dat"));
        ADD_FAILURE() << "an unreadable file was read";
    } catch (const StoreError& error) {
        EXPECT_STREQ(error.what(), (folder.Path("setting.dat") + ": Permission denied").c_str());
    }

    fs::create_directory(folder.Path("closed"));
    folder.Write("closed/setting.dat", "hidden away");
    ASSERT_EQ(chmod(folder.Path("closed").c_str(), 0), 0);
    // In a folder that cannot be searched, CheckFileExists throws instead of answering false.
    EXPECT_THROW(CheckFileExists(folder.Path("closed/setting.dat"), SystemFileSystem()), StoreError);
}

}  // namespace
}  // namespace orvalen
