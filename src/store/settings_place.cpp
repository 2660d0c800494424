#include "store/settings_place.h"

#include "store/file_system.h"
#include "store/line_store.h"
#include "store/paths.h"
#include "store/settings.h"

namespace orvalen {
namespace {

// XDG ignores a relative value: it would name a different folder from every
// working folder.
std::optional<std::string> UserConfigFolder(const SettingsPlaceFacts& facts) {
    if (IsAbsolutePath(facts.configHome)) return facts.configHome;
    if (IsAbsolutePath(facts.home)) return JoinPath(facts.home, ".config");
    return std::nullopt;
}

std::optional<std::string> IfExists(const std::string& path, const FileExists& exists) {
    return exists(path) ? std::optional(path) : std::nullopt;
}

}  // namespace

FileExists SettingsFileExists(FileSystem& files) {
    return [&files](const std::string& path) { return CheckFileExists(path, files) == FileFound; };
}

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

void MakeSettingsFolder(const SettingsPlace& place, FileSystem& files) {
    if (!place.folderToMake) return;
    const std::string& folder = *place.folderToMake;
    // Every missing folder on the way, as XDG asks, each private to the user.
    for (auto end = folder.find(PathSeparator, 1);; end = folder.find(PathSeparator, end + 1)) {
        files.MakeFolder(folder.substr(0, end));
        if (end == std::string::npos) return;
    }
}

}  // namespace orvalen
