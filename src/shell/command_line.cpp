/*
 * Answers the command line before anything starts. No arguments starts the clock, and one known
 * argument prints its text. Anything else is refused with a reason and usage status 2.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <array>

namespace orvalen {
namespace {

constexpr std::string_view Usage =
    "Usage: orvalen [--help | --version]\n"
    "A clock and calendar that stands on the desktop.\n"
    "Drag it to move it. Point at it and click \"config\" (or press the Menu key,\n"
    "or Shift+F10) to choose its style and options. Double-click it to save its\n"
    "place and settings to setting.dat and close it.\n";

constexpr std::string_view Version = "orvalen " ORVALEN_VERSION "\n";
constexpr std::string_view TryHelp = "; try 'orvalen --help'";
constexpr int UsageStatus = 2;

struct Known {
    std::string_view argument;
    std::string_view output;
};

// "/?" is how Windows' programs are asked for their help.
constexpr std::array<Known, 4> KnownArguments = {
    {{"--help", Usage}, {"-h", Usage}, {"/?", Usage}, {"--version", Version}}};

// Returns null when the argument is none of the four known ones. Matching is exact, so "--HELP" is
// unknown.
const Known* Find(std::string_view argument) {
    const auto known = std::find_if(KnownArguments.begin(), KnownArguments.end(),
                                    [&](const Known& k) { return k.argument == argument; });
    return known == KnownArguments.end() ? nullptr : &*known;
}

}  // namespace

CommandLineAnswer AnswerCommandLine(std::span<const std::string_view> arguments) {
    if (arguments.empty()) return {CommandLineAnswer::StartClock, {}};
    if (arguments.size() == 1)
        if (const Known* known = Find(arguments.front()))
            return {CommandLineAnswer::PrintAndEnd, std::string(known->output)};
    // Known arguments given together, such as "--help --version", find no odd one and are refused
    // as "one argument at most"; otherwise the first unknown argument is named.
    const auto odd = std::find_if(arguments.begin(), arguments.end(), [](std::string_view a) { return !Find(a); });
    const std::string why = odd == arguments.end() ? "one argument at most"
                                                   : "unknown argument '" + std::string(*odd) + "'";
    return {CommandLineAnswer::Refuse, why + std::string(TryHelp), UsageStatus};
}

}  // namespace orvalen
