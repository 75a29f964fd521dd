// The screenshot area of the main window: which picture shows, the window height, the turn of
// a folder's pictures on the timer, and pictures of other formats and sizes.
#include "form_main_fixture.h"
#include "qt_text/qt_text.h"
#include "ui/twips.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>

#include <sys/resource.h>

namespace kolv::test {
namespace {

void writePicture(const TempFolder& emu, const std::string& name, const QColor& colour,
                  const char* format = "JPG", QSize size = {64, 48})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const std::string path = emu.write(name, "");
    ASSERT_TRUE(picture.save(fileNameText(path), format)) << name;
}

// A 1 x 1 GIF whose one pixel is green (Qt writes no GIF).
void writeGreenGif(const TempFolder& emu, const std::string& name)
{
    const unsigned char gif[] = {'G', 'I',  'F',  '8',  '9', 'a', 1, 0,    1, 0, 0x80, 0,
                                 0,   0x00, 0xFF, 0x00, 0,   0,   0, 0x2C, 0, 0, 0,    0,
                                 1,   0,    1,    0,    0,   2,   2, 0x44, 1, 0, 0x3B};
    emu.write(name, std::string(reinterpret_cast<const char*>(gif), sizeof gif));
}

bool greenAt(const QImage& picture)
{
    return picture.pixelColor(0, 0).green() > 128;
}

// The selection of version 0.9's game at this position.
void select(FormMainFixture& f, int position)
{
    f.games()->setCurrentIndex(position);
}

constexpr int kSfexj = 0;  // 1 Street Fighter EX (JP): SFEXJ
constexpr int kSfex = 1;   // 2 Street Fighter EX (ASIA): SFEX
constexpr int kTs2j = 12;  // 13 Battle Arena Toshinden 2 (JP): TS2J
constexpr int kTgmj = 13;  // 14 Tetris The Grand Master (JP): TGMJ

TEST(SlideshowView, PictureAndWindowHeightFollowTheSelection)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    writePicture(f.emu, "shots/KIKAIOH.jpg", Qt::red);
    writePicture(f.emu, "shots/SFEXJ.jpg", Qt::red);
    writePicture(f.emu, "shots/SFEXJ/only.jpg", Qt::green);
    f.emu.write("shots/TGMJ.jpg", "not a picture");
    writeGreenGif(f.emu, "shots/SFEX/\xff\xfe.jpg");
    app::FormMain& window = f.open();
    window.show();
    QWidget* client = window.centralWidget();

    const struct {
        const char* what;
        int position;
        const char* current;  // relative to the emulator folder
        QColor shown;         // invalid: no picture
    } cases[] = {
        {"single screenshot", kKikaioh, "shots/KIKAIOH.jpg", Qt::red},
        {"neither", kTs2j, "shots/TS2J.jpg", QColor()},
        {"folder of one picture wins over the single one", kSfexj, "shots/SFEXJ/only.jpg",
         Qt::green},
        {"unreadable picture", kTgmj, "shots/TGMJ.jpg", QColor()},
        {"only slide, named with bytes that are no text", kSfex, "shots/SFEX/\xff\xfe.jpg",
         Qt::green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        select(f, c.position);
        EXPECT_EQ(window.currentScreenshotPath(), f.emu / c.current);
        EXPECT_FALSE(f.find<QTimer>("tmrImages")->isActive());
        ASSERT_TRUE(f.pictureSettled());
        const bool hasPicture = c.shown.isValid();
        ASSERT_EQ(f.image()->hasPicture(), hasPicture);
        if (hasPicture) {
            EXPECT_EQ(greenAt(f.image()->picture()), c.shown == Qt::green);
        }
        // With a picture the window reaches the bottom of the picture area, without one it
        // ends where the area begins.
        const ui::Twips unit(window.font());
        const int bottom = hasPicture ? unit(1485 + 3240) : unit(1485);
        EXPECT_EQ(client->height(), bottom);
        EXPECT_EQ(window.height(), window.menuWidget()->sizeHint().height() + bottom);
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    }
}

// The path shown after each tick, with the time of the tick, until count ticks. Both are taken
// in the tick itself (after the window's own handler, connected first): a wait that notices
// the tick later would shorten one interval and lengthen the next.
std::vector<std::pair<std::string, qint64>> watchChanges(const app::FormMain& window, int count)
{
    std::vector<std::pair<std::string, qint64>> changes;
    QElapsedTimer clock;
    clock.start();
    const QMetaObject::Connection watch = QObject::connect(
        window.findChild<QTimer*>(QStringLiteral("tmrImages")), &QTimer::timeout,
        [&] { changes.emplace_back(window.currentScreenshotPath(), clock.elapsed()); });
    // Fewer ticks within 10 s show in the caller's check of the count.
    static_cast<void>(
        QTest::qWaitFor([&] { return static_cast<int>(changes.size()) >= count; }, 10000));
    QObject::disconnect(watch);
    changes.resize(std::min<std::size_t>(changes.size(), static_cast<std::size_t>(count)));
    return changes;
}

TEST(SlideshowView, FolderPicturesTakeTurnsTheFirstForTwoIntervals)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    writePicture(f.emu, "shots/SFEX/a.jpg", Qt::red);
    writePicture(f.emu, "shots/SFEX/b.jpg", Qt::green);
    writePicture(f.emu, "shots/SFEX/c.jpg", Qt::blue);
    writeSettingText(f.store, keys::ShotInterval, "150");
    writeSettingText(f.store, keys::LastUsedGame, std::to_string(kSfex));
    app::FormMain& window = f.open();
    const std::string first = window.currentScreenshotPath();
    ASSERT_TRUE(f.find<QTimer>("tmrImages")->isActive());
    window.show();

    const auto ticks = watchChanges(window, 5);
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_EQ(ticks[0].first, first) << "the first tick shows the first picture again";
    EXPECT_NE(ticks[1].first, first);
    EXPECT_NE(ticks[2].first, first);
    EXPECT_NE(ticks[1].first, ticks[2].first);
    EXPECT_EQ(ticks[3].first, first) << "after the last the turn starts again";
    EXPECT_EQ(ticks[4].first, ticks[1].first);
    // The timer keeps the stored interval: four of them from the first tick on. A coarse timer
    // may fire 5 % early, and a busy event loop may hand over the first tick late, which
    // shortens what is measured from it; over four intervals neither makes up 20 ms.
    EXPECT_GE(ticks[4].second - ticks[0].second, 4 * 150 * 95 / 100 - 20)
        << "ticks at the stored interval";
    ASSERT_TRUE(f.pictureSettled());
    const bool greenPath = window.currentScreenshotPath() == f.emu / "shots/SFEX/b.jpg";
    EXPECT_EQ(greenAt(f.image()->picture()), greenPath) << "the picture follows the path";
}

TEST(SlideshowView, IntervalZeroKeepsTheFirstPicture)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    writePicture(f.emu, "shots/SFEX/a.jpg", Qt::red);
    writePicture(f.emu, "shots/SFEX/b.jpg", Qt::green);
    writeSettingText(f.store, keys::ShotInterval, "0");
    writeSettingText(f.store, keys::LastUsedGame, std::to_string(kSfex));
    app::FormMain& window = f.open();
    const std::string first = window.currentScreenshotPath();
    EXPECT_FALSE(f.find<QTimer>("tmrImages")->isActive());
    QTest::qWait(50);
    EXPECT_EQ(window.currentScreenshotPath(), first);
}

TEST(SlideshowView, PlayStopsTheTurnAndKeepsThePicture)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    writePicture(f.emu, "shots/SFEX/a.jpg", Qt::red);
    writePicture(f.emu, "shots/SFEX/b.jpg", Qt::green);
    writeSettingText(f.store, keys::ShotInterval, "50");
    writeSettingText(f.store, keys::LastUsedGame, std::to_string(kSfex));
    f.launchWaitMs = 10;
    app::FormMain& window = f.open();
    window.show();
    ASSERT_TRUE(f.pictureSettled());
    const std::string shown = window.currentScreenshotPath();
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    EXPECT_FALSE(f.find<QTimer>("tmrImages")->isActive());
    QTest::qWait(200);
    EXPECT_EQ(window.currentScreenshotPath(), shown);
    EXPECT_TRUE(f.image()->hasPicture());

    // The next selection starts the turn again.
    select(f, kKikaioh);
    select(f, kSfex);
    EXPECT_TRUE(f.find<QTimer>("tmrImages")->isActive());
}

TEST(SlideshowView, OtherFormatsAndHugePictures)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    writeGreenGif(f.emu, "shots/KIKAIOH.jpg");
    writePicture(f.emu, "shots/SFEXJ.jpg", Qt::green, "BMP");
    writePicture(f.emu, "shots/TS2J.jpg", Qt::green, "JPG", QSize(4000, 3000));
    app::FormMain& window = f.open();
    window.show();
    for (const int position : {kKikaioh, kSfexj, kTs2j}) {
        select(f, position);
        ASSERT_TRUE(f.pictureSettled());
        ASSERT_TRUE(f.image()->hasPicture()) << position;
        EXPECT_TRUE(greenAt(f.image()->picture()));
    }
    // Decoded at the area's size, not at twelve megapixels.
    EXPECT_EQ(f.image()->picture().size(), f.image()->size() * f.image()->devicePixelRatioF());
}

// Large enough to take a while to decode, within the budget.
constexpr QSize kSlowPicture(3000, 3000);

TEST(SlideshowView, ASelectionNeverWaitsForADecode)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    writePicture(f.emu, "shots/KIKAIOH.jpg", Qt::red);
    writePicture(f.emu, "shots/SFEXJ.jpg", Qt::green, "PNG", kSlowPicture);
    writeSettingText(f.store, keys::LastUsedGame, std::to_string(kKikaioh));
    f.open().show();
    ASSERT_TRUE(f.pictureSettled());

    select(f, kSfexj);
    EXPECT_TRUE(f.image()->decoding()) << "the decode is left to the worker";
    EXPECT_FALSE(greenAt(f.image()->picture())) << "the picture before shows meanwhile";
    ASSERT_TRUE(f.pictureSettled());
    EXPECT_TRUE(greenAt(f.image()->picture()));

    // A selection made while a picture is being decoded is the one shown.
    select(f, kTs2j);
    ASSERT_TRUE(f.pictureSettled());
    EXPECT_FALSE(f.image()->hasPicture()) << "a game without pictures shows none";
    select(f, kSfexj);
    select(f, kKikaioh);
    ASSERT_TRUE(f.pictureSettled());
    QTest::qWait(50);
    ASSERT_TRUE(f.image()->hasPicture());
    EXPECT_FALSE(greenAt(f.image()->picture()));
}

// Three slow pictures taking turns every 10 ms: the turn waits for each picture and then
// slows down, so decoding takes a small share of the processor.
TEST(SlideshowView, SlowSlidesDoNotKeepTheProcessorBusy)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    for (const char* name : {"a", "b", "c"})
        writePicture(f.emu, std::string("shots/SFEX/") + name + ".jpg", Qt::green, "PNG",
                     kSlowPicture);
    writeSettingText(f.store, keys::ShotInterval, "10");
    writeSettingText(f.store, keys::LastUsedGame, std::to_string(kSfex));
    f.open().show();
    ASSERT_TRUE(f.pictureSettled());

    const auto processorMs = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL
               + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    };
    const long long processorBefore = processorMs();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(1500);
    const long long used = processorMs() - processorBefore;
    EXPECT_LT(used * 2, clock.elapsed()) << used << " ms of processor in " << clock.elapsed();
    EXPECT_GT(f.find<QTimer>("tmrImages")->interval(), 10) << "the turn slowed down";
}

TEST(SlideshowView, ClickOnThePictureStartsTheGame)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    writePicture(f.emu, "shots/KIKAIOH.jpg", Qt::red);
    writeSettingText(f.store, keys::LastUsedGame, std::to_string(kKikaioh));
    f.launchWaitMs = 10;
    app::FormMain& window = f.open();
    window.show();
    QTest::mouseClick(f.image(), Qt::LeftButton);
    ASSERT_EQ(f.recorder.starts.size(), 1u);
    EXPECT_EQ(f.recorder.starts[0].first.gameNumber, "12");
}

}  // namespace
}  // namespace kolv::test
