#pragma once

#include <string>

#ifdef _WIN32
#include "system/windows_text.h"
#else
#include <cstring>
#endif

namespace orvalen::testing {

// The system's words for a failure a test provokes: strerror's for the
// error number on POSIX, Windows' own for its error code there.
inline std::string SystemReason([[maybe_unused]] int posixError, [[maybe_unused]] unsigned long windowsError) {
#ifdef _WIN32
    return WindowsErrorText(windowsError);
#else
    return std::strerror(posixError);
#endif
}

// Windows' error codes the tests provoke.
inline constexpr unsigned long WindowsPathNotFound = 3;
inline constexpr unsigned long WindowsAccessDenied = 5;

}  // namespace orvalen::testing
