#pragma once
// "Kolv Config": edits kolv.cfg and the two front-end switches of the core settings. A thin view
// of CoreSettings: every user change calls a model operation and the controls are refilled
// from the model; Accept writes through the model, Cancel writes nothing.

#include "common/clock.h"
#include "config/core_settings.h"
#include "config/emulator_path.h"
#include "config/file_set.h"
#include "settings/settings_store.h"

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
    // Shows a folder chooser owned by owner with the prompt as its title, opened at start;
    // returns the chosen folder, or "" when the user cancels.
    using FolderChooser =
        std::function<QString(QWidget* owner, const QString& prompt, const QString& start)>;

    // Loads at once: the start values, the kolv.cfg that context chooses and the two stored
    // switches. settings and clock must outlive the dialog; the clock dates the written file.
    FormConfig(const GameContext& context, std::string kolvVer, SettingsStore& settings,
               const Clock& clock, QWidget* parent = nullptr);

    const CoreSettings& values() const { return m_values; }

    // The folder chooser, opened at the roms folder or its nearest existing parent: the
    // system's own unless replaced (tests replace it).
    QString BrowseFolder(const QString& prompt);
    void setFolderChooser(FolderChooser chooser) { m_chooser = std::move(chooser); }
    // How the emulator names the roms folder in kolv.cfg (its Windows form under Wine); by
    // default as it is.
    void setPathForEmulator(PathForEmulator form) { m_pathForEmulator = std::move(form); }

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
    const Clock& m_clock;
    CoreSettings m_values;
    FolderChooser m_chooser;
    PathForEmulator m_pathForEmulator;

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
