// The store's file system on Windows: wide-character paths, so that any
// folder name works, and Windows' own replace, which, unlike the C
// runtime's rename, replaces a file that is there already.

#include <windows.h>

#include <random>
#include <utility>

#include "store/store_error.h"
#include "system/system_files.h"
#include "system/windows_text.h"

namespace orvalen {
namespace {

// Windows has no permission bits; a read-only attribute reads as no write
// permission for anyone.
constexpr unsigned ReadOnlyPermissions = 0444;
constexpr unsigned WritablePermissions = 0644;
constexpr int TemporaryNameTries = 100;
constexpr std::string_view TemporaryNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
// Another program (a sync client, a virus scanner, an editor) may hold a
// file for a moment; the clock waits about a second for it, and then says
// what holds it.
constexpr int HeldTries = 20;
constexpr DWORD HeldRetryMs = 50;

bool HeldByAnother(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

[[noreturn]] void Fail(const std::string& path, DWORD error = GetLastError()) {
    if (HeldByAnother(error)) throw StoreError(path, "another program has it open (" + WindowsErrorText(error) + ")");
    throw StoreError(path, WindowsErrorText(error));
}

// Runs attempt, which answers whether it succeeded, again while it fails
// with an error that says another program holds the file: when that is
// true of the error of a replace, a scanner may hold the new file too.
template <typename Attempt>
bool WhileHeld(Attempt attempt, bool (*held)(DWORD) = HeldByAnother) {
    for (int tries = 1;; ++tries) {
        if (attempt()) return true;
        const DWORD error = GetLastError();
        if (tries == HeldTries || !held(error)) {
            SetLastError(error);
            return false;
        }
        Sleep(HeldRetryMs);
    }
}

bool HeldOrDenied(DWORD error) { return HeldByAnother(error) || error == ERROR_ACCESS_DENIED; }

HANDLE OpenToReadShared(const std::wstring& path) {
    HANDLE handle = INVALID_HANDLE_VALUE;
    WhileHeld([&] {
        handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        return handle != INVALID_HANDLE_VALUE;
    });
    return handle;
}

bool NothingThere(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
           error == ERROR_DIRECTORY || error == ERROR_BAD_NETPATH || error == ERROR_BAD_NET_NAME;
}

class Handle final {
public:
    Handle(HANDLE handle, std::string path) : handle_(handle), path_(std::move(path)) {
        if (handle_ == INVALID_HANDLE_VALUE) Fail(path_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }

    HANDLE get() const { return handle_; }
    const std::string& path() const { return path_; }

    void Close() {
        if (!CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE))) Fail(path_);
    }

private:
    HANDLE handle_;
    std::string path_;
};

DWORD Chunk(std::size_t size) { return static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30)); }

class Win32Readable final : public ReadableFile {
public:
    explicit Win32Readable(const std::string& path) : file_(OpenToReadShared(Widen(path)), path) {
        if (GetFileType(file_.get()) != FILE_TYPE_DISK) throw StoreError(path, "not a regular file");
    }

    std::size_t Read(std::span<char> buffer) override {
        DWORD count = 0;
        if (!ReadFile(file_.get(), buffer.data(), Chunk(buffer.size()), &count, nullptr)) Fail(file_.path());
        return count;
    }

private:
    Handle file_;
};

class Win32Writable final : public WritableFile {
public:
    Win32Writable(HANDLE handle, std::string path) : file_(handle, std::move(path)) {}

    // The temporary file stays hidden until it replaces the target.
    void SetPermissions(unsigned permissions) override {
        FILE_BASIC_INFO info{};
        info.FileAttributes = FILE_ATTRIBUTE_HIDDEN | ((permissions & OwnerWrite) != 0 ? 0 : FILE_ATTRIBUTE_READONLY);
        if (!SetFileInformationByHandle(file_.get(), FileBasicInfo, &info, sizeof info)) Fail(file_.path());
    }
    void Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            DWORD written = 0;
            if (!WriteFile(file_.get(), bytes.data(), Chunk(bytes.size()), &written, nullptr)) Fail(file_.path());
            if (written == 0) Fail(file_.path(), ERROR_WRITE_FAULT);
            bytes.remove_prefix(written);
        }
    }
    void FlushToDisk() override {
        if (!FlushFileBuffers(file_.get())) Fail(file_.path());
    }
    void Close() override { file_.Close(); }

private:
    Handle file_;
};

class Win32FileSystem final : public FileSystem {
public:
    std::optional<std::vector<std::string>> Names(const std::string& folder) override {
        const std::wstring pattern = Widen(folder) + (folder.ends_with('\\') ? L"*" : L"\\*");
        WIN32_FIND_DATAW entry{};
        const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                               FIND_FIRST_EX_LARGE_FETCH);
        std::vector<std::string> names;
        if (search == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            // An empty drive's root has not even "." and "..".
            if (error == ERROR_FILE_NOT_FOUND) return names;
            if (NothingThere(error)) return std::nullopt;
            Fail(folder, error);
        }
        const std::unique_ptr<void, decltype(&FindClose)> closer(search, &FindClose);
        do {
            const std::wstring_view name = entry.cFileName;
            const bool hidden = (entry.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
            if (!hidden && name != L"." && name != L"..") names.push_back(Narrow(name));
        } while (FindNextFileW(search, &entry));
        if (const DWORD error = GetLastError(); error != ERROR_NO_MORE_FILES) Fail(folder, error);
        return names;
    }

    FileStatus Status(const std::string& path) override {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        DWORD attributes = INVALID_FILE_ATTRIBUTES;
        if (GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data)) {
            attributes = data.dwFileAttributes;
            // A link: what it leads to.
            if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) attributes = LinkedAttributes(path);
        } else if (const DWORD error = GetLastError(); !NothingThere(error)) {
            Fail(path, error);
        }
        if (attributes == INVALID_FILE_ATTRIBUTES) return {};
        const FileKind kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::Folder
                              : (attributes & FILE_ATTRIBUTE_DEVICE) != 0  ? FileKind::Other
                                                                           : FileKind::Regular;
        const unsigned permissions = (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? ReadOnlyPermissions
                                                                                 : WritablePermissions;
        // The attribute reset is Windows' own rule for any file the user
        // may change; where they may not, it fails and says so.
        return {kind, permissions, true};
    }

    // Links need a privilege to make on Windows and the clock's own files
    // are never links: a save replaces the file it names.
    std::optional<std::string> LinkTarget(const std::string&) override { return std::nullopt; }

    void SetPermissions(const std::string& path, unsigned permissions) override {
        const std::wstring wide = Widen(path);
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) Fail(path);
        DWORD wanted = (permissions & OwnerWrite) != 0 ? attributes & ~FILE_ATTRIBUTE_READONLY
                                                       : attributes | FILE_ATTRIBUTE_READONLY;
        if (wanted == 0) wanted = FILE_ATTRIBUTE_NORMAL;
        if (!SetFileAttributesW(wide.c_str(), wanted)) Fail(path);
    }

    std::unique_ptr<ReadableFile> OpenToRead(const std::string& path) override {
        return std::make_unique<Win32Readable>(path);
    }

    std::unique_ptr<WritableFile> CreateTemporary(std::string& nameTemplate) override {
        const std::size_t stem = nameTemplate.size() - 6;
        std::uniform_int_distribution<std::size_t> letter(0, TemporaryNameLetters.size() - 1);
        for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
            for (std::size_t i = stem; i < nameTemplate.size(); ++i)
                nameTemplate[i] = TemporaryNameLetters[letter(random_)];
            const HANDLE handle = CreateFileW(Widen(nameTemplate).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                              FILE_ATTRIBUTE_HIDDEN, nullptr);
            if (handle != INVALID_HANDLE_VALUE) return std::make_unique<Win32Writable>(handle, nameTemplate);
            if (GetLastError() != ERROR_FILE_EXISTS) Fail(nameTemplate);
        }
        Fail(nameTemplate, ERROR_FILE_EXISTS);
    }

    // Shown before it replaces the target, so that the settings file is
    // never hidden from the next start's search. A scanner that opens the
    // new file, or a program that has the old one open, makes Windows deny
    // the replace for a moment.
    void Replace(const std::string& from, const std::string& to) override {
        const std::wstring source = Widen(from);
        const DWORD attributes = GetFileAttributesW(source.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) Fail(to);
        const DWORD shown = attributes & ~FILE_ATTRIBUTE_HIDDEN;
        if (!SetFileAttributesW(source.c_str(), shown == 0 ? FILE_ATTRIBUTE_NORMAL : shown)) Fail(to);
        const std::wstring target = Widen(to);
        const auto replace = [&] {
            return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        };
        if (!WhileHeld(replace, HeldOrDenied)) Fail(to);
    }

    void Remove(const std::string& path) noexcept override { DeleteFileW(Widen(path).c_str()); }

    // Private to the user as every folder in the user's profile is: it takes
    // the profile's permissions. Whatever stands there already is no
    // failure, as with POSIX's mkdir: what cannot hold a folder fails below.
    void MakeFolder(const std::string& path) override {
        if (!CreateDirectoryW(Widen(path).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) Fail(path);
    }

private:
    static DWORD LinkedAttributes(const std::string& path) {
        const HANDLE handle = CreateFileW(Widen(path).c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (NothingThere(GetLastError())) return INVALID_FILE_ATTRIBUTES;
            Fail(path);
        }
        const Handle linked(handle, path);
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(linked.get(), &info)) Fail(path);
        return info.dwFileAttributes;
    }

    std::mt19937 random_{std::random_device{}()};
};

}  // namespace

FileSystem& SystemFileSystem() {
    static Win32FileSystem files;
    return files;
}

}  // namespace orvalen
