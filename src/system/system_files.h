#pragma once

#include "store/file_system.h"

namespace orvalen {

// The system's own file system: POSIX or Win32, whichever the program is
// built for.
FileSystem& SystemFileSystem();

}  // namespace orvalen
