#include "store/paths.h"

namespace orvalen {

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string joined;
    joined.reserve(folder.size() + 1 + name.size());
    const auto append = [&joined](char c) {
        const bool repeatsSeparator = c == PathSeparator && !joined.empty() && joined.back() == PathSeparator;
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

bool IsAbsolutePath(std::string_view path) {
#ifdef _WIN32
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const bool fromDrive = path.size() >= 3 && isLetter(path[0]) && path[1] == ':' && path[2] == PathSeparator;
    return fromDrive || path.starts_with("\\\\");
#else
    return path.starts_with(PathSeparator);
#endif
}

std::string_view NameOf(std::string_view path) {
    const auto lastSeparator = path.rfind(PathSeparator);
    if (lastSeparator == std::string_view::npos) return path;
    return path.substr(lastSeparator + 1);
}

}  // namespace orvalen
