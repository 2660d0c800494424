// The store's file system on POSIX systems.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "store/store_error.h"
#include "system/system_files.h"

namespace orvalen {
namespace {

// Turns an errno value into a StoreError that names path; it never returns.
[[noreturn]] void Fail(const std::string& path, int errorNumber) { throw StoreError::FromErrno(path, errorNumber); }

// For calls that return 0 on success and set errno on failure. errno is read at once, before
// another call can change it.
void Check(int result, const std::string& path) {
    if (result != 0) Fail(path, errno);
}

// Owns one descriptor. A negative fd makes the constructor throw with the errno left by the failed
// open or mkstemp, so it must be built straight after that call.
class FileDescriptor final {
public:
    FileDescriptor(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
        if (fd_ < 0) Fail(path_, errno);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    // The destructor closes silently, while Close reports errors. Close leaves fd_ at -1, so the
    // destructor never closes twice.
    ~FileDescriptor() {
        if (fd_ >= 0) close(fd_);
    }

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Closed even when close reports an error.
    void Close() { Check(close(std::exchange(fd_, -1)), path_); }

private:
    int fd_;
    std::string path_;
};

class PosixReadable final : public ReadableFile {
public:
    // Non-blocking, so that a pipe put in a matched file's place cannot hang the open.
    explicit PosixReadable(const std::string& path)
        : file_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), path) {
        // A folder or device opened read-only is rejected here. On a regular file the non-blocking
        // flag does not change reads.
        struct stat status {};
        Check(fstat(file_.fd(), &status), path);
        if (!S_ISREG(status.st_mode)) throw StoreError(path, "not a regular file");
    }

    // May return fewer bytes than asked for, and returns 0 at end of file. A read interrupted by a
    // signal is retried, not reported.
    std::size_t Read(std::span<char> buffer) override {
        for (;;) {
            const ssize_t count = read(file_.fd(), buffer.data(), buffer.size());
            if (count >= 0) return static_cast<std::size_t>(count);
            if (errno != EINTR) Fail(file_.path(), errno);
        }
    }

private:
    FileDescriptor file_;
};

class PosixWritable final : public WritableFile {
public:
    PosixWritable(int fd, std::string path) : file_(fd, std::move(path)) {}

    void SetPermissions(unsigned permissions) override {
        Check(fchmod(file_.fd(), static_cast<mode_t>(permissions)), file_.path());
    }
    // Loops until every byte is out, advancing past partial writes. A write of zero bytes is
    // reported as EIO, so the loop cannot spin forever.
    void Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = write(file_.fd(), bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) Fail(file_.path(), written == 0 ? EIO : errno);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    void FlushToDisk() override { Check(fsync(file_.fd()), file_.path()); }
    void Close() override { file_.Close(); }

private:
    FileDescriptor file_;
};

struct FolderCloser final {
    void operator()(DIR* folder) const { closedir(folder); }
};

class PosixFileSystem final : public FileSystem {
public:
    // A missing folder, or a path that is not a folder, gives none, and any other failure throws.
    // The names come in readdir's order, with "." and ".." left out.
    std::optional<std::vector<std::string>> Names(const std::string& folder) override {
        const std::unique_ptr<DIR, FolderCloser> listing(opendir(folder.c_str()));
        if (!listing) {
            if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
            Fail(folder, errno);
        }
        std::vector<std::string> names;
        for (;;) {
            // readdir returns null both at the end and on error, so errno is cleared before each
            // call and checked after the loop to tell the two apart.
            errno = 0;
            const dirent* entry = readdir(listing.get());
            if (entry == nullptr) break;
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        if (errno != 0) Fail(folder, errno);
        return names;
    }

    // stat follows links, so a link reports what it leads to. The mode keeps the setuid, setgid
    // and sticky bits, and the last field says whether the effective user owns the file.
    FileStatus Status(const std::string& path) override {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0) {
            // A dangling or looping link, or a file that went away, is nothing there.
            if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) return {};
            Fail(path, errno);
        }
        const FileKind kind = S_ISREG(status.st_mode)   ? FileKind::Regular
                              : S_ISDIR(status.st_mode) ? FileKind::Folder
                                                        : FileKind::Other;
        return {kind, status.st_mode & 07777u, status.st_uid == geteuid()};
    }

    std::optional<std::string> LinkTarget(const std::string& path) override {
        struct stat status {};
        // lstat does not follow the link. A missing path or a non-link gives none, and the target
        // comes back as stored, possibly relative.
        if (lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) return std::nullopt;
            Fail(path, errno);
        }
        if (!S_ISLNK(status.st_mode)) return std::nullopt;
        std::error_code error;
        std::string target = std::filesystem::read_symlink(path, error).string();
        if (error) Fail(path, error.value());
        return target;
    }

    void SetPermissions(const std::string& path, unsigned permissions) override {
        Check(chmod(path.c_str(), static_cast<mode_t>(permissions)), path);
    }

    std::unique_ptr<ReadableFile> OpenToRead(const std::string& path) override {
        return std::make_unique<PosixReadable>(path);
    }

    // mkstemp fills the trailing six X of the template in place, so the caller learns the chosen
    // name, and it creates the file readable and writable only by its owner. On failure it returns
    // -1, and the FileDescriptor throws naming the template.
    std::unique_ptr<WritableFile> CreateTemporary(std::string& nameTemplate) override {
        const int fd = mkstemp(nameTemplate.data());
        return std::make_unique<PosixWritable>(fd, nameTemplate);
    }

    void Replace(const std::string& from, const std::string& to) override {
        // rename replaces an existing target in one step within a file system; a failure is
        // reported against the destination.
        Check(rename(from.c_str(), to.c_str()), to);
    }

    // Any error is ignored.
    void Remove(const std::string& path) noexcept override { unlink(path.c_str()); }

    void MakeFolder(const std::string& path) override {
        // Made with owner-only permissions, narrowed further by the umask. EEXIST counts as
        // success even when a file stands there; that case fails at the next use of the path.
        if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail(path, errno);
    }
};

}  // namespace

FileSystem& SystemFileSystem() {
    // One instance, built on the first call, serves every caller for the rest of the run.
    static PosixFileSystem files;
    return files;
}

}  // namespace orvalen
