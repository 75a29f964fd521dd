#pragma once
// What the settings dialogs share: their window kind, the rule and button row under their
// controls, number boxes, and one way to bind a control to a model operation. Every dialog is
// a thin view of its model: a user's change calls the model's operation, then the dialog
// refills its controls from the model with their signals blocked.

#include "common/number_box.h"
#include "common/tri_state.h"

#include <QList>
#include <QSignalBlocker>

#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QObject;
class QPushButton;
class QString;
class QWidget;

namespace kolv::ui {

// A modal tool window with a title and a close box, and no minimise or maximise box.
void setUpSettingsWindow(QDialog& dialog, const QString& objectName, const QString& title);

QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& caption);

// Under the controls: a sunken rule named "Frame1", then the left buttons at the left edge and
// the right buttons at the right edge.
void addRuleAndButtons(QBoxLayout& column, QWidget* parent,
                       std::initializer_list<QPushButton*> left,
                       std::initializer_list<QPushButton*> right);

// A number box: typed characters pass only when the model's rule takes them (Backspace, Enter,
// Tab and shortcuts are not typing), and the whole text is selected when the box gets the
// focus, by Tab or by a click, so that typing replaces it. Wide enough for limit + 1 digits.
void makeNumberBox(QLineEdit* box, NumberBoxTyping typing);

// The focus selects the whole text, also when a click brought it.
void selectAllOnFocus(QLineEdit* box);

// Gives the box the text unless it holds it already: setting equal text again would move the
// cursor of a box being typed into. Signals are the caller's to block.
void showText(QLineEdit* box, const QString& text);

// A check box in the model's state. Only a grey box is three-state, so that a click never
// offers the grey state: once the box leaves it, a click ticks or clears.
void showState(QCheckBox* box, TriState state);

// An opened list at most height pixels high (logical pixels, so it grows with the screen's
// scale), in every style: as many rows as fit, the rest reached by scrolling. Call it again
// when the entries change.
void limitOpenedList(QComboBox* list, int height);

// Tab visits the window's controls as they stand on the screen: row by row from the top, each
// row from the left. Call it once the controls have their places (after the layout is set).
// Returns the order, for a window that moves a group of controls within it.
QList<QWidget*> setTabOrderByScreen(QWidget& window);

// Blocks the signals of every given object for its own lifetime.
class SignalBlockers {
public:
    template <typename Range>
    explicit SignalBlockers(const Range& objects)
    {
        for (QObject* object : objects)
            m_blockers.emplace_back(object);
    }
    SignalBlockers(std::initializer_list<QObject*> objects)
    {
        for (QObject* object : objects)
            m_blockers.emplace_back(object);
    }

private:
    std::vector<QSignalBlocker> m_blockers;
};

// Connects a control to a model operation, each call followed by the dialog's refresh. Most
// bindings take the user's changes only (a click, a list choice, an edit); selected and toggled
// take every change of the control's state, also one made from code, for the controls whose
// change handling runs either way.
class Binder {
public:
    Binder(QObject* context, std::function<void()> refresh);

    void clicked(QAbstractButton* control, std::function<void(bool on)> operation) const;
    void pressed(QAbstractButton* control, std::function<void()> operation) const;
    void chosen(QComboBox* control, std::function<void(int position)> operation) const;
    void edited(QLineEdit* control, std::function<void(const QString& text)> operation) const;
    void selected(QComboBox* control, std::function<void(int position)> operation) const;
    void toggled(QAbstractButton* control, std::function<void(bool on)> operation) const;

private:
    QObject* m_context;
    std::function<void()> m_refresh;
};

}  // namespace kolv::ui
