#pragma once
// cmbGames: the drop-down game list. A letter or digit typed without Shift, Ctrl or Alt first
// jumps to the next game whose title begins with it; the list then handles the key as usual.
// Its opened list is 300 pixels high at most; a title too long for the box ends in "…", and
// the box's tool tip gives it whole.

#include "ui/eliding_combo.h"

#include <string>
#include <vector>

namespace kolv::app {

inline constexpr int kOpenedListHeight = 300;

class GameCombo final : public ui::ElidingComboBox {
    Q_OBJECT
public:
    explicit GameCombo(QWidget* parent = nullptr);

    // Replaces the entries (8-bit game lines) and selects position selected, -1 for none,
    // without emitting currentIndexChanged; the caller runs its selection handling itself.
    void setGames(const std::vector<std::string>& games, int selected);
    const std::vector<std::string>& games() const { return m_games; }
    // The selected game line, "" when none.
    std::string gameLine() const;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<std::string> m_games;
};

// The character a key gives for the type-ahead: capital letters and digits, 0 for any other.
char typeAheadKey(int key);

}  // namespace kolv::app
