// kolvfe_bezel_host: opens the background graphic window on an emulator folder, as the main
// window does after a launch, so that end-to-end tests can watch it catch the emulator's window.
//
//   kolvfe_bezel_host FOLDER GAME_LINE SCREENSHOT   the window; settings in FOLDER/KolvFE.ini
//   kolvfe_bezel_host --artwork PATH                writes a test background picture
//   kolvfe_bezel_host --geometry WINDOW_W WINDOW_H SCALE SIZE_W SIZE_H LEFT RIGHT TOP
//       prints where the window puts its frame and the caught window, in device pixels, for a
//       window of that inner size, a chosen size and the caught window's borders:
//       "frame L T W H" and "window L T W H"
//
// It prints "bezel open" once the window is shown and "bezel closed" when it has closed.

#include "bezel/bezel_geometry.h"
#include "platform/qt_settings_store.h"
#include "ui/form_bezel.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A frame of artwork around a dark centre, with a colour per corner so that a screenshot
// shows it is stretched over the whole window.
int writeArtwork(const QString& path)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 400, 300);
    gradient.setColorAt(0, QColor(200, 40, 40));
    gradient.setColorAt(0.5, QColor(230, 190, 40));
    gradient.setColorAt(1, QColor(40, 80, 200));
    painter.fillRect(picture.rect(), gradient);
    painter.fillRect(QRect(100, 75, 200, 150), QColor(20, 20, 20));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 10, 400, 40), Qt::AlignCenter, QStringLiteral("ARTWORK"));
    painter.end();
    return picture.save(path) ? 0 : 1;
}

// values: WINDOW_W WINDOW_H SCALE SIZE_W SIZE_H LEFT RIGHT TOP
int printGeometry(const QStringList& values)
{
    bool ok = true;
    std::vector<int> numbers;
    for (int index : {0, 1, 3, 4, 5, 6, 7}) {
        bool read = false;
        numbers.push_back(values[index].toInt(&read));
        ok = ok && read;
    }
    const double scale = values[2].toDouble();
    if (!ok || scale <= 0) {
        std::fprintf(stderr, "kolvfe_bezel_host --geometry: whole numbers and a scale expected\n");
        return 2;
    }
    const kolv::BezelGeometry geometry = kolv::bezelGeometry(
        {numbers[0], numbers[1]}, scale,
        {static_cast<std::int16_t>(numbers[2]), static_cast<std::int16_t>(numbers[3])},
        {numbers[4], numbers[5], numbers[6]});
    for (const auto& [name, rect] :
         {std::pair{"frame", geometry.frame}, std::pair{"window", geometry.caughtWindow}})
        std::printf("%s %d %d %d %d\n", name, rect.left, rect.top, rect.width, rect.height);
    return 0;
}

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    // Needs no display.
    if (argc == 10 && std::string_view(argv[1]) == "--geometry") {
        QStringList values;
        for (int i = 2; i < argc; ++i)
            values << QString::fromLocal8Bit(argv[i]);
        return printGeometry(values);
    }
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--artwork"))
        return writeArtwork(arguments[2]);
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: kolvfe_bezel_host FOLDER GAME_LINE SCREENSHOT\n"
                             "       kolvfe_bezel_host --artwork PATH\n"
                             "       kolvfe_bezel_host --geometry WINDOW_W WINDOW_H SCALE SIZE_W "
                             "SIZE_H LEFT RIGHT TOP\n");
        return 2;
    }
    const std::string folder = QFile::encodeName(arguments[1]).toStdString();
    kolv::QtSettingsStore settings(QString::fromStdString(folder + "/KolvFE.ini"));
    QPixmap iconPicture(32, 32);
    iconPicture.fill(Qt::darkCyan);

    kolv::ui::FormBezel form(QFile::encodeName(arguments[2]).toStdString(),
                             QFile::encodeName(arguments[3]).toStdString(), settings,
                             QIcon(iconPicture));
    QTimer::singleShot(0, &form, [] { say("bezel open"); });
    form.exec();
    say("bezel closed");
    return 0;
}
