/*
 * Checks AnswerCommandLine over a table of argument lists. No argument starts the clock. One help
 * or version word prints text and ends with status 0. Anything else is refused with status 2 and a
 * message pointing to --help.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvalen {
namespace {

TEST(CommandLine, TakesNothingButHelpAndVersion) {
    struct Case {
        std::vector<std::string_view> arguments;
        CommandLineAnswer::Kind kind;
        // Text is compared by its start only, so the usage may go on past its first line.
        std::string text;  // its start, for the usage
        int status;
    };
    const Case cases[] = {
        {{}, CommandLineAnswer::StartClock, "", 0},
        {{"--help"}, CommandLineAnswer::PrintAndEnd, "Usage: orvalen [--help | --version]\n", 0},
        {{"-h"}, CommandLineAnswer::PrintAndEnd, "Usage: orvalen [--help | --version]\n", 0},
        {{"/?"}, CommandLineAnswer::PrintAndEnd, "Usage: orvalen [--help | --version]\n", 0},
        {{"/h"}, CommandLineAnswer::Refuse, "unknown argument '/h'; try 'orvalen --help'", 2},
        {{"--version"}, CommandLineAnswer::PrintAndEnd, "orvalen " ORVALEN_VERSION "\n", 0},
        {{"--verbose"}, CommandLineAnswer::Refuse, "unknown argument '--verbose'; try 'orvalen --help'", 2},
        {{"-platform", "xcb"}, CommandLineAnswer::Refuse, "unknown argument '-platform'; try 'orvalen --help'", 2},
        {{"--help", "now"}, CommandLineAnswer::Refuse, "unknown argument 'now'; try 'orvalen --help'", 2},
        {{"--help", "--version"}, CommandLineAnswer::Refuse, "one argument at most; try 'orvalen --help'", 2},
        {{""}, CommandLineAnswer::Refuse, "unknown argument ''; try 'orvalen --help'", 2},
    };
    for (const Case& c : cases) {
        const CommandLineAnswer answer = AnswerCommandLine(c.arguments);
        // The first argument, or "none", labels each failure so the failing row can be found.
        const std::string name = c.arguments.empty() ? "none" : std::string(c.arguments.front());
        EXPECT_EQ(answer.kind, c.kind) << name;
        EXPECT_TRUE(answer.text.starts_with(c.text)) << name << ": " << answer.text;
        EXPECT_EQ(answer.status, c.status) << name;
    }
}

}  // namespace
}  // namespace orvalen
