#pragma once
// "Glide Video Configuration": edits glide_renderer.cfg. A thin view of GlideSettings: every
// user change calls a model operation and the controls are refilled from the model.

#include "common/clock.h"
#include "config/file_set.h"
#include "config/glide_settings.h"
#include "ui/dialog_desktop.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kolv::ui {

class FormGlide final : public QDialog {
    Q_OBJECT

public:
    // Loads at once: the start values, then the file that context chooses. The desktop's clock
    // dates the file that Accept writes.
    FormGlide(const GameContext& context, DialogDesktop desktop, QWidget* parent = nullptr);

    const GlideSettings& settings() const { return m_settings; }

private:
    void buildControls();
    void FillToggleKeys();
    void AddToggleKey(const QString& name, int code);
    void placeControls();
    void connectControls();
    void refresh();
    void onAccept();

    GameContext m_context;
    DialogDesktop m_desktop;
    GlideSettings m_settings;

    // Check1(0) to Check1(7): Resolution, Filtering, Show FPS, Frame Skipping, Frame Limitation,
    // Frame Rate Detection, Frame Rate Manual, Off Screen Drawing.
    std::array<QCheckBox*, 8> m_check{};
    QComboBox* m_resolution = nullptr;
    QComboBox* m_filtering = nullptr;
    QLineEdit* m_frameRate = nullptr;
    QComboBox* m_offScreen = nullptr;
    QLabel* m_toggleLabel = nullptr;
    // cmbKey(1) to cmbKey(5), in the order of GlideToggle.
    std::array<QComboBox*, kGlideToggleCount> m_keys{};
    QPushButton* m_reset = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace kolv::ui
