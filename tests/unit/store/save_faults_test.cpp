/*
 * Tests SaveLines against FaultyFiles, which fails one chosen file call, the n-th of its kind,
 * with a chosen errno. Each fault expects a StoreError that carries the path and the strerror
 * text, the old file left as it was and no other entry in the folder. Two further tests check that
 * the same calls without a fault complete the save, and that a pump handler which throws also
 * leaves the old file.
 */
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <gtest/gtest.h>

#include "store/file_system.h"
#include "store/save_file.h"
#include "store/store_error.h"
#include "support/faulty_files.h"
#include "support/recording_pump.h"
#include "support/temp_folder.h"
#include "system/system_files.h"

namespace orvalen {
namespace {

using testing::FaultyFiles;
using testing::FileCall;

struct Fault final {
    const char* name;
    FileCall which;
    int call;  // counted from 1
    // The errno the faulty call reports, which the StoreError's reason must match through
    // strerror.
    int errorNumber;
};

// Names each parameter by its name field in gtest's output.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class Save : public ::testing::Test {
protected:
    // Every test starts with OldBytes on disk, so it can tell whether a failed save changed the
    // file.
    void SetUp() override { folder.Write("setting.dat", OldBytes); }

    static constexpr std::string_view OldBytes = "1200\r\n300\r\nemblem\r\n";
    // Six lines, so the Write faults numbered 1 to 6 reach every line's write.
    const Lines newLines = {"-15", "45", "mini", "on", "off", "on"};
    testing::TempFolder folder;
    testing::RecordingPump pump;
};

class SaveFault : public Save, public ::testing::WithParamInterface<Fault> {};

TEST_P(SaveFault, LeavesThePreviousFileWholeAndNoTemporaryFile) {
    const Fault& fault = GetParam();
    FaultyFiles files(fault.which, fault.call, fault.errorNumber);
    const std::string path = folder.Path("setting.dat");
    try {
        SaveLines(path, newLines, files, pump);
        ADD_FAILURE() << "the save reported success";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_EQ(error.reason(), std::strerror(fault.errorNumber));
        // what() joins the path and the reason with ": ".
        EXPECT_EQ(error.what(), path + ": " + std::strerror(fault.errorNumber));
    }
    // Without this check, a save that failed before the chosen call would still pass the test.
    EXPECT_TRUE(files.injected()) << "the save never reached the faulty call";
    EXPECT_EQ(folder.Read("setting.dat"), OldBytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"setting.dat"});
}

INSTANTIATE_TEST_SUITE_P(
    EachCall, SaveFault,
    ::testing::Values(Fault{"Open", FileCall::CreateTemporary, 1, EACCES},
                      Fault{"KeepMode", FileCall::SetPermissions, 1, EPERM},
                      Fault{"FirstLine", FileCall::Write, 1, ENOSPC}, Fault{"SecondLine", FileCall::Write, 2, EFBIG},
                      Fault{"MiddleLine", FileCall::Write, 3, EIO}, Fault{"FourthLine", FileCall::Write, 4, ENOSPC},
                      Fault{"FifthLine", FileCall::Write, 5, EINVAL}, Fault{"LastLine", FileCall::Write, 6, EROFS},
                      Fault{"Flush", FileCall::FlushToDisk, 1, EIO}, Fault{"Close", FileCall::Close, 1, EIO},
                      Fault{"Rename", FileCall::Replace, 1, EXDEV}),
    [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

TEST_F(Save, ThroughTheSameCallsWithoutAFaultTheNewFileReplacesTheOld) {
    // A call number of 0 matches no call, so the save goes through the same wrapper untouched.
    FaultyFiles files(FileCall::Write, 0, 0);
    SaveLines(folder.Path("setting.dat"), newLines, files, pump);
    EXPECT_FALSE(files.injected());
    EXPECT_EQ(folder.Read("setting.dat"), "-15\r\n45\r\nmini\r\non\r\noff\r\non\r\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"setting.dat"});
}

TEST_F(Save, AHandlerThatThrowsMidSaveLeavesThePreviousFileWhole) {
    int handled = 0;
    testing::RecordingPump throwing([&handled] {
        // The third pump call throws partway through the save.
        if (++handled == 3) throw std::runtime_error("handler failed");
    });
    // The handler's own exception reaches the caller unchanged, not wrapped in a StoreError.
    EXPECT_THROW(SaveLines(folder.Path("setting.dat"), newLines, SystemFileSystem(), throwing), std::runtime_error);
    EXPECT_EQ(folder.Read("setting.dat"), OldBytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"setting.dat"});
}

}  // namespace
}  // namespace orvalen
