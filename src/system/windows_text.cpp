/*
 * Converts text between UTF-8 and UTF-16 with the Win32 code page calls, and turns a Windows error
 * code into UTF-8 words. Widen and Narrow each make two passes: a sizing call with no buffer, then
 * a call that fills a string of exactly that size. Both check their size through Length first.
 * WindowsErrorText reuses Narrow for the system's message.
 */
#include "system/windows_text.h"

#include <windows.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace orvalen {
namespace {

// The Win32 conversion calls count in int, so a larger size is refused with std::length_error
// rather than cast to a wrong count.
int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw std::length_error("text too long");
    return static_cast<int>(size);
}

}  // namespace

std::wstring Widen(std::string_view text) {
    // Returning early means the calls below never get a length of zero.
    if (text.empty()) return {};
    const int size = Length(text.size());
    // With an explicit length rather than -1, the count has no terminating null, so the string
    // holds just the converted text.
    const int count = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), count);
    return wide;
}

std::string Narrow(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = Length(text.size());
    const int count = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(count), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), count, nullptr, nullptr);
    return narrow;
}

std::string WindowsErrorText(unsigned long errorCode) {
    wchar_t* buffer = nullptr;
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the call allocate and store the buffer's address
    // through the pointer given, hence the cast of &buffer.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, errorCode, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // LocalFree runs on every return, including when Narrow throws.
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owned(buffer, &LocalFree);
    std::wstring_view words(buffer, length);
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' '))
        words.remove_suffix(1);
    // A failed lookup returns length 0, so code 12345 reads "error 12345".
    if (words.empty()) return "error " + std::to_string(errorCode);
    return Narrow(words);
}

}  // namespace orvalen
