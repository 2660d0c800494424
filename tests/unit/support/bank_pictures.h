#pragma once

// The bank pictures a readout shows, by what they show.

#include "face/pictures.h"

namespace orvalen::testing {

inline PictureId Large(int digit) { return BankEntry(Bank::LargeDigits, digit); }
inline PictureId Small(int digit) { return BankEntry(Bank::SmallDigits, digit); }
inline PictureId Number(int n) { return BankEntry(Bank::Numbers, n - 1); }
inline PictureId Frame(int i) { return BankEntry(Bank::DialFrames, i); }

}  // namespace orvalen::testing
