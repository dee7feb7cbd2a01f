#pragma once

#include <memory>
#include <string>

#include "picture_source.h"

namespace mnx {

// When the rows of a JPEG are indexed (JpegIndex): in the background once
// the file is open, when it is large enough to need it; at once, before the
// file is handed out, whatever its size; or never, every part read from the
// picture's top (to compare against).
enum class Indexing { Background, Now, Never };

// A JPEG file read a part at a time with the JPEG library itself: only the
// columns of the part are transformed, the rows above it are only
// entropy-decoded (or, once the file's rows are indexed, passed over) and
// the rest of the file is not read, and the reduced scales the decoder
// reaches by itself (a half, a quarter, an eighth) cost a fraction of the
// full one. Memory is the part's pixels and a few rows. Nothing for a file
// it does not read this way (no sequential JPEG, or a colour model other
// than grey, RGB and YCbCr): such a file goes through the toolkit's reader.
std::shared_ptr<const PictureSource> JpegPictureFile(
    const std::string& path, Indexing indexing = Indexing::Background);

}  // namespace mnx
