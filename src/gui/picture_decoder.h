#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

namespace mnx {

// Pictures up to this many pixels open (300 megapixels and some room); a
// header that claims more is refused before anything is decoded, since a
// few bytes can claim gigapixels.
inline constexpr qint64 kMaxPicturePixels = 320'000'000;

// A picture file as the picture area holds it: no more pixels than can be
// drawn, and the picture's own size for the measurements.
struct DecodedPicture {
  QImage pixels;   // at most the asked-for size in each direction
  QSize fullSize;  // the picture's size in pixels as the file declares it,
                   // upright
};

// How a picture larger than its bound is reduced.
enum class Reduction {
  // A JPEG to the largest of the sizes its decoder reaches by itself (a
  // half, a quarter, an eighth) that fits the bound, with no resampling
  // (beyond the eighth, that is reduced to the bound): the quickest first
  // frame. Other pictures as Exact.
  Native,
  // To the bound exactly, in each direction where the picture is larger.
  Exact,
};

// Sets the reader's allocation limit so that every picture we open gets
// through it. Call it before pictures are read on more than one thread.
void UsePictureAllocationLimit();

// A size that covers every screen in device pixels: a picture drawn on any
// of them never shows more pixels than this in either direction.
QSize ScreenPixelBound();

// The size in pixels, upright, that the header of the picture file at path
// declares. Nothing when path is no regular file, no readable picture, a
// picture whose header states no size or claims more pixels than we open.
std::optional<QSize> PictureSize(const std::string& path);

// Reads the picture file at path (the file system's bytes), decoded to at most
// bound in each direction (a JPEG is decoded at a reduced scale, which costs a
// fraction of a full decode). Nothing when path is not a regular file or not a
// readable picture, or when its header claims more pixels than any picture we
// open.
std::optional<DecodedPicture> DecodePicture(const std::string& path,
                                            QSize bound, Reduction reduction);

}  // namespace mnx
