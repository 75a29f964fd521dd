#pragma once
// Screenshots for the demo folder, drawn rather than shipped.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kolv::demo {

inline constexpr int kShotWidth = 320;
inline constexpr int kShotHeight = 240;

// A picture for the game name, number index (from 1) of count: a colour band of its own, the
// name and, when count > 1, the picture's number.
QImage drawScreenshot(const QString& name, int index, int count);

// The picture as JPEG file bytes; empty when it cannot be encoded.
QByteArray jpegBytes(const QImage& picture);

}  // namespace kolv::demo
