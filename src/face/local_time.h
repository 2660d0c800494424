#pragma once

// The system's conversion of an instant to local time, behind the clock
// port: one implementation for each system (POSIX, Win32).

#include <ctime>

#include "face/clock_source.h"

namespace orvalen {

// The local date and time of an instant (seconds since the epoch), in the
// system's zone of the moment, daylight saving included.
LocalDateTime LocalDateTimeAt(std::time_t instant);

}  // namespace orvalen
