#pragma once

// The settings' words read as choices, and choices written back as words.
// The file keeps its words byte for byte: a word the clock does not know is
// carried through, and reads as the table below says.

#include <string_view>

#include "common/choices.h"
#include "store/settings.h"

namespace orvalen {

// Who reads the words: the face as it is laid out, or the dialog's boxes.
enum class Reader : std::uint8_t { Face, Dialog };

// Whether an option's word means on to that reader:
//
//   option   the face shows it        the dialog checks its box
//   banner   exactly "on"             exactly "on"
//   dial     unless exactly "off"     exactly "on"
//   am/pm    exactly "on"             exactly "on"
//
// So a hand-written "On" shows the dial, in an unchecked box.
bool ReadsOn(Option option, std::string_view word, Reader reader);

// The style (exactly "mini" or "emblem", else normal) and the options.
Choices ChoicesOf(const Settings& settings, Reader reader);

// The dialog's choices into the words: the style's word, and "on" or "off"
// for each option, except that an unchecked banner box keeps a word that is
// neither (a hand-written "ON" stays until the box is checked).
void TakeChoices(Settings& settings, const Choices& chosen);

}  // namespace orvalen
