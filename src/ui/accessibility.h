#pragma once
// What a screen reader hears of the program's controls: each control a person can reach has a
// name (its caption, or the caption of the label or check box beside it) and a role that fits
// how it behaves.

#include <QComboBox>
#include <QWidget>

namespace kolv::ui {

// A drop-down list that a screen reader hears by its name (accessibleName, else its label's),
// with the entry it shows as its value. Qt's own lists say only the entry on Linux ("5", "0").
// Every program list that derives from QComboBox is heard so, once the interfaces are installed.
class CaptionedList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// An area that shows a picture (the screenshot): a screen reader hears it as a picture, by its
// name and its description ("Screenshot of ..."), not as an empty filler.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// A switch drawn as a button (SwitchButton) is a button that stays pressed in or out, with its
// state, not a check box; a list of the program's is heard by its name; a picture area is a
// picture. Installs the interfaces that say so; once, before any window shows.
void installAccessibleControls();

// Names each control of window that has no caption and no accessible name of its own (lists,
// text and number boxes, caption-less buttons) after the caption that stands beside it: a
// label or check box to its left in the same row, else one right above it, among the controls
// of the same page. Call it once the controls have their places.
void nameFromNeighbours(QWidget& window);

}  // namespace kolv::ui
