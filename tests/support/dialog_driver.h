#pragma once
// Driving a dialog in a widget test as a user would: shown and active, its controls found by
// name, boxes clicked on their square, lists given keys, number boxes typed into.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace kolv::test {

// Shown and active, so that focus and typing reach it.
inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The child widget of that name; a missing one fails the test.
template <typename Widget>
Widget* findNamed(const QObject& parent, const QString& name)
{
    auto* widget = parent.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// A click on the box's square rather than its caption's middle.
inline void clickBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

inline void pressOnList(QComboBox* list, Qt::Key key)
{
    list->setFocus();
    QTest::keyClick(list, key);
}

// Clicks into the box, which selects its whole text, then types.
inline void typeInto(QLineEdit* box, const char* keys)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClicks(box, QLatin1String(keys));
}

}  // namespace kolv::test
