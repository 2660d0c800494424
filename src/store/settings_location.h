#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalen {

class FileSystem;

// The file an installer leaves beside the program it installed: with it the
// copy is installed wherever it stands. Setup writes it under this name.
inline constexpr std::string_view InstalledMarkName = "orvalen-installed.txt";

// What the system says about the places the settings could live in.
struct SettingsLocationFacts final {
    std::string programFolder;
    bool programFolderWritable = false;
    // Where the system installs programs: /usr here (and so /usr/local).
    std::vector<std::string> installFolders;
    std::string configHome;   // XDG_CONFIG_HOME (APPDATA on Windows); empty when unset
    std::string home;         // HOME; empty when unset
    std::string accountHome;  // the user's home as the password database has it
    std::string configDirs;   // XDG_CONFIG_DIRS, folders separated by ':'; empty when unset
    // InstalledMarkName stands beside the program.
    bool installedMark = false;
    // The system's ways: the name of the clock's folder in a configuration
    // folder ("orvalen", "Orvalen"), and the administrators' folders where
    // configDirs names none ("/etc/xdg"; none on Windows).
    std::string settingsFolderName;
    std::string systemConfigDirs;
};

// Where the settings are read at the start and written at the exit.
struct SettingsLocation final {
    // The user's own file, read by every rule of the store; none when there
    // is none yet.
    std::optional<std::string> readFrom;
    // Without one, the first of these files that is there: defaults an
    // administrator or the program's folder offers. One that cannot be read
    // is skipped.
    std::vector<std::string> defaults;
    std::string writeTo;                      // empty: the user has no folder to keep it in
    std::optional<std::string> folderToMake;  // made, with its parents, before writing
};

using FileExists = std::function<bool(const std::string& path)>;

// Whether a settings file is at path, as the store reads it.
FileExists SettingsFileExists(FileSystem& files);

// Whether the program stands where the system installs programs, or where
// an installer put it and left its mark.
bool InstalledProgram(const SettingsLocationFacts& facts);

// A copy of the program in a folder the user can write keeps its settings
// beside itself, read and written there and nowhere else, so that a save
// always shows at the next start. An installed program, root's too, never
// writes beside itself, and neither can a copy in a folder the user cannot
// write: the settings live in the user's configuration folder
// (XDG_CONFIG_HOME when absolute, else HOME/.config, else the account's
// home/.config). Without a file there, a copy that is not installed offers
// the file beside itself, and then the administrator's default in the
// XDG configuration folders (/etc/xdg when XDG_CONFIG_DIRS is unset).
SettingsLocation WhereSettingsLive(const SettingsLocationFacts& facts, const FileExists& exists);

// Makes the folder the place wants made, if any, private to the user.
// Throws StoreError naming the folder that could not be made.
void MakeSettingsFolder(const SettingsLocation& place, FileSystem& files);

}  // namespace orvalen
