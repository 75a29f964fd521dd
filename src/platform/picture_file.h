#pragma once
// Reading a picture from the emulator folder within a budget: only a regular file (a FIFO in a
// picture's place is never waited on), opened by its bytes (a name that is not valid UTF-8
// still finds its file), its size read from the header before anything is decoded, and a
// picture larger than the budget skipped like an unreadable one.

#include <QImage>
#include <QSize>

#include <cstdint>
#include <string>

namespace kolv {

// 64 megapixels: a 256 MB decoded picture, far beyond any screenshot or artwork.
inline constexpr std::int64_t kPictureMostPixels = 64'000'000;
// The compressed file itself.
inline constexpr std::uintmax_t kPictureFileLimit = 256ULL * 1024 * 1024;

// A decoded picture, or why there is none.
struct PictureRead {
    QImage image;
    // "" when decoded or absent; otherwise a sentence for the log: "not a regular file",
    // "30000 x 30000 pixels, more than 64000000".
    std::string problem;
};

// The picture at path, decoded at area's size when it is more than twice as large (it is
// stretched to the area anyway); a null image when it cannot or must not be decoded. An empty
// area decodes the picture at its own size.
PictureRead decodePicture(const std::string& path, QSize area);

// decodePicture's image alone.
QImage readPicture(const std::string& path, QSize area);

}  // namespace kolv
