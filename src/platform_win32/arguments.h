#pragma once

#include <optional>

namespace orvalen {

// Answers --help and --version, and refuses any other argument, as the core
// says, where the user who typed them sees it: a file or pipe the standard
// handle leads to, else the console of the program that started the clock,
// else a message box titled "Orvalen". The exit status when the clock is not
// to start; none when it is.
std::optional<int> AnswerArguments();

}  // namespace orvalen
