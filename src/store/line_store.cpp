#include "store/line_store.h"

#include <array>
#include <vector>

#include "common/event_pump.h"
#include "store/file_search.h"
#include "store/file_system.h"
#include "store/save_file.h"
#include "store/store_error.h"

namespace orvalen {
namespace {

constexpr std::size_t ReadChunkSize = 64 * 1024;

// Makes a read-only file writable, as resetting its attributes to normal does.
// Another user's file, such as a default an administrator put beside the
// program, is not the user's to change and is read as it is.
void GiveOwnerWrite(const std::string& file, FileSystem& files) {
    const FileStatus status = files.Status(file);
    if ((status.permissions & OwnerWrite) != 0 || !status.ownedByUser) return;
    files.SetPermissions(file, status.permissions | OwnerWrite);
}

// Cuts bytes into lines at CR LF, a lone CR or a lone LF, across the chunks
// of one file.
class LineSplitter final {
public:
    LineSplitter(Lines& lines, EventPump& pump) : lines_(lines), pump_(pump) {}

    void Feed(std::string_view bytes) {
        if (bytes.empty()) return;
        if (afterCr_ && bytes.front() == '\n') bytes.remove_prefix(1);
        afterCr_ = false;
        while (!bytes.empty()) {
            const auto lineEnd = bytes.find_first_of("\r\n");
            if (lineEnd == std::string_view::npos) {
                line_.append(bytes);
                return;
            }
            line_.append(bytes.substr(0, lineEnd));
            EndLine();
            std::size_t next = lineEnd + 1;
            if (bytes[lineEnd] == '\r') {
                if (next == bytes.size()) afterCr_ = true;
                else if (bytes[next] == '\n') ++next;
            }
            bytes.remove_prefix(next);
        }
    }

    // A last line without a line end still counts.
    void EndFile() {
        if (!line_.empty()) EndLine();
        afterCr_ = false;
    }

private:
    void EndLine() {
        pump_.DoEvents();
        lines_.push_back(std::move(line_));
        line_.clear();
    }

    Lines& lines_;
    EventPump& pump_;
    std::string line_;
    bool afterCr_ = false;
};

Lines ReadAll(const std::vector<std::string>& paths, StoreAccess store) {
    Lines lines;
    LineSplitter splitter(lines, store.pump);
    std::array<char, ReadChunkSize> buffer;
    std::size_t bytesRead = 0;
    for (const std::string& path : paths) {
        const std::unique_ptr<ReadableFile> file = store.files.OpenToRead(path);
        for (std::size_t count = file->Read(buffer); count > 0; count = file->Read(buffer)) {
            bytesRead += count;
            if (bytesRead > MaxReadBytes) throw StoreError(path, "file too large");
            splitter.Feed({buffer.data(), count});
            if (lines.size() > MaxReadLines) throw StoreError(path, "file too large");
        }
        splitter.EndFile();
    }
    if (lines.empty()) ClearLines(lines);
    return lines;
}

}  // namespace

void ReadWriteLines(const std::string& path, Lines& lines, StoreMode mode, StoreAccess store) {
    const std::vector<std::string> matches = MatchingFiles(path, store.files);
    if (!matches.empty()) GiveOwnerWrite(matches.front(), store.files);

    switch (mode) {
        case StoreMode::Read: lines = ReadAll(matches, store); break;
        case StoreMode::Write:
            PackLines(lines, store.pump);
            SaveLines(path, lines, store.files, store.pump);
            break;
    }
}

Lines ReadLinesOnly(const std::string& path, StoreAccess store) {
    return ReadAll(MatchingFiles(path, store.files), store);
}

bool CheckFileExists(const std::string& path, FileSystem& files) { return !MatchingFiles(path, files).empty(); }

}  // namespace orvalen
