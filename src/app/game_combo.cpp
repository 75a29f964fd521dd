/*
 * Fills the drop-down with game lines and moves the selection when a letter or digit is typed. The
 * lines are kept as the caller's byte strings in m_games, in the same order as the items, which
 * show them as 8-bit text; gameLine maps the current index back to those bytes. A key press first
 * goes through typeAheadKey and typeAheadPosition, then on to the combo box's own handling.
 */
#include "app/game_combo.h"

#include "catalogue/type_ahead.h"
#include "qt_text/qt_text.h"
#include "ui/dialog_kit.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace kolv::app {

char typeAheadKey(int key)
{
    // Qt's letter and digit codes are consecutive, so the offset gives the character: Qt::Key_C is
    // Key_A + 2, giving 'C'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<char>('0' + (key - Qt::Key_0));
    return 0;
}

GameCombo::GameCombo(QWidget* parent) : ElidingComboBox(parent)
{
    setEditable(false);
}

void GameCombo::setGames(const std::vector<std::string>& games, int selected)
{
    // Without the blocker, clear, addItems and setCurrentIndex would each emit currentIndexChanged
    // while the list is half built.
    const QSignalBlocker blocker(this);
    clear();
    m_games = games;
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(games.size()));
    for (const std::string& game : games)
        lines << eightBitText(game);
    addItems(lines);
    setCurrentIndex(selected);
}

std::string GameCombo::gameLine() const
{
    const int index = currentIndex();
    // currentIndex is -1 with no selection; both ends are checked so m_games is never indexed
    // outside its size.
    if (index < 0 || static_cast<std::size_t>(index) >= m_games.size())
        return {};
    return m_games[static_cast<std::size_t>(index)];
}

void GameCombo::showPopup()
{
    ui::limitOpenedList(this, kOpenedListHeight);
    QComboBox::showPopup();
}

void GameCombo::keyPressEvent(QKeyEvent* event)
{
    // Only Shift, Ctrl and Alt stop the jump; any other modifier does not.
    const auto held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const char key = typeAheadKey(event->key());
    if (!held && key != 0) {
        const int position = typeAheadPosition(m_games, currentIndex(), key);
        if (position != currentIndex())
            setCurrentIndex(position);
    }
    // Reached for every key, jump or not, so arrows, Enter and the rest behave as usual.
    QComboBox::keyPressEvent(event);
}

}  // namespace kolv::app
