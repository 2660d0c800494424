#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "store/lines.h"

namespace orvalen {

class EventPump;
class FileSystem;

// What the store does with a file.
enum class StoreMode : std::uint8_t { Read, Write };

// Above these a read stops with StoreError "file too large" rather than
// exhausting memory.
inline constexpr std::size_t MaxReadBytes = std::size_t{64} << 20;
inline constexpr std::size_t MaxReadLines = std::size_t{4} << 20;

// What the store works with: the file system and the event loop.
struct StoreAccess {
    FileSystem& files;
    EventPump& pump;
};

// Keeps a list as a text file, one entry per line. First gives the first file
// matching path (see MatchingFiles) owner write permission when the user owns
// it, then by mode: Read replaces lines with every line of every matching
// file, in match order, or with one empty entry when no line was read (a
// missing file is no error). Lines end at CR LF, a lone CR or a lone LF;
// bytes are kept as they are. Write packs lines (see PackLines) and saves
// them to path itself, each followed by CR LF (see SaveLines). Pending
// events run once per line read or written. Throws StoreError when a file
// operation fails; lines is left as it was when a read fails.
void ReadWriteLines(const std::string& path, Lines& lines, StoreMode mode, StoreAccess store);

// Every line of the files that match path, read as Read reads them, but
// changing nothing: a file that is not the user's to change, such as an
// administrator's default, is read as it is.
Lines ReadLinesOnly(const std::string& path, StoreAccess store);

// Whether a file matches path.
bool CheckFileExists(const std::string& path, FileSystem& files);

}  // namespace orvalen
