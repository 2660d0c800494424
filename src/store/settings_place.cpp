#include "store/settings_place.h"

#include <sys/stat.h>

#include <cerrno>

#include "store/line_store.h"
#include "store/paths.h"
#include "store/settings.h"
#include "store/store_error.h"

namespace orvalen {
namespace {

constexpr mode_t PrivateFolderMode = S_IRWXU;

// XDG ignores a relative value: it would name a different folder from every
// working folder.
bool IsAbsolute(std::string_view path) { return !path.empty() && path.front() == PathSeparator; }

std::optional<std::string> UserConfigFolder(const SettingsPlaceFacts& facts) {
    if (IsAbsolute(facts.configHome)) return facts.configHome;
    if (IsAbsolute(facts.home)) return JoinPath(facts.home, ".config");
    return std::nullopt;
}

std::optional<std::string> IfExists(const std::string& path, const FileExists& exists) {
    return exists(path) ? std::optional(path) : std::nullopt;
}

}  // namespace

bool SettingsFileExists(const std::string& path) { return CheckFileExists(path) == FileFound; }

SettingsPlace WhereSettingsLive(const SettingsPlaceFacts& facts, const FileExists& exists) {
    const std::string besideProgram = JoinPath(facts.programFolder, SettingsFileName);
    const std::optional<std::string> configFolder = UserConfigFolder(facts);
    if (facts.programFolderWritable || !configFolder) {
        return {IfExists(besideProgram, exists), besideProgram, std::nullopt};
    }
    const std::string userFolder = JoinPath(*configFolder, UserSettingsFolderName);
    const std::string userFile = JoinPath(userFolder, SettingsFileName);
    std::optional<std::string> readFrom = IfExists(userFile, exists);
    if (!readFrom) readFrom = IfExists(besideProgram, exists);
    return {readFrom, userFile, userFolder};
}

void MakeSettingsFolder(const SettingsPlace& place) {
    if (!place.folderToMake) return;
    const std::string& folder = *place.folderToMake;
    // Every missing folder on the way, as XDG asks, each private to the user.
    for (auto end = folder.find(PathSeparator, 1);; end = folder.find(PathSeparator, end + 1)) {
        const std::string part = folder.substr(0, end);
        if (mkdir(part.c_str(), PrivateFolderMode) != 0 && errno != EEXIST) throw StoreError::FromErrno(part, errno);
        if (end == std::string::npos) return;
    }
}

}  // namespace orvalen
