// kolvfe_bezel_host: opens the background graphic window on an emulator folder, as the main
// window does after a launch, so that end-to-end tests can watch it catch the emulator's window.
//
//   kolvfe_bezel_host FOLDER GAME_LINE SCREENSHOT   the window; settings in FOLDER/KolvFE.ini
//   kolvfe_bezel_host --artwork PATH                writes a test background picture
//
// It prints "bezel open" once the window is shown and "bezel closed" when it has closed.

#include "platform/qt_settings_store.h"
#include "ui/form_bezel.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cstdio>
#include <string>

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

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--artwork"))
        return writeArtwork(arguments[2]);
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: kolvfe_bezel_host FOLDER GAME_LINE SCREENSHOT\n"
                             "       kolvfe_bezel_host --artwork PATH\n");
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
