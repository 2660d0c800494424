/*
 * Ends the process or writes a prefixed line to standard error through the C runtime's streams.
 */
#include "shell/standard_ends.h"

#include <cstdio>
#include <cstdlib>

namespace orvalen {

void EndAtOnce() {
    // A null argument flushes every output stream, which is needed because _Exit runs no
    // destructor or atexit handler.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

std::string StandardErrorLine(std::string_view message) { return "orvalen: " + std::string(message) + "\n"; }

void WarnOnStandardError(std::string_view message) {
    std::fputs(StandardErrorLine(message).c_str(), stderr);
    std::fflush(stderr);
}

void ReportErrorAndEnd(const std::string& message, const ShowError& show) {
    WarnOnStandardError(message);
    // The line is written to standard error before show is called, and an empty show is skipped.
    if (show) show(message);
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace orvalen
