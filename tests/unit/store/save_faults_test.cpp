#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <gtest/gtest.h>

#include "recording_pump.h"
#include "store/save_file.h"
#include "store/store_error.h"
#include "support/temp_folder.h"

namespace orvalen {
namespace {

enum class SaveCall { CreateTemporary, SetMode, Write, Sync, Close, Rename };

struct Fault final {
    const char* name;
    SaveCall which;
    int call;  // counted from 1
    int errorNumber;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

// The system's calls, except that one call of one of them fails with an error
// number. A failing close still closes, as close does.
class FaultyCalls final : public SaveCalls {
public:
    explicit FaultyCalls(Fault fault) : fault_(fault) {}

    int CreateTemporary(char* nameTemplate) override {
        return Fails(SaveCall::CreateTemporary) ? -1 : system_.CreateTemporary(nameTemplate);
    }
    int SetMode(int fd, mode_t mode) override { return Fails(SaveCall::SetMode) ? -1 : system_.SetMode(fd, mode); }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        return Fails(SaveCall::Write) ? -1 : system_.Write(fd, data, size);
    }
    int Sync(int fd) override { return Fails(SaveCall::Sync) ? -1 : system_.Sync(fd); }
    int Close(int fd) override {
        const int result = system_.Close(fd);
        return Fails(SaveCall::Close) ? -1 : result;
    }
    int Rename(const char* from, const char* to) override {
        return Fails(SaveCall::Rename) ? -1 : system_.Rename(from, to);
    }
    int Remove(const char* path) override { return system_.Remove(path); }

    bool injected() const { return injected_; }

private:
    bool Fails(SaveCall which) {
        if (which != fault_.which || ++calls_ != fault_.call) return false;
        injected_ = true;
        errno = fault_.errorNumber;
        return true;
    }

    const Fault fault_;
    SaveCalls& system_ = SystemSaveCalls();
    int calls_ = 0;
    bool injected_ = false;
};

class Save : public ::testing::Test {
protected:
    void SetUp() override { folder.Write("setting.dat", OldBytes); }

    static constexpr std::string_view OldBytes = "1200\r\n300\r\nemblem\r\n";
    const Lines newLines = {"-15", "45", "mini", "on", "off", "on"};
    testing::TempFolder folder;
    testing::RecordingPump pump;
};

class SaveFault : public Save, public ::testing::WithParamInterface<Fault> {};

TEST_P(SaveFault, LeavesThePreviousFileWholeAndNoTemporaryFile) {
    const Fault& fault = GetParam();
    FaultyCalls calls(fault);
    const std::string path = folder.Path("setting.dat");
    try {
        SaveLines(path, newLines, pump, calls);
        ADD_FAILURE() << "the save reported success";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_EQ(error.reason(), std::strerror(fault.errorNumber));
        EXPECT_EQ(error.what(), path + ": " + std::strerror(fault.errorNumber));
    }
    EXPECT_TRUE(calls.injected()) << "the save never reached the faulty call";
    EXPECT_EQ(folder.Read("setting.dat"), OldBytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"setting.dat"});
}

INSTANTIATE_TEST_SUITE_P(EachCall, SaveFault,
                         ::testing::Values(Fault{"Open", SaveCall::CreateTemporary, 1, EACCES},
                                           Fault{"KeepMode", SaveCall::SetMode, 1, EPERM},
                                           Fault{"FirstLine", SaveCall::Write, 1, ENOSPC},
                                           Fault{"SecondLine", SaveCall::Write, 2, EFBIG},
                                           Fault{"MiddleLine", SaveCall::Write, 3, EIO},
                                           Fault{"FourthLine", SaveCall::Write, 4, ENOSPC},
                                           Fault{"FifthLine", SaveCall::Write, 5, EINVAL},
                                           Fault{"LastLine", SaveCall::Write, 6, EDQUOT},
                                           Fault{"Flush", SaveCall::Sync, 1, EIO},
                                           Fault{"Close", SaveCall::Close, 1, EIO},
                                           Fault{"Rename", SaveCall::Rename, 1, EXDEV}),
                         [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

TEST_F(Save, ThroughTheSameCallsWithoutAFaultTheNewFileReplacesTheOld) {
    FaultyCalls calls(Fault{"None", SaveCall::Write, 0, 0});
    SaveLines(folder.Path("setting.dat"), newLines, pump, calls);
    EXPECT_FALSE(calls.injected());
    EXPECT_EQ(folder.Read("setting.dat"), "-15\r\n45\r\nmini\r\non\r\noff\r\non\r\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"setting.dat"});
}

TEST_F(Save, AHandlerThatThrowsMidSaveLeavesThePreviousFileWhole) {
    int handled = 0;
    testing::RecordingPump throwing([&handled] {
        if (++handled == 3) throw std::runtime_error("handler failed");
    });
    EXPECT_THROW(SaveLines(folder.Path("setting.dat"), newLines, throwing), std::runtime_error);
    EXPECT_EQ(folder.Read("setting.dat"), OldBytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"setting.dat"});
}

}  // namespace
}  // namespace orvalen
