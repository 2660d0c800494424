#pragma once

#include <string>
#include <string_view>

namespace orvalen {

#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
#else
inline constexpr char PathSeparator = '/';
#endif

// folder, one separator, name. Every run of separators in the result shrinks
// to one, so a folder given with or without a closing separator joins alike;
// only the two that start a server's share on Windows stay.
std::string JoinPath(std::string_view folder, std::string_view name);

// The folder part of a path: a path that ends in a separator is returned
// unchanged; otherwise everything before the last separator ("" for a file
// directly in the root, "." for a bare name), so that
// JoinPath(FolderOf(path), name) names a file beside path.
std::string FolderOf(std::string_view path);

// Whether a path names the same file from every working folder: from the
// root ("/etc"), or on Windows from a drive's root ("C:\Users") or a
// server's share ("\\server\share").
bool IsAbsolutePath(std::string_view path);

// How much of an absolute path names where it starts, separator included:
// "/" here, "C:\" or "\\server\share\" on Windows; 0 for a relative path.
std::size_t RootLength(std::string_view path);

// The path as compared with another: Windows' names are the same in either
// case, so there it is in lower case (ASCII letters; others are rare in the
// folders compared).
std::string ComparablePath(std::string_view path);

// Everything after the last separator.
std::string_view NameOf(std::string_view path);

}  // namespace orvalen
