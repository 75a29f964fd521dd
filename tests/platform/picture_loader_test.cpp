// Pictures decoded on a worker: only the latest request is delivered, the first candidate that
// decodes wins, what is there but cannot be decoded is logged once, and the loader can go
// away while a decode is in flight.
#include "platform/picture_loader.h"
#include "qt_text/qt_text.h"
#include "temp_folder.h"

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace kolv {
namespace {

using test::TempFolder;

std::string writePicture(const TempFolder& folder, const std::string& name, QColor colour,
                         QSize size = {8, 8})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const std::string path = folder.write(name, "");
    EXPECT_TRUE(picture.save(fileNameText(path), "PNG"));
    return path;
}

struct Delivery {
    QImage picture;
    qint64 spentMs = 0;
};

bool settled(const PictureLoader& loader)
{
    return QTest::qWaitFor([&loader] { return !loader.busy(); }, 5000);
}

TEST(PictureLoader, OnlyTheLatestRequestIsDelivered)
{
    const TempFolder folder;
    const std::string red = writePicture(folder, "red.png", Qt::red);
    const std::string green = writePicture(folder, "green.png", Qt::green);
    const std::string blue = writePicture(folder, "blue.png", Qt::blue);
    PictureLoader loader;
    std::vector<Delivery> seen;
    QObject::connect(&loader, &PictureLoader::loaded,
                     [&seen](const QImage& picture, qint64 spentMs) {
                         seen.push_back({picture, spentMs});
                     });

    // Results come back through the event loop, so the first request is still in flight
    // when the others are made: it is dropped, and the second is replaced by the third.
    loader.request({red}, {});
    loader.request({green}, {});
    loader.request({blue}, {});
    EXPECT_TRUE(loader.busy());
    ASSERT_TRUE(settled(loader));
    QTest::qWait(20);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].picture.pixelColor(0, 0), QColor(Qt::blue));

    // A cancelled request delivers nothing.
    loader.request({red}, {});
    loader.cancel();
    ASSERT_TRUE(settled(loader));
    QTest::qWait(20);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(PictureLoader, FirstDecodableCandidateWinsAndTheUnreadableAreLoggedOnce)
{
    const TempFolder folder;
    const std::string fifo = folder.makeFifo("shots/a.jpg");
    const std::string text = folder.write("shots/b.jpg", "not a picture");
    const std::string green = writePicture(folder, "shots/c.jpg", Qt::green);
    const std::string red = writePicture(folder, "shots/d.jpg", Qt::red);
    PictureLoader loader;
    loader.setLog(RunLog(folder / "kolvfe.log"));
    std::vector<Delivery> seen;
    QObject::connect(&loader, &PictureLoader::loaded,
                     [&seen](const QImage& picture, qint64 spentMs) {
                         seen.push_back({picture, spentMs});
                     });

    for (int round = 0; round < 2; ++round) {
        loader.request({folder / "shots/absent.jpg", fifo, text, green, red}, {});
        ASSERT_TRUE(settled(loader));
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].picture.pixelColor(0, 0), QColor(Qt::green));

    const std::string log = folder.read("kolvfe.log");
    EXPECT_EQ(log.find("absent.jpg"), std::string::npos) << log;
    const std::string fifoLine = "unreadable " + fifo + ": not a regular file\n";
    ASSERT_NE(log.find(fifoLine), std::string::npos) << log;
    EXPECT_EQ(log.find(fifoLine, log.find(fifoLine) + 1), std::string::npos) << "logged once";
    EXPECT_NE(log.find("unreadable " + text + ": not a picture that can be decoded\n"),
              std::string::npos)
        << log;

    // Nothing that decodes: a null picture is delivered, so the caller can show nothing.
    loader.request({fifo, text}, {});
    ASSERT_TRUE(settled(loader));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[2].picture.isNull());
}

// Within keeps a picture as decoded; Stretch hands it over at exactly the area asked for, so the
// window that shows it scales nothing; no area stretches nothing.
TEST(PictureLoader, StretchDeliversThePictureAtExactlyTheArea)
{
    const TempFolder folder;
    const std::string small = writePicture(folder, "small.png", Qt::red, {4, 3});
    const struct {
        QSize area;
        PictureFit fit;
        QSize delivered;
    } cases[] = {
        {{40, 10}, PictureFit::Within, {4, 3}},
        {{40, 10}, PictureFit::Stretch, {40, 10}},
        {{2, 2}, PictureFit::Stretch, {2, 2}},
        {{}, PictureFit::Stretch, {4, 3}},
    };
    for (const auto& c : cases) {
        PictureLoader loader;
        QImage seen;
        QObject::connect(&loader, &PictureLoader::loaded,
                         [&seen](const QImage& picture, qint64) { seen = picture; });
        loader.request({small}, c.area, c.fit);
        ASSERT_TRUE(settled(loader));
        EXPECT_EQ(seen.size(), c.delivered) << c.area.width() << "x" << c.area.height();
        EXPECT_EQ(seen.pixelColor(0, 0), QColor(Qt::red));
    }
}

TEST(PictureLoader, GoesAwayWithADecodeInFlight)
{
    const TempFolder folder;
    // Large enough to take a while to decode, within the budget.
    const std::string big = writePicture(folder, "big.png", Qt::red, {3000, 3000});
    QElapsedTimer clock;
    clock.start();
    {
        PictureLoader loader;
        loader.request({big}, {});
        EXPECT_TRUE(loader.busy());
    }
    EXPECT_LT(clock.elapsed(), 5000);
    QTest::qWait(20);  // anything posted to the loader went with it
}

}  // namespace
}  // namespace kolv
