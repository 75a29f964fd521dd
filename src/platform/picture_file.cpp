#include "platform/picture_file.h"

#include "common/regular_file.h"

#include <QFile>
#include <QImageReader>

namespace kolv {
namespace {

bool withinBudget(QSize size)
{
    return size.isValid()
           && static_cast<std::int64_t>(size.width()) * size.height() <= kPictureMostPixels;
}

bool muchLargerThan(QSize picture, QSize area)
{
    return !area.isEmpty()
           && (picture.width() > 2 * area.width() || picture.height() > 2 * area.height());
}

}  // namespace

QImage readPicture(const std::string& path, QSize area)
{
    const RegularFile file(path, kPictureFileLimit);
    if (!file.isOpen())
        return {};
    QFile device;
    if (!device.open(file.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    QImageReader reader(&device);
    // The content decides: a screenshot named .jpg may well be a GIF or a BMP.
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    if (!withinBudget(full))
        return {};
    if (muchLargerThan(full, area))
        reader.setScaledSize(area);
    return reader.read();
}

}  // namespace kolv
