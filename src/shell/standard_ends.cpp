#include "shell/standard_ends.h"

#include <cstdio>
#include <cstdlib>

namespace orvalen {

void EndNow() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void WarnOnStandardError(const std::string& message) {
    std::fprintf(stderr, "orvalen: %s\n", message.c_str());
    std::fflush(stderr);
}

}  // namespace orvalen
