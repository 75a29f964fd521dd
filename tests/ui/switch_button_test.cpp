// The main window's switches (Log, Game Setting, Close): three states that a player can tell
// apart at a glance, and the rules of going between them.

#include "ui/button_faces.h"
#include "ui/switch_button.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace kolv::ui {
namespace {

struct Painted {
    QColor face;     // beside the caption
    QColor caption;  // the darkest pixel on the caption's row, on a light face
};

// A switch built as the main window builds it: white, drawn pressed while on.
std::unique_ptr<SwitchButton> mainWindowSwitch()
{
    auto button = std::make_unique<SwitchButton>(QStringLiteral("Game Setting"));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    button->setAutoFillBackground(true);
    button->setPalette(palette);
    ui::showPressedWhenOn(button.get());
    button->resize(120, 30);
    button->show();
    return button;
}

Painted painted(SwitchButton& button)
{
    const QImage image = button.grab().toImage();
    const int row = image.height() / 2;
    Painted result{image.pixelColor(std::max(image.width() / 10, 4), row), Qt::white};
    for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
        const QColor pixel = image.pixelColor(x, row);
        if (pixel.lightness() < result.caption.lightness())
            result.caption = pixel;
    }
    return result;
}

TEST(SwitchButton, OffOnAndGreyLookDifferent)
{
    const auto button = mainWindowSwitch();
    const Painted off = painted(*button);
    button->setState(1);
    const Painted on = painted(*button);
    button->setState(2);
    const Painted grey = painted(*button);

    EXPECT_GE(ui::contrastRatio(on.face, off.face), 3.0) << "on against off";
    EXPECT_GE(ui::contrastRatio(on.face, grey.face), 3.0) << "on against grey";
    // Grey is raised like off, its caption dimmed: clearly lighter than off's.
    EXPECT_EQ(grey.face, off.face);
    EXPECT_GE(grey.caption.lightness() - off.caption.lightness(), 60)
        << grey.caption.name().toStdString() << " against " << off.caption.name().toStdString();
}

TEST(SwitchButton, StatesAndTheirChanges)
{
    const struct {
        const char* what;
        int from;
        int set;
        int expected;
        bool signalled;
    } cases[] = {
        {"off to on", 0, 1, 1, true},
        {"on to off", 1, 0, 0, true},
        {"off to grey", 0, 2, 2, true},
        {"grey to off", 2, 0, 0, true},
        {"grey to on", 2, 1, 1, true},
        {"on to grey", 1, 2, 2, true},
        {"the same state", 1, 1, 1, false},
        {"a state below 0 is refused", 1, -1, 1, false},
        {"a state above 2 is refused", 2, 3, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SwitchButton button(QStringLiteral("Log"));
        button.setState(c.from);
        QSignalSpy changed(&button, &SwitchButton::stateChanged);
        button.setState(c.set);
        EXPECT_EQ(button.state(), c.expected);
        EXPECT_EQ(changed.count(), c.signalled ? 1 : 0);
    }
}

TEST(SwitchButton, AClickOnGreyTurnsItOn)
{
    SwitchButton button(QStringLiteral("Close"));
    button.setState(2);
    QSignalSpy changed(&button, &SwitchButton::stateChanged);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(button.state(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
}

}  // namespace
}  // namespace kolv::ui
