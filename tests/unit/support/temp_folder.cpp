/*
 * Gives each test a folder of its own under the system's temporary directory, made with a random
 * name when constructed and deleted with everything in it when destroyed. Path turns a test's
 * '/'-separated name into a native path under that root. Write, Read and MakeFolder all reach
 * files through Path, and Names lists the root, so tests never build paths themselves.
 * PermissionsAreIgnored tells tests whether permission bits can be relied on here.
 */
#include "support/temp_folder.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "store/paths.h"

namespace orvalen::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device random;
    // Up to 100 random names are tried. create_directory returns false when the name already
    // exists, so a clash just moves on to the next attempt, while other failures throw from it.
    for (int attempt = 0; attempt < 100 && root_.empty(); ++attempt) {
        const fs::path path = fs::temp_directory_path() / ("orvalen-store-" + std::to_string(random()));
        if (fs::create_directory(path)) root_ = path.string();
    }
    if (root_.empty()) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    // A test may have taken permissions away; give them back so that all of it goes.
    std::error_code ignored;
    // The root comes first, since without read and search rights the iterator could not list
    // anything inside it.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
        // Symlinked folders are skipped because permissions follows links, and only folders inside
        // the root should have their rights changed.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    fs::remove_all(root_, ignored);
}

std::string TempFolder::Path(std::string_view name) const {
    std::string path = JoinPath(root_, name);
    // A '/' from name becomes the system's separator, so on Windows "sub/file" ends as
    // ...\sub\file.
    std::replace(path.begin(), path.end(), '/', PathSeparator);
    return path;
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::ofstream file(Path(name), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's state after the write covers both a failed open and a short write.
    if (!file) throw std::runtime_error("cannot write " + Path(name));
}

void TempFolder::MakeFolder(std::string_view name) const { fs::create_directories(Path(name)); }

std::string TempFolder::Read(std::string_view name) const {
    std::ifstream file(Path(name), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + Path(name));
    // Binary mode and stream-buffer iterators give the bytes back unchanged, newlines and zero
    // bytes included.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TempFolder::Names() const {
    std::vector<std::string> names;
    // Only the root's direct entries are listed. Sorting gives a fixed order, which
    // directory_iterator does not promise.
    for (const auto& entry : fs::directory_iterator(root_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

#ifdef _WIN32
bool PermissionsAreIgnored() { return true; }
#else
// An effective user id of 0 is root, who passes permission checks whatever the bits say.
bool PermissionsAreIgnored() { return geteuid() == 0; }
#endif

}  // namespace orvalen::testing
