#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "store/paths.h"

namespace orvalen::testing {

// A path of a test's table, written with '/', in this system's form: on
// Windows "/opt/clock" is "C:\opt\clock" and "dir/name" is "dir\name".
inline std::string NativePath(std::string_view path) {
    std::string native(path);
    std::replace(native.begin(), native.end(), '/', PathSeparator);
#ifdef _WIN32
    if (path.starts_with('/')) native.insert(0, "C:");
#endif
    return native;
}

}  // namespace orvalen::testing
