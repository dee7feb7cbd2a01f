#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mnx {

// Paths inside the program are UTF-8 text; the file system takes them as
// paths of its own.
std::filesystem::path PathFromUtf8(const std::string& path);
std::string Utf8FromPath(const std::filesystem::path& path);

// The whole file as UTF-8 text (see TextFromFileBytes), or nothing when it
// is missing, not a regular file, unreadable or larger than any file this
// program writes.
std::optional<std::string> DateiLesen(const std::string& path);

// As DateiLesen, with the empty text for a file that could not be read.
std::string DateiLesenSicher(const std::string& path);

// True when a file or a folder exists at path; false for an empty path.
bool DateiExistiert(const std::string& path);

// Replaces the file at path with text, byte for byte, nothing added. The text
// goes into a new file in the same folder first and takes the old file's
// place only once it is complete, so a failure leaves the old file as it was.
// A file without any write permission is not replaced. Returns the reason
// when the file could not be written, nothing on success.
std::optional<std::string> DateiSchreiben(std::string_view text,
                                          const std::string& path);

}  // namespace mnx
