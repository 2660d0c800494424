#include "store/file_search.h"

#include <algorithm>

#include "store/file_system.h"
#include "store/paths.h"

namespace orvalen {

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    // Greedy, going back only to the last star: linear in practice, and
    // never worse than the product of the lengths.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            starName = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> MatchingFiles(const std::string& path, FileSystem& files) {
    const std::string folder = FolderOf(path);
    std::string_view pattern = NameOf(path);
    if (pattern.empty()) pattern = "*";
    // With a closing separator the empty folder part of "/name" still names the root.
    std::vector<std::string> names = files.Names(JoinPath(folder, "")).value_or(std::vector<std::string>{});
    std::erase_if(names, [&](const std::string& name) { return name.front() == '.' || !WildcardMatch(pattern, name); });
    std::sort(names.begin(), names.end());

    std::vector<std::string> matches;
    for (const std::string& name : names) {
        std::string file = JoinPath(folder, name);
        if (files.Status(file).kind == FileKind::Regular) matches.push_back(std::move(file));
    }
    return matches;
}

}  // namespace orvalen
