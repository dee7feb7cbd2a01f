#pragma once

#include <string>
#include <string_view>

namespace mnx {

// True when bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Appends the UTF-8 text of a piece of a file to out. Valid UTF-8 is kept
// as it is; anything else was written by a Windows system and is read as
// Windows-1252.
void AppendFileText(std::string& out, std::string_view bytes);

// A file's bytes without the byte order mark some editors put in front.
std::string_view WithoutByteOrderMark(std::string_view bytes);

// A whole file's bytes as UTF-8 text. A byte order mark says the encoding:
// UTF-8, or UTF-16 in either byte order (what editors on Windows save as
// "Unicode"). Without one, the bytes are read as AppendFileText reads them.
std::string FileText(std::string_view bytes);

}  // namespace mnx
