#pragma once

// Windows' API for the platform's files. windows.h names a macro
// CreateDialog, which would rename the dialog host's call of that name.

#include <windows.h>

#undef CreateDialog
