#pragma once
// "Pellmar's Kolv Controller Configurator": the controller dialog that edits controller.cfg.
// A thin view of ControllerSettings: each user change calls a model operation and the
// controls are refilled from the model with their signals blocked.

#include "common/clock.h"
#include "config/controller_settings.h"
#include "config/emulator_path.h"
#include "config/file_set.h"
#include "ui/dialog_desktop.h"
#include "ui/twips.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QIcon;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QPoint;

namespace kolv::ui {

class ClickableLabel;
class PressCapture;

class FormController final : public QDialog {
    Q_OBJECT

public:
    // Loads at once: the key lists, then the file that the context chooses, showing player 1.
    FormController(const GameContext& context, const QIcon& icon, DialogDesktop desktop,
                   QWidget* parent = nullptr);

    const ControllerSettings& settings() const { return m_settings; }

    // Accept (btnOK, Enter): writes controller.cfg and the game's copy, then closes.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMainPage();
    void buildKeyRows();
    void buildButtonRows();
    void buildBottom();
    void buildCombosPage();
    void orderTabs();
    void connectControls();
    void connectCombosPage();
    void refresh();
    void refreshTexts();
    void showCombos(bool shown);
    void addCombo();
    void showMessage(const QString& title, const QString& text);
    // Pressing keys and gamepad inputs to choose entries (form_controller_press.cpp).
    void buildPressControls();
    void connectPress();
    void startPress(std::vector<int> selectors);
    void showSelectorMenu(int selector, const QPoint& place);
    void paintSelectors();

    GameContext m_context;
    DialogDesktop m_desktop;
    ControllerSettings m_settings;
    Twips m_unit;  // the dialog's measures for the font in use

    std::array<QComboBox*, kSelectorCount> m_keys{};                          // cmbKey(0) to (21)
    std::array<QPushButton*, ControllerSettings::kButtonCount> m_autoFire{};  // Check1
    std::array<QLabel*, ControllerSettings::kButtonCount> m_autoCaptions{};   // lblAuto
    std::array<QPushButton*, 2> m_players{};                                  // optPlayer
    QButtonGroup* m_playerGroup = nullptr;
    QCheckBox* m_kaillera = nullptr;     // chkKaillera
    QCheckBox* m_autoFireAll = nullptr;  // chkAutoFire
    QCheckBox* m_directX = nullptr;      // chkDirectX
    QPushButton* m_soulEdge = nullptr;
    QPushButton* m_combos = nullptr;          // btnCombos
    std::array<QPushButton*, 5> m_layouts{};  // btnDefault(0) to (4)
    QPushButton* m_accept = nullptr;          // btnOK
    QPushButton* m_close = nullptr;           // btnClose
    ClickableLabel* m_credits = nullptr;      // lblCredits(0)
    QPushButton* m_pressKeys = nullptr;       // btnPressKeys
    QPushButton* m_stopPress = nullptr;       // btnStopPress, beside it during a capture
    QLabel* m_pressLine = nullptr;            // lblPress, for the credits during a capture
    PressCapture* m_press = nullptr;
    std::array<QColor, kSelectorCount> m_selectorColours{};  // each selector's group colour
    int m_marked = -1;                                       // the selector waiting for a press

    QFrame* m_combosPage = nullptr;                // frmCombos
    QPlainTextEdit* m_definitions = nullptr;       // txtCombos
    std::array<QPlainTextEdit*, 2> m_comboKeys{};  // txtCombo(0), txtCombo(1)
    QComboBox* m_comboPlayer = nullptr;            // cmbPlayer
    QComboBox* m_comboId = nullptr;                // cmbCID
    QPushButton* m_help = nullptr;                 // btnComboHlp
    QPushButton* m_add = nullptr;                  // btnAdd
    QPushButton* m_back = nullptr;                 // btnBack
};

}  // namespace kolv::ui
