/*
 * Path text for the store: joining, splitting into folder and name, finding the root, and a form
 * for comparing. Each works on the text alone, and RootLength feeds both JoinPath and
 * IsAbsolutePath.
 */
#include "store/paths.h"

namespace orvalen {

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string joined;
    joined.reserve(folder.size() + 1 + name.size());
    // A server's share starts with two separators on Windows, which stay.
    const std::size_t keep = RootLength(folder) > 2 && folder.starts_with("\\\\") ? 2 : 1;
    // For folder "\\srv\sh", RootLength is 7, so keep is 2 and both leading separators stay. On
    // POSIX, RootLength is at most 1, so keep is always 1.
    const auto append = [&joined, keep](char c) {
        // A separator goes once keep characters stand and the last is one: "/a/" with "b" gives
        // "/a/b", and "" with "" gives "/".
        const bool repeatsSeparator = c == PathSeparator && joined.size() >= keep && joined.back() == PathSeparator;
        if (!repeatsSeparator) joined.push_back(c);
    };
    for (const char c : folder) append(c);
    append(PathSeparator);
    for (const char c : name) append(c);
    return joined;
}

std::string FolderOf(std::string_view path) {
    if (!path.empty() && path.back() == PathSeparator) return std::string(path);
    const auto lastSeparator = path.rfind(PathSeparator);
    if (lastSeparator == std::string_view::npos) return ".";
    return std::string(path.substr(0, lastSeparator));
}

bool IsAbsolutePath(std::string_view path) { return RootLength(path) > 0; }

std::size_t RootLength(std::string_view path) {
#ifdef _WIN32
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (path.size() >= 3 && isLetter(path[0]) && path[1] == ':' && path[2] == PathSeparator) return 3;
    if (!path.starts_with("\\\\")) return 0;
    // Past the server's name and the share's.
    std::size_t end = 1;
    // For "\\srv\sh\f" the two finds stop at 5 and 8, giving 9; with no separator after the server
    // or share, the whole path is the root.
    for (int part = 0; part < 2 && end != std::string_view::npos; ++part) end = path.find(PathSeparator, end + 1);
    return end == std::string_view::npos ? path.size() : end + 1;
#else
    return path.starts_with(PathSeparator) ? 1 : 0;
#endif
}

std::string ComparablePath(std::string_view path) {
    std::string comparable(path);
#ifdef _WIN32
    for (char& c : comparable)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
#endif
    return comparable;
}

std::string_view NameOf(std::string_view path) {
    const auto lastSeparator = path.rfind(PathSeparator);
    if (lastSeparator == std::string_view::npos) return path;
    return path.substr(lastSeparator + 1);
}

}  // namespace orvalen
