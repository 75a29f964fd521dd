/*
 * Checks readPicture, which decodes a picture file into a QImage for a given area. Pictures are
 * built in memory with QImage and saved as bytes, and bmpClaiming patches a small BMP so its
 * header claims a huge size. The first test runs one case per kind of file: only a real picture
 * within the budget may decode, and every call must return in under 500 ms. The second checks
 * sizes: a 1600x1200 picture comes back at 320x240 for a 320x240 area, but at full size for a
 * 1000x1000 area or no area.
 */
#include "platform/picture_file.h"
#include "temp_folder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

std::string pictureBytes(QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// A BMP whose header claims the given size: the header alone decides, so the file stays small.
std::string bmpClaiming(int width, int height)
{
    std::string bytes = pictureBytes({2, 2}, "BMP");
    // Offsets 18 and 22 are the width and height fields of the BMP info header; memcpy writes the
    // int's four bytes in host order.
    std::memcpy(bytes.data() + 18, &width, 4);  // little-endian, as the machine is
    std::memcpy(bytes.data() + 22, &height, 4);
    return bytes;
}

TEST(ReadPicture, OnlyRegularFilesWithinTheBudgetAreDecodedAndNothingWaits)
{
    const struct {
        const char* what;
        std::string (*make)(const TempFolder&);
        bool decoded;
    } cases[] = {
        {"small JPEG",
         [](const TempFolder& f) {
             return f.write("a.jpg", pictureBytes({8, 6}, "JPG"));
         },
         true},
        {"PNG named .jpg",
         [](const TempFolder& f) {
             return f.write("a.jpg", pictureBytes({8, 6}, "PNG"));
         },
         true},
        {"name that is not UTF-8",
         [](const TempFolder& f) {
             // These name bytes are not valid UTF-8, so the path must reach the file system
             // without conversion.
             return f.write("\xff\xfe.jpg", pictureBytes({8, 6}, "JPG"));
         },
         true},
        {"30000 x 30000 header",
         [](const TempFolder& f) { return f.write("a.bmp", bmpClaiming(30000, 30000)); }, false},
        {"FIFO", [](const TempFolder& f) { return f.makeFifo("a.jpg"); }, false},
        {"folder", [](const TempFolder& f) { return f.makeFolder("a.jpg"); }, false},
        {"link to /dev/zero",
         [](const TempFolder& f) {
             // The link points to an endless device, so a reader that followed it and read to the
             // end would never finish; the 500 ms limit catches that.
             fs::create_symlink("/dev/zero", f / "a.jpg");
             return f / "a.jpg";
         },
         false},
        {"not a picture", [](const TempFolder& f) { return f.write("a.jpg", "text"); }, false},
        {"absent", [](const TempFolder& f) { return f / "a.jpg"; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder shots;
        // Each case gets its own folder, so every case uses the same name a.jpg without clashing.
        const std::string path = c.make(shots);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(!readPicture(path, {320, 240}).isNull(), c.decoded);
        // The limit applies to every case, including the FIFO, which has no writer and would block
        // a plain open.
        EXPECT_LT(clock.elapsed(), 500);
    }
}

TEST(ReadPicture, ALargePictureIsDecodedAtTheAreasSize)
{
    const TempFolder shots;
    const std::string path = shots.write("big.jpg", pictureBytes({1600, 1200}, "JPG"));
    EXPECT_EQ(readPicture(path, {320, 240}).size(), QSize(320, 240));
    // A 1000x1000 area is smaller than 1600x1200, yet the picture comes back at full size.
    EXPECT_EQ(readPicture(path, {1000, 1000}).size(), QSize(1600, 1200));  // not twice as large
    EXPECT_EQ(readPicture(path, {}).size(), QSize(1600, 1200));
}

}  // namespace
}  // namespace kolv
