/*
 * Forwards every FileSystem call to SystemFileSystem, but counts the calls of one FileCall kind
 * and throws a StoreError, built from the given error number, on the chosen one. Calls made on a
 * temporary file are caught by wrapping the file CreateTemporary returns in Writable. Writable
 * reports each of its calls to the owner's shared counter before forwarding, except Close, which
 * forwards first. injected() tells a test whether the failure actually came.
 */
#pragma once

// The system's file system, except that one call of one kind fails with an
// error number, as a full disk or a vanished device would make it fail.

#include "store/file_system.h"
#include "store/store_error.h"
#include "system/system_files.h"

namespace orvalen::testing {

// Only these kinds can be made to fail; Names, Status, LinkTarget, OpenToRead, Remove, MakeFolder
// and the folder-wide SetPermissions always pass straight through.
enum class FileCall { CreateTemporary, SetPermissions, Write, FlushToDisk, Close, Replace };

class FaultyFiles final : public FileSystem {
public:
    // The call-th call of which fails, counted from 1; 0 for none.
    FaultyFiles(FileCall which, int call, int errorNumber) : which_(which), call_(call), errorNumber_(errorNumber) {}

    // Stays false if the chosen call never came, so a test can tell a path never reached from a
    // failure that was survived.
    bool injected() const { return injected_; }

    std::optional<std::vector<std::string>> Names(const std::string& folder) override { return system_.Names(folder); }
    FileStatus Status(const std::string& path) override { return system_.Status(path); }
    std::optional<std::string> LinkTarget(const std::string& path) override { return system_.LinkTarget(path); }
    void SetPermissions(const std::string& path, unsigned permissions) override {
        system_.SetPermissions(path, permissions);
    }
    std::unique_ptr<ReadableFile> OpenToRead(const std::string& path) override { return system_.OpenToRead(path); }
    std::unique_ptr<WritableFile> CreateTemporary(std::string& nameTemplate) override {
        Maybe(FileCall::CreateTemporary, nameTemplate);
        // Maybe runs before the real create, so an injected failure creates no temporary file.
        // nameTemplate reaches Writable by reference and is copied only after CreateTemporary has
        // run, so the wrapper keeps whatever name that call left in it.
        return std::make_unique<Writable>(*this, system_.CreateTemporary(nameTemplate), nameTemplate);
    }
    void Replace(const std::string& from, const std::string& to) override {
        // The error names the destination, not the temporary file.
        Maybe(FileCall::Replace, to);
        system_.Replace(from, to);
    }
    void Remove(const std::string& path) noexcept override { system_.Remove(path); }
    void MakeFolder(const std::string& path) override { system_.MakeFolder(path); }

private:
    // A failing close still closes, as close does.
    class Writable final : public WritableFile {
    public:
        Writable(FaultyFiles& owner, std::unique_ptr<WritableFile> file, std::string path)
            : owner_(owner), file_(std::move(file)), path_(std::move(path)) {}
        void SetPermissions(unsigned permissions) override {
            owner_.Maybe(FileCall::SetPermissions, path_);
            file_->SetPermissions(permissions);
        }
        void Write(std::string_view bytes) override {
            owner_.Maybe(FileCall::Write, path_);
            file_->Write(bytes);
        }
        void FlushToDisk() override {
            owner_.Maybe(FileCall::FlushToDisk, path_);
            file_->FlushToDisk();
        }
        // The real close runs before the injection, so the file is closed even when its Close is
        // made to fail.
        void Close() override {
            file_->Close();
            owner_.Maybe(FileCall::Close, path_);
        }

    private:
        FaultyFiles& owner_;
        std::unique_ptr<WritableFile> file_;
        std::string path_;
    };

    void Maybe(FileCall which, const std::string& path) {
        // Calls of other kinds return before the counter moves, so only the chosen kind is
        // counted. For example, with Write and call 2, the first Write raises calls_ to 1 and
        // passes, and the second raises it to 2 and throws. Later calls pass call_ and succeed, so
        // at most one failure happens; with call 0 none happens.
        if (which != which_ || ++calls_ != call_) return;
        injected_ = true;
        throw StoreError::FromErrno(path, errorNumber_);
    }

    // The one wrapped file system, shared by this object and every Writable it creates.
    FileSystem& system_ = SystemFileSystem();
    const FileCall which_;
    const int call_;
    const int errorNumber_;
    int calls_ = 0;
    bool injected_ = false;
};

}  // namespace orvalen::testing
