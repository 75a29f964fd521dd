/*
 * Decodes a picture file under two limits: the file's byte size, checked when it is opened as a
 * regular file, and the pixel count read from the header before any decoding. A picture more than
 * twice the area in either direction is decoded straight at the area's size. Each refusal comes
 * back as a sentence for the log, empty only for an absent file.
 */
#include "platform/picture_file.h"

#include "common/regular_file.h"

#include <QFile>
#include <QImageReader>

namespace kolv {
namespace {

bool withinBudget(QSize size)
{
    // Widened to 64 bits: 50000 x 50000 is 2.5 billion, past int's range and far over the 64000000
    // budget.
    return size.isValid()
           && static_cast<std::int64_t>(size.width()) * size.height() <= kPictureMostPixels;
}

bool muchLargerThan(QSize picture, QSize area)
{
    return !area.isEmpty()
           && (picture.width() > 2 * area.width() || picture.height() > 2 * area.height());
}

std::string sizeText(QSize size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

}  // namespace

PictureRead decodePicture(const std::string& path, QSize area)
{
    const RegularFile file(path, kPictureFileLimit);
    if (!file.isOpen())
        return {{},
                file.refusal() == ReadRefusal::Absent
                    ? std::string()
                    : describeRefusal(file.refusal(), kPictureFileLimit)};
    QFile device;
    // DontCloseHandle leaves the descriptor to file; QFile only reads through it.
    if (!device.open(file.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {{}, "cannot be read"};
    QImageReader reader(&device);
    // The content decides: a screenshot named .jpg may well be a GIF or a BMP.
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    if (!full.isValid())
        return {{}, "not a picture that can be decoded"};
    if (!withinBudget(full))
        return {{}, sizeText(full) + " pixels, more than " + std::to_string(kPictureMostPixels)};
    if (muchLargerThan(full, area))
        reader.setScaledSize(area);
    QImage image = reader.read();
    if (image.isNull())
        return {{}, "a " + sizeText(full) + " picture that cannot be decoded"};
    return {std::move(image), {}};
}

QImage readPicture(const std::string& path, QSize area)
{
    return decodePicture(path, area).image;
}

}  // namespace kolv
