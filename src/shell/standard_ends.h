#pragma once

// The two ways every platform ends or speaks without a window: through the C
// runtime's streams, which both Linux and Windows give the program.

#include <string>

namespace orvalen {

// Ends with status 0 once every stream is flushed, running no destructor and
// no handler: nothing may touch the settings after a save and exit.
[[noreturn]] void EndNow();

// One line on standard error: "orvalen: message".
void WarnOnStandardError(const std::string& message);

}  // namespace orvalen
