#pragma once

// The file system as the store uses it. Each system's calls live in one
// implementation of this port (POSIX, Win32); the store's rules (line ends,
// the temporary file and the rename, links kept, the mode kept, the
// attribute reset, the wildcard search) stay the same on every system.
// Every failure throws StoreError naming the path and the system's reason.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvalen {

enum class FileKind : std::uint8_t { Missing, Regular, Folder, Other };

struct FileStatus {
    FileKind kind = FileKind::Missing;
    // Permission bits as POSIX counts them; where a system has none, a
    // read-only file is 0444 and any other 0644.
    unsigned permissions = 0;
    bool ownedByUser = false;
};

inline constexpr unsigned OwnerWrite = 0200;
inline constexpr unsigned PrivateFile = 0600;

class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    // The next bytes into buffer; 0 at the end of the file.
    virtual std::size_t Read(std::span<char> buffer) = 0;
};

// Closed by its destructor when Close was not called, without a word: that
// is only reached on a failure already on its way up.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    virtual void SetPermissions(unsigned permissions) = 0;
    // All of the bytes, or a failure.
    virtual void Write(std::string_view bytes) = 0;
    // Onto the disk itself, past every cache.
    virtual void FlushToDisk() = 0;
    virtual void Close() = 0;
};

class FileSystem {
public:
    // The names of a folder's entries in no order, leaving out "." and ".."
    // and those the system marks hidden by an attribute (Windows); none
    // when there is no such folder.
    virtual std::optional<std::vector<std::string>> Names(const std::string& folder) = 0;
    // What stands at path, links followed: Missing where nothing does, or a
    // link leads nowhere.
    virtual FileStatus Status(const std::string& path) = 0;
    // Where the symbolic link at path points, as the link says; none where
    // path is no link.
    virtual std::optional<std::string> LinkTarget(const std::string& path) = 0;
    virtual void SetPermissions(const std::string& path, unsigned permissions) = 0;
    // A regular file; anything else is a failure, and a pipe does not hang.
    virtual std::unique_ptr<ReadableFile> OpenToRead(const std::string& path) = 0;
    // A new file, private to the user, named from nameTemplate: its last six
    // characters, "XXXXXX", are replaced with a name of its own.
    virtual std::unique_ptr<WritableFile> CreateTemporary(std::string& nameTemplate) = 0;
    // Renames from over to, in one step, where to may exist already.
    virtual void Replace(const std::string& from, const std::string& to) = 0;
    virtual void Remove(const std::string& path) noexcept = 0;
    // Private to the user; one that exists already is no failure.
    virtual void MakeFolder(const std::string& path) = 0;

protected:
    ~FileSystem() = default;
};

}  // namespace orvalen
