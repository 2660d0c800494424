#pragma once

// What the session's Wayland compositor offers, asked on a connection of
// its own before Qt starts: the names of its globals, none when it does
// not answer.

#include <string>
#include <vector>

namespace orvalen {

std::vector<std::string> WaylandGlobals();

}  // namespace orvalen
