/*
 * Decides where the clock's settings file is read and written, and makes the folder that holds it.
 * InstalledProgram treats a copy as installed when it has its mark or when its folder lies Within
 * one of the install folders. WhereSettingsLive combines that with whether the program folder is
 * writable and with the user's configuration folder to fill a SettingsPlace, checking for files
 * only through the FileExists it is given. MakeSettingsFolder then creates the folderToMake it
 * chose, and it must do so before anything is written to writeTo.
 */
#include "store/settings_place.h"

#include <algorithm>

#include "store/file_system.h"
#include "store/line_store.h"
#include "store/paths.h"
#include "store/settings.h"

namespace orvalen {
namespace {

constexpr std::string_view SystemConfigFolder = "/etc/xdg";
constexpr char FolderListSeparator = ':';

// True when path is rootPath itself or lies below it, matched only at folder boundaries. Root
// "/usr" holds "/usr" and "/usr/local/bin", because the character after the root is a separator,
// but it does not hold "/usrx". A root ending in a separator, such as "/", holds every path that
// starts with it. An empty root holds nothing.
bool Within(const std::string& path, const std::string& rootPath) {
    const std::string folder = ComparablePath(path);
    const std::string root = ComparablePath(rootPath);
    if (root.empty() || !folder.starts_with(root)) return false;
    return folder.size() == root.size() || root.back() == PathSeparator || folder[root.size()] == PathSeparator;
}

// XDG ignores a relative value: it would name a different folder from every
// working folder.
std::optional<std::string> UserConfigFolder(const SettingsPlaceFacts& facts) {
    // The first absolute candidate wins, in this order: XDG_CONFIG_HOME as it stands, then
    // HOME/.config, then the account's home/.config. The result is none when all three are empty
    // or relative.
    if (IsAbsolutePath(facts.configHome)) return facts.configHome;
    for (const std::string* home : {&facts.home, &facts.accountHome})
        if (IsAbsolutePath(*home)) return JoinPath(*home, ".config");
    return std::nullopt;
}

std::vector<std::string> AdministratorFolders(std::string_view configDirs) {
    std::vector<std::string> folders;
    while (!configDirs.empty()) {
        // find gives npos for the last entry, so end is clamped to the length. The removed prefix
        // includes the separator, and that is clamped too, so the last entry empties the view and
        // ends the loop. Empty and relative entries are dropped: "/a::etc:/b" gives "/a" and "/b".
        const auto end = std::min(configDirs.find(FolderListSeparator), configDirs.size());
        if (IsAbsolutePath(configDirs.substr(0, end))) folders.emplace_back(configDirs.substr(0, end));
        configDirs.remove_prefix(std::min(end + 1, configDirs.size()));
    }
    // The system folder is used only when no entry survived, and only where the platform counts it
    // as absolute.
    if (folders.empty() && IsAbsolutePath(SystemConfigFolder)) folders.emplace_back(SystemConfigFolder);
    return folders;
}

std::string SettingsFileIn(const std::string& configFolder) {
    return JoinPath(JoinPath(configFolder, UserSettingsFolderName), SettingsFileName);
}

}  // namespace

// The returned function holds files by reference, so the FileSystem must outlive every copy of it.
FileExists SettingsFileExists(FileSystem& files) {
    return [&files](const std::string& path) { return CheckFileExists(path, files) == FileFound; };
}

bool InstalledProgram(const SettingsPlaceFacts& facts) {
    return facts.installedMark ||
           std::any_of(facts.installFolders.begin(), facts.installFolders.end(),
                       [&](const std::string& root) { return Within(facts.programFolder, root); });
}

SettingsPlace WhereSettingsLive(const SettingsPlaceFacts& facts, const FileExists& exists) {
    const std::string besideProgram = JoinPath(facts.programFolder, SettingsFileName);
    const bool installed = InstalledProgram(facts);
    const std::optional<std::string> configFolder = UserConfigFolder(facts);
    // A copy that is not installed keeps everything beside itself when it can write its folder, or
    // when the user has no configuration folder at all. It reads that file only if it is there,
    // and it gets no defaults.
    if (!installed && (facts.programFolderWritable || !configFolder)) {
        return {exists(besideProgram) ? std::optional(besideProgram) : std::nullopt, {}, besideProgram, std::nullopt};
    }
    SettingsPlace place;
    // Without a configuration folder, as for an installed program with no absolute home, writeTo
    // stays empty and nothing is read from or made for the user.
    if (configFolder) {
        place.folderToMake = JoinPath(*configFolder, UserSettingsFolderName);
        place.writeTo = SettingsFileIn(*configFolder);
        if (exists(place.writeTo)) place.readFrom = place.writeTo;
    }
    // Defaults are tried in this order: the file beside a program that is not installed, then each
    // administrator folder in list order.
    if (!installed) place.defaults.push_back(besideProgram);
    for (const std::string& folder : AdministratorFolders(facts.configDirs))
        place.defaults.push_back(SettingsFileIn(folder));
    return place;
}

void MakeSettingsFolder(const SettingsPlace& place, FileSystem& files) {
    if (!place.folderToMake) return;
    const std::string& folder = *place.folderToMake;
    // Every missing folder on the way, as XDG asks, each private to the user;
    // from below the root, which is there (a drive, a server's share).
    for (auto end = folder.find(PathSeparator, std::max<std::size_t>(RootLength(folder), 1));;
         end = folder.find(PathSeparator, end + 1)) {
        // Each prefix that ends just before a separator is made in turn, then the whole path once
        // find gives npos. For example, "/home/u/.config/orvalen" makes "/home", "/home/u",
        // "/home/u/.config" and then itself. The search starts past the root and never at index 0,
        // so the root itself is not made.
        files.MakeFolder(folder.substr(0, end));
        if (end == std::string::npos) return;
    }
}

}  // namespace orvalen
