/*
 * Tests the path helpers. The tables are converted to the native separator, so the same rows check
 * both platforms. JoinPath puts one separator between its parts and collapses runs of separators,
 * and FolderOf cuts off the final name. RootLength and IsAbsolutePath measure the root of a path,
 * and ComparablePath gives equal results for names that differ only in case on Windows.
 */
#include "store/paths.h"

#include <gtest/gtest.h>

#include "support/native_path.h"

namespace orvalen {
namespace {

// The tables are written with '/'; they hold with either separator.
std::string N(std::string_view path) {
    std::string native(path);
    // Where PathSeparator is '/', this leaves the path unchanged. Otherwise every '/' becomes the
    // native separator.
    std::replace(native.begin(), native.end(), '/', PathSeparator);
    return native;
}

TEST(JoinPath, PutsExactlyOneSeparatorBetweenFolderAndName) {
    struct Case {
        std::string_view folder, name, joined;
    };
    // An empty folder joins as the root: "" plus "setting.dat" gives "/setting.dat". A separator
    // at the start of the name is not doubled.
    const Case cases[] = {
        {"/", "setting.dat", "/setting.dat"},         {"/dir", "setting.dat", "/dir/setting.dat"},
        {"/dir/", "setting.dat", "/dir/setting.dat"}, {"/dir//", "setting.dat", "/dir/setting.dat"},
        {"/dir", "/setting.dat", "/dir/setting.dat"}, {"", "setting.dat", "/setting.dat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoinPath(N(c.folder), N(c.name)), N(c.joined)) << '"' << c.folder << "\" + \"" << c.name << '"';
    }
}

TEST(JoinPath, CollapsesEveryRunOfSeparators) {
    EXPECT_EQ(JoinPath(N("/home///user"), N("sub//setting.dat")), N("/home/user/sub/setting.dat"));
#ifdef _WIN32
    // Except the pair that starts a server's share.
    EXPECT_EQ(JoinPath("\\\\srv\\share\\\\Roaming", "Orvalen"), "\\\\srv\\share\\Roaming\\Orvalen");
    // The pair of separators that opens a server path is kept. The doubled separator after the
    // share, and the one the name brings, each collapse to one.
    EXPECT_EQ(JoinPath("\\\\srv\\share", "\\setting.dat"), "\\\\srv\\share\\setting.dat");
#else
    // On POSIX a leading pair of separators is collapsed like any other run.
    EXPECT_EQ(JoinPath("//home///user", "setting.dat"), "/home/user/setting.dat");
#endif
}

TEST(FolderOf, CutsAtTheLastSeparatorUnlessThePathEndsInOne) {
    struct Case {
        std::string_view path, folder;
    };
    // A path that ends in a separator comes back whole. A bare name gives ".", and a file at the
    // root gives "", which JoinPath turns back into the root.
    const Case cases[] = {
        {"/dir/sub/file.dat", "/dir/sub"},
        {"/dir/", "/dir/"},
        {"/dat/dat", "/dat"},
        {"/setting.dat", ""},
        {"setting.dat", "."},
    };
    for (const Case& c : cases) EXPECT_EQ(FolderOf(N(c.path)), N(c.folder)) << c.path;
}

TEST(FolderOf, JoinedWithANameGivesAFileBesideThePath) {
    struct Case {
        std::string_view path, beside;
    };
    const Case cases[] = {
        {"/dir/sub/file.dat", "/dir/sub/other.dat"},
        {"/dir/", "/dir/other.dat"},
        {"/setting.dat", "/other.dat"},
        {"setting.dat", "./other.dat"},
    };
    // Trace: "setting.dat" gives ".", and joining "other.dat" gives "./other.dat".
    for (const Case& c : cases) EXPECT_EQ(JoinPath(FolderOf(N(c.path)), "other.dat"), N(c.beside)) << c.path;
}

// Where a path starts, and so whether it names the same file from every
// working folder.
TEST(RootLength, IsTheRootOfAnAbsolutePathAndNothingOfARelativeOne) {
    struct Case {
        std::string_view path;
        std::size_t root;
    };
    // The root length counts characters. "C:\Users\ann" has the root "C:\", length 3.
    // "\\server\share" is root all the way, 14. "C:" and "\Users" give 0, because each depends on
    // a working folder.
    const Case cases[] = {
#ifdef _WIN32
        {"C:\\Users\\ann", 3},
        {"c:\\", 3},
        {"C:", 0},  // the working folder of drive C
        {"C:Users", 0},
        {"\\Users", 0},  // the working folder's drive
        {"\\\\server\\share\\Users\\ann", 15},
        {"\\\\server\\share", 14},
        {"\\\\server", 8},
        {"Users\\ann", 0},
        {"/Users/ann", 0},
        {"", 0},
#else
        {"/home/ann", 1}, {"/", 1}, {"//home", 1}, {"home/ann", 0}, {"C:\\Users", 0}, {"", 0},
#endif
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RootLength(c.path), c.root) << c.path;
        // For every row, IsAbsolutePath must agree with a non-zero root.
        EXPECT_EQ(IsAbsolutePath(c.path), c.root > 0) << c.path;
    }
}

TEST(ComparablePath, IsTheSameForTheSameFileInEitherCaseWhereTheSystemIgnoresCase) {
#ifdef _WIN32
    EXPECT_EQ(ComparablePath("C:\\Program Files\\Orvalen"), ComparablePath("c:\\PROGRAM FILES\\orvalen"));
#else
    // On POSIX the case of a name matters, so the two spellings stay distinct.
    EXPECT_NE(ComparablePath("/opt/Orvalen"), ComparablePath("/opt/orvalen"));
#endif
    // Different names must stay different on every platform.
    EXPECT_NE(ComparablePath(testing::NativePath("/opt/orvalen")),
              ComparablePath(testing::NativePath("/opt/orvalen2")));
}

}  // namespace
}  // namespace orvalen
