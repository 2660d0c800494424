#include "platform_win32/arguments.h"

#include "platform_win32/windows_api.h"
#include <shellapi.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/words.h"
#include "shell/command_line.h"
#include "shell/standard_ends.h"
#include "system/windows_text.h"

namespace orvalen {
namespace {

// Those after the program's name, split as Windows splits a command line.
std::vector<std::string> Arguments() {
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) arguments.push_back(Narrow(wide.get()[i]));
    return arguments;
}

// A file or pipe gets the line ends Windows' programs write.
std::string WithCrLf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// False where there is no such handle or it cannot be written: a program
// of the window subsystem started from a console has none of its own.
bool WriteTo(HANDLE handle, std::string_view text) {
    if (!handle || handle == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    if (DWORD mode = 0; GetConsoleMode(handle, &mode)) {
        const std::wstring wide = Widen(text);
        return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) &&
               written == wide.size();
    }
    const std::string bytes = WithCrLf(text);
    return WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

bool WriteToParentsConsole(std::string_view text) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    const bool written = WriteTo(console, text);
    if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
    FreeConsole();
    return written;
}

// line: as a terminal shows it; boxed: as a message box does.
void Tell(DWORD standard, std::string_view line, std::string_view boxed, UINT icon) {
    if (WriteTo(GetStdHandle(standard), line) || WriteToParentsConsole(line)) return;
    MessageBoxW(nullptr, Widen(boxed).c_str(), Widen(ProgramTitle).c_str(), MB_OK | icon);
}

}  // namespace

std::optional<int> AnswerArguments() {
    const std::vector<std::string> arguments = Arguments();
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const CommandLineAnswer answer = AnswerCommandLine(views);
    switch (answer.kind) {
        case CommandLineAnswer::StartClock: return std::nullopt;
        case CommandLineAnswer::PrintAndEnd:
            Tell(STD_OUTPUT_HANDLE, answer.text, answer.text, MB_ICONINFORMATION);
            break;
        case CommandLineAnswer::Refuse:
            Tell(STD_ERROR_HANDLE, StandardErrorLine(answer.text), answer.text, MB_ICONERROR);
            break;
    }
    return answer.status;
}

}  // namespace orvalen
