#pragma once

#include <string>

namespace orvalen {

// Tells the user of the error that ends the program, on standard error and
// in a message box titled "Orvalen", and ends it with status 1.
[[noreturn]] void ReportFatalError(const std::string& message);

}  // namespace orvalen
