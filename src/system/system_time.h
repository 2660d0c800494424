#pragma once

// The system's clock and its conversion of an instant to local time.

#include <ctime>

#include "face/clock_source.h"

namespace orvalen {

// The real-time clock now, at the finest grain the system offers; a faked
// clock (libfaketime, under Wine too) fakes it.
WallTime SystemWallTime();

// The local date and time of an instant (seconds since the epoch), in the
// system's zone of the moment, daylight saving included.
LocalDateTime LocalDateTimeAt(std::time_t instant);

}  // namespace orvalen
