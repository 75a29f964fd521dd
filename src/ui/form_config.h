#pragma once
// "Kolv Config": edits kolv.cfg and the two front-end switches of the core settings. A thin view
// of CoreSettings: every user change calls a model operation and the controls are refilled
// from the model; Accept writes through the model, Cancel writes nothing.

#include "common/clock.h"
#include "config/core_settings.h"
#include "config/emulator_path.h"
#include "config/file_set.h"
#include "settings/settings_store.h"
#include "ui/dialog_desktop.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace kolv::ui {

class FormConfig final : public QDialog {
    Q_OBJECT

public:
    // Loads at once: the start values, the kolv.cfg that context chooses and the two stored
    // switches. settings must outlive the dialog; the desktop's clock dates the written file.
    FormConfig(const GameContext& context, std::string kolvVer, SettingsStore& settings,
               DialogDesktop desktop, QWidget* parent = nullptr);

    const CoreSettings& values() const { return m_values; }

    // The desktop's folder chooser, opened at the roms folder or its nearest existing parent.
    QString BrowseFolder(const QString& prompt);

private:
    void buildControls();
    void buildMenu();
    void placeControls();
    void connectControls();
    void refresh();
    void onReset();
    void onAccept();

    GameContext m_context;
    SettingsStore& m_settings;
    DialogDesktop m_desktop;
    CoreSettings m_values;

    std::array<QCheckBox*, kCoreCheckCount> m_check{};
    // Text1(2), Text1(4), Text1(8), Text1(11), in the order of kCoreNumbers.
    std::array<QLineEdit*, kCoreNumbers.size()> m_number{};
    QLabel* m_pathLabel = nullptr;
    QLineEdit* m_path = nullptr;
    QPushButton* m_browse = nullptr;
    QCheckBox* m_listAvailable = nullptr;
    QCheckBox* m_trainer = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_cancel = nullptr;
    QMenu* m_defaults = nullptr;
};

}  // namespace kolv::ui
