#include "store/save_file.h"

#include <string_view>
#include <system_error>

#include "common/event_pump.h"
#include "store/file_system.h"
#include "store/paths.h"
#include "store/store_error.h"

namespace orvalen {
namespace {

// Linux gives up on longer chains as well.
constexpr int MaxLinksFollowed = 40;
constexpr std::string_view LineEnd = "\r\n";

// The file a chain of symbolic links ends in, which need not exist yet.
std::string FinalTarget(const std::string& path, FileSystem& files) {
    std::string target = path;
    for (int links = 0; links <= MaxLinksFollowed; ++links) {
        const std::optional<std::string> link = files.LinkTarget(target);
        if (!link) return target;
        target = IsAbsolutePath(*link) ? *link : JoinPath(FolderOf(target), *link);
    }
    throw StoreError::FromErrno(path, static_cast<int>(std::errc::too_many_symbolic_link_levels));
}

unsigned ReplacementPermissions(const std::string& target, FileSystem& files) {
    const FileStatus status = files.Status(target);
    return status.kind == FileKind::Regular ? (status.permissions & 0777u) | OwnerWrite : PrivateFile;
}

std::string HiddenName(std::string_view name) {
    std::string hidden(".");
    hidden.append(name).append(".XXXXXX");
    return hidden;
}

// Owns the temporary file until it has been renamed over the target: on any
// way out before that, it is closed and removed.
class TemporaryFile final {
public:
    TemporaryFile(FileSystem& files, const std::string& target)
        : files_(files),
          // Hidden, so that no file search ever matches a leftover one.
          name_(JoinPath(FolderOf(target), HiddenName(NameOf(target)))), file_(files_.CreateTemporary(name_)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() {
        file_.reset();
        if (!renamed_) files_.Remove(name_);
    }

    WritableFile& file() { return *file_; }

    void RenameOver(const std::string& target) {
        files_.Replace(name_, target);
        renamed_ = true;
    }

private:
    FileSystem& files_;
    std::string name_;
    std::unique_ptr<WritableFile> file_;
    bool renamed_ = false;
};

void Save(const std::string& path, const Lines& lines, FileSystem& files, EventPump& pump) {
    const std::string target = FinalTarget(path, files);
    const unsigned permissions = ReplacementPermissions(target, files);

    TemporaryFile temporary(files, target);
    temporary.file().SetPermissions(permissions);
    for (const std::string& entry : lines) {
        pump.DoEvents();
        temporary.file().Write(entry + std::string(LineEnd));
    }
    temporary.file().FlushToDisk();
    temporary.file().Close();
    temporary.RenameOver(target);
}

}  // namespace

void SaveLines(const std::string& path, const Lines& lines, FileSystem& files, EventPump& pump) {
    try {
        Save(path, lines, files, pump);
    } catch (const StoreError& error) {
        // Whichever file failed on the way, the user asked to save this one.
        throw StoreError(path, error.reason());
    }
}

}  // namespace orvalen
