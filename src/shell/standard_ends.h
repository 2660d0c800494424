#pragma once

// The ways every platform ends or speaks without a window of its own:
// through the C runtime's streams, which both Linux and Windows give the
// program.

#include <functional>
#include <string>
#include <string_view>

namespace orvalen {

// Ends with status 0 once every stream is flushed, running no destructor and
// no handler: nothing may touch the settings after a save and exit.
[[noreturn]] void EndAtOnce();

// The line the program writes on standard error: "orvalen: message\n".
std::string StandardErrorLine(std::string_view message);

// That line, on standard error.
void WarnOnStandardError(std::string_view message);

// Tells of the error that ends the program: on standard error, then, where
// the platform can, to the user's eyes (a message box titled "Orvalen",
// which returns once dismissed); then ends with status 1.
using ShowError = std::function<void(const std::string& message)>;
[[noreturn]] void ReportErrorAndEnd(const std::string& message, const ShowError& show = {});

}  // namespace orvalen
