#pragma once

#include <string>

#include "store/lines.h"

namespace orvalen {

class EventPump;
class FileSystem;

// Writes every entry followed by CR LF into a hidden temporary file beside
// the target and renames it over the target once all of it is on disk, so a
// failure at any point leaves the previous file whole and no temporary file
// behind; it then throws StoreError naming path. A symbolic link at path
// stays and the file it points to is replaced. The previous file's
// permission bits are kept, plus owner write; a new file is private to its
// owner. Pending events run once before each line.
void SaveLines(const std::string& path, const Lines& lines, FileSystem& files, EventPump& pump);

}  // namespace orvalen
