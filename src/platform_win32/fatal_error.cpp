#include "platform_win32/fatal_error.h"

#include "platform_win32/windows_api.h"

#include <cstdio>
#include <cstdlib>

#include "common/words.h"
#include "store/wide_text.h"

namespace orvalen {

void ReportFatalError(const std::string& message) {
    std::fprintf(stderr, "orvalen: %s\n", message.c_str());
    std::fflush(stderr);
    MessageBoxW(nullptr, Widen(message).c_str(), Widen(ProgramTitle).c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace orvalen
