/*
 * Decides where the settings file is read from and written to, and which default files stand
 * behind it, by XDG's folder rules. WhereSettingsLive works from the given facts and the exists
 * check alone. SettingsFileExists builds that check over a FileSystem, and MakeSettingsFolder
 * creates the folder a place names.
 */
#include "store/settings_location.h"

#include <algorithm>

#include "store/file_system.h"
#include "store/line_store.h"
#include "store/paths.h"
#include "store/settings.h"

namespace orvalen {
namespace {

// XDG's, between the folders of XDG_CONFIG_DIRS.
constexpr char FolderListSeparator = ':';

// A text prefix is not enough: root "/opt/app" contains "/opt/app/x" but not "/opt/apps". An empty
// root contains nothing.
bool Within(const std::string& path, const std::string& rootPath) {
    const std::string folder = ComparablePath(path);
    const std::string root = ComparablePath(rootPath);
    if (root.empty() || !folder.starts_with(root)) return false;
    return folder.size() == root.size() || root.back() == PathSeparator || folder[root.size()] == PathSeparator;
}

// XDG ignores a relative value: it would name a different folder from every
// working folder.
std::optional<std::string> UserConfigFolder(const SettingsLocationFacts& facts) {
    if (IsAbsolutePath(facts.configHome)) return facts.configHome;
    // home is tried before accountHome, each only when absolute.
    for (const std::string* home : {&facts.home, &facts.accountHome})
        if (IsAbsolutePath(*home)) return JoinPath(*home, ".config");
    return std::nullopt;
}

// The absolute folders of a list; XDG ignores the others.
std::vector<std::string> AbsoluteFolders(std::string_view list) {
    std::vector<std::string> folders;
    while (!list.empty()) {
        // A piece ends at the next colon or at the list's end. Empty pieces, as in "a::b", are not
        // absolute and are dropped.
        const auto end = std::min(list.find(FolderListSeparator), list.size());
        if (IsAbsolutePath(list.substr(0, end))) folders.emplace_back(list.substr(0, end));
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return folders;
}

// XDG_CONFIG_DIRS, where it names a folder; else the system's own.
std::vector<std::string> AdministratorFolders(const SettingsLocationFacts& facts) {
    std::vector<std::string> folders = AbsoluteFolders(facts.configDirs);
    return folders.empty() ? AbsoluteFolders(facts.systemConfigDirs) : folders;
}

std::string SettingsFileIn(const std::string& configFolder, const SettingsLocationFacts& facts) {
    return JoinPath(JoinPath(configFolder, facts.settingsFolderName), SettingsFileName);
}

}  // namespace

FileExists SettingsFileExists(FileSystem& files) {
    return [&files](const std::string& path) { return CheckFileExists(path, files); };
}

bool InstalledProgram(const SettingsLocationFacts& facts) {
    return facts.installedMark ||
           std::any_of(facts.installFolders.begin(), facts.installFolders.end(),
                       [&](const std::string& root) { return Within(facts.programFolder, root); });
}

SettingsLocation WhereSettingsLive(const SettingsLocationFacts& facts, const FileExists& exists) {
    const std::string besideProgram = JoinPath(facts.programFolder, SettingsFileName);
    const bool installed = InstalledProgram(facts);
    const std::optional<std::string> configFolder = UserConfigFolder(facts);
    // A program that is not installed keeps its settings beside itself when it may write there or
    // no user config folder is found, with no defaults and no folder to make.
    if (!installed && (facts.programFolderWritable || !configFolder)) {
        return {exists(besideProgram) ? std::optional(besideProgram) : std::nullopt, {}, besideProgram, std::nullopt};
    }
    SettingsLocation place;
    if (configFolder) {
        place.folderToMake = JoinPath(*configFolder, facts.settingsFolderName);
        place.writeTo = SettingsFileIn(*configFolder, facts);
        if (exists(place.writeTo)) place.readFrom = place.writeTo;
    }
    // The file beside the program comes before the administrator folders' files, which keep their
    // list order.
    if (!installed) place.defaults.push_back(besideProgram);
    for (const std::string& folder : AdministratorFolders(facts))
        place.defaults.push_back(SettingsFileIn(folder, facts));
    return place;
}

void MakeSettingsFolder(const SettingsLocation& place, FileSystem& files) {
    if (!place.folderToMake) return;
    const std::string& folder = *place.folderToMake;
    // Every missing folder on the way, as XDG asks, each private to the user;
    // from below the root, which is there (a drive, a server's share).
    for (auto end = folder.find(PathSeparator, std::max<std::size_t>(RootLength(folder), 1));;
         end = folder.find(PathSeparator, end + 1)) {
        // For "/home/u/.config/app" this makes "/home", "/home/u", "/home/u/.config", then the
        // whole path. Starting at least one character in keeps every prefix non-empty.
        files.MakeFolder(folder.substr(0, end));
        if (end == std::string::npos) return;
    }
}

}  // namespace orvalen
