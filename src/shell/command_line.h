#pragma once

// What the clock makes of its command line. It takes none but the two every
// program answers: it is configured by its dialog and setting.dat alone.

#include <span>
#include <string>
#include <string_view>

namespace orvalen {

struct CommandLineAnswer {
    enum Kind { StartClock, PrintAndEnd, Refuse } kind;
    std::string text;  // for PrintAndEnd the whole output, for Refuse one line
    int status = 0;    // the exit status when the clock does not start
};

// arguments: those after the program's name.
CommandLineAnswer AnswerCommandLine(std::span<const std::string_view> arguments);

}  // namespace orvalen
