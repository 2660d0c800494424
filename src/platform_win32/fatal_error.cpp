/*
 * Reports a fatal error through ReportErrorAndEnd, whose words are shown here in an error message
 * box under the program's title.
 */
#include "platform_win32/fatal_error.h"

#include "platform_win32/windows_api.h"

#include "common/words.h"
#include "shell/standard_ends.h"
#include "system/windows_text.h"

namespace orvalen {

void ReportFatalError(const std::string& message) {
    ReportErrorAndEnd(message, [](const std::string& words) {
        MessageBoxW(nullptr, Widen(words).c_str(), Widen(ProgramTitle).c_str(),
                    MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    });
}

}  // namespace orvalen
