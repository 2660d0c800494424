#pragma once

#include <string>

namespace orvalen {

// Shows the message in a message box titled "Orvalen", prints it on
// standard error and ends the program with status 1.
[[noreturn]] void ReportFatalError(const std::string& message);

}  // namespace orvalen
