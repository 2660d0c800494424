#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvalen {

// The folder of the user's configuration folder that holds the settings.
inline constexpr std::string_view UserSettingsFolderName = "orvalen";

// What the system says about the places the settings could live in.
struct SettingsPlaceFacts final {
    std::string programFolder;
    bool programFolderWritable = false;
    std::string configHome;  // XDG_CONFIG_HOME, empty when unset
    std::string home;        // HOME, empty when unset
};

// Where the settings are read at the start and written at the exit.
struct SettingsPlace final {
    std::optional<std::string> readFrom;  // none: the defaults
    std::string writeTo;
    std::optional<std::string> folderToMake;  // made, with its parents, before writing
};

using FileExists = std::function<bool(const std::string& path)>;

class FileSystem;

// Whether a settings file is at path, as the store reads it.
FileExists SettingsFileExists(FileSystem& files);

// Beside the program when its folder is writable: read and written there,
// and no other file is read, so that a save always shows at the next start.
// Otherwise written to the user's configuration folder (XDG_CONFIG_HOME when
// absolute, else HOME/.config), read from there when the file exists, else
// from beside the program when a file is there (a default an administrator
// put there), else the defaults. Without an absolute XDG_CONFIG_HOME or HOME
// the user has no such folder, and the program's folder is the only place.
SettingsPlace WhereSettingsLive(const SettingsPlaceFacts& facts, const FileExists& exists);

// Makes the folder the place wants made, if any, private to the user.
// Throws StoreError naming the folder that could not be made.
void MakeSettingsFolder(const SettingsPlace& place, FileSystem& files);

}  // namespace orvalen
