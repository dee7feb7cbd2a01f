#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mnx {

// Paths are the file system's own bytes, whatever their encoding: a name
// that is not valid UTF-8 (a Latin-1 name from an old disk) still opens.

enum class ReadFailure {
  None,
  Missing,   // nothing at the path, or it cannot be opened
  NotAFile,  // a folder, a pipe, a device, a socket
  TooLarge,  // more bytes than the caller takes
};

struct FileBytes {
  std::string bytes;  // empty on any failure
  ReadFailure failure = ReadFailure::None;
};

// The whole regular file at path, read in one piece, when it holds at most
// maxBytes. Nothing but a regular file is opened, so a pipe or a device
// can never block the program.
FileBytes DateiLesenSicher(const std::string& path, std::uintmax_t maxBytes);

// Paths inside the program are UTF-8 text or, for a name that is not, the
// file system's own bytes; on this system both are the path as it stands.
std::filesystem::path PathFromUtf8(const std::string& path);
std::string Utf8FromPath(const std::filesystem::path& path);

// The whole regular file at path as text (see FileText: UTF-8, UTF-16 with
// its byte order mark, or else Windows-1252), or nothing when it is missing,
// not a regular file, unreadable or larger than any file of the program's
// own.
std::optional<std::string> DateiLesen(const std::string& path);

// The whole regular file at path as text (as DateiLesen reads it), or the
// empty text on any failure; for the program's own small files.
std::string DateiLesenSicher(const std::string& path);

// Opens the regular file at path for reading and returns its descriptor;
// -1 when the path names anything else or cannot be opened. Opening never
// waits, not even on a pipe.
int OpenRegularFileForReading(const std::string& path);

// True when a file or a folder exists at path; false for an empty path.
bool DateiExistiert(const std::string& path);

// True when path names something that exists and is not a regular file,
// links followed: a folder, a pipe, a device or a socket.
bool IsOtherThanFile(const std::string& path);

// What is known about the file a save would replace.
struct SaveTarget {
  bool exists = false;
  bool regularFile = false;
  bool anyWriteBit = false;   // someone may write it at all
  bool userMayWrite = false;  // this user may write it
};

// Why a save must not replace target; nothing when it may. Only a regular
// file the user may write, or a new name, is written.
std::optional<std::string> SaveRefusal(const SaveTarget& target);

// What a save does with a link at the path it writes.
enum class AtLink {
  WriteThrough,  // the file the link names gets the text (a user's project)
  Replace,       // a file of the program's own takes the link's place
};

// Replaces the file at path with text, byte for byte, nothing added. The text
// goes into a new file in the same folder first (created with the old file's
// permissions and group, and flushed to the disk) and takes the old file's
// place only once it is complete, so a failure leaves the old file as it
// was. A link is written through or replaced as atLink says. Returns the
// reason when the file could not be written, nothing on success.
std::optional<std::string> DateiSchreiben(std::string_view text,
                                          const std::string& path,
                                          AtLink atLink = AtLink::WriteThrough);

}  // namespace mnx
