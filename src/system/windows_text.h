#pragma once

// Windows speaks UTF-16 at every call; the clock keeps UTF-8 inside. The
// Win32 file system and the Win32 platform convert at the boundary with
// these.

#include <string>
#include <string_view>

namespace orvalen {

// Text that is not valid UTF-8 (or UTF-16) is converted with the
// replacement character in place of what cannot be.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// Windows' words for one of its error codes (GetLastError), without the
// closing line end.
std::string WindowsErrorText(unsigned long errorCode);

}  // namespace orvalen
