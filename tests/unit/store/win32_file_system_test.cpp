// The store on Windows' own file system: what POSIX's tests cannot show
// there, attributes instead of permission bits, and a replace that must
// succeed over a file that is there.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "store/file_system.h"
#include "store/line_store.h"
#include "store/store_error.h"
#include "support/recording_pump.h"
#include "support/temp_folder.h"
#include "system/system_files.h"
#include "system/windows_text.h"

namespace orvalen {
namespace {

class Win32Store : public ::testing::Test {
protected:
    Lines Read(const std::string& path) {
        Lines lines;
        ReadWriteLines(path, lines, StoreMode::Read, {SystemFileSystem(), pump});
        return lines;
    }
    void Write(Lines lines, const std::string& path) {
        ReadWriteLines(path, lines, StoreMode::Write, {SystemFileSystem(), pump});
    }
    DWORD AttributesOf(std::string_view name) const { return GetFileAttributesW(Widen(folder.Path(name)).c_str()); }
    void SetAttributes(std::string_view name, DWORD attributes) const {
        ASSERT_TRUE(SetFileAttributesW(Widen(folder.Path(name)).c_str(), attributes)) << name;
    }

    testing::TempFolder folder;
    testing::RecordingPump pump;
};

// The C runtime's rename refuses to replace a file, so every save after
// the first would fail.
TEST_F(Win32Store, EverySaveReplacesTheFileAndLeavesItShown) {
    for (const char* word : {"first", "second", "third"}) {
        Write({word}, folder.Path("setting.dat"));
        EXPECT_EQ(folder.Read("setting.dat"), std::string(word) + "\r\n");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"setting.dat"}) << word;
        EXPECT_EQ(AttributesOf("setting.dat") & FILE_ATTRIBUTE_HIDDEN, 0u) << word;
        EXPECT_EQ(Read(folder.Path("setting.dat")), Lines{word});
    }
}

TEST_F(Win32Store, TheAttributeResetLetsAReadOnlyFileBeRewritten) {
    folder.Write("setting.dat", "old\r\n");
    SetAttributes("setting.dat", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    Write({"new"}, folder.Path("setting.dat"));
    EXPECT_EQ(folder.Read("setting.dat"), "new\r\n");
    EXPECT_EQ(AttributesOf("setting.dat") & FILE_ATTRIBUTE_READONLY, 0u);
}

TEST_F(Win32Store, HiddenAndSystemFilesAndFoldersDoNotMatch) {
    for (const char* name : {"hidden.dat", "system.dat", "plain.dat", "read-only.dat"}) folder.Write(name, name);
    SetAttributes("hidden.dat", FILE_ATTRIBUTE_HIDDEN);
    SetAttributes("system.dat", FILE_ATTRIBUTE_SYSTEM);
    SetAttributes("read-only.dat", FILE_ATTRIBUTE_READONLY);
    folder.MakeFolder("folder.dat");
    EXPECT_EQ(Read(folder.Path("*.dat")), (Lines{"plain.dat", "read-only.dat"}));
    EXPECT_FALSE(CheckFileExists(folder.Path("hidden.dat"), SystemFileSystem()));
}

TEST_F(Win32Store, AnyFolderNameHoldsTheFile) {
    const std::string name = "\xc3\x96rvalen \xe6\x99\x82\xe8\xa8\x88";  // Örvalen 時計
    // Made through the wide API: a narrow name would be read in the ANSI code page.
    ASSERT_TRUE(CreateDirectoryW(Widen(folder.Path(name)).c_str(), nullptr));
    const std::string path = folder.Path(name + "/setting.dat");
    Write({"1200", "300"}, path);
    EXPECT_EQ(Read(path), (Lines{"1200", "300"}));
    EXPECT_TRUE(GetFileAttributesW(Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES);
}

// Another program holds the file, as a sync client, a scanner or an editor
// does: opened with no sharing at all.
class HeldFile {
public:
    HeldFile(const std::string& path, DWORD share)
        : handle_(CreateFileW(Widen(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~HeldFile() {
        if (letGo_.joinable()) letGo_.join();
        Close();
    }
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Lets it go a moment from now, while the store waits for it.
    void LetGoSoon() {
        letGo_ = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            Close();
        });
    }

private:
    void Close() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
    }

    HANDLE handle_;
    std::thread letGo_;
};

TEST_F(Win32Store, AFileAnotherProgramHoldsIsWaitedForAMomentThenNamed) {
    folder.Write("setting.dat", "1200\r\n");
    const std::string path = folder.Path("setting.dat");
    {
        HeldFile held(path, 0);
        ASSERT_TRUE(held.Held());
        held.LetGoSoon();
        EXPECT_EQ(Read(path), Lines{"1200"}) << "read once it was let go";
    }
    HeldFile held(path, 0);
    try {
        Read(path);
        ADD_FAILURE() << "read a file held throughout";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_TRUE(error.reason().starts_with("another program has it open")) << error.reason();
    }
}

// Without delete sharing the file cannot be replaced while it is held.
TEST_F(Win32Store, ASaveWaitsAMomentForAHeldFileAndElseLeavesItWhole) {
    folder.Write("setting.dat", "old\r\n");
    const std::string path = folder.Path("setting.dat");
    {
        HeldFile held(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_TRUE(held.Held());
        held.LetGoSoon();
        Write({"new"}, path);
        EXPECT_EQ(folder.Read("setting.dat"), "new\r\n");
    }
    HeldFile held(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_THROW(Write({"newer"}, path), StoreError);
    EXPECT_EQ(folder.Read("setting.dat"), "new\r\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"setting.dat"}) << "no temporary file left";
}

TEST_F(Win32Store, AMissingFolderIsNamedInTheSystemsWords) {
    try {
        Write({"new"}, folder.Path("missing/setting.dat"));
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.path(), folder.Path("missing/setting.dat"));
        EXPECT_EQ(error.reason(), WindowsErrorText(ERROR_PATH_NOT_FOUND));
        EXPECT_FALSE(error.reason().empty());
        EXPECT_NE(error.reason().back(), '\n');
    }
}

}  // namespace
}  // namespace orvalen
