#pragma once
// "Texture Filtering": the Direct3D/OpenGL renderer dialog that edits renderer.cfg. A thin
// view of RendererSettings: each user change calls a model operation and the controls are
// refilled from the model with their signals blocked.

#include "config/file_set.h"
#include "config/renderer_settings.h"
#include "ui/dialog_desktop.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kolv {
class Clock;
}

namespace kolv::ui {

class FormVideo final : public QDialog {
    Q_OBJECT

public:
    // Loads at once: the design values, the lists' start entries, then the file that the
    // context chooses. The desktop's clock dates the file that Accept writes.
    FormVideo(const GameContext& context, DialogDesktop desktop, QWidget* parent = nullptr);

    const RendererSettings& settings() const { return m_settings; }

    // Accept (Command1, Enter): writes renderer.cfg and the game's copy, then closes.
    void accept() override;

private:
    void buildControls();
    void placeControls();
    void connectControls();
    void refresh();
    QCheckBox* check(RendererBox box) const;
    QLineEdit* textBox(RendererText text) const;
    QComboBox* list(RendererList list) const;

    GameContext m_context;
    DialogDesktop m_desktop;
    RendererSettings m_settings;

    std::array<QCheckBox*, RendererSettings::kBoxCount> m_check{};     // Check1(0) to Check1(12)
    std::array<QLineEdit*, RendererSettings::kTexts.size()> m_text{};  // Text1(0), (2), (3)
    std::array<QComboBox*, RendererSettings::kListCount> m_lists{};    // in List order
    QComboBox* m_preset = nullptr;                                     // Combo1
    std::array<QPushButton*, 2> m_depth{};                             // Option1(0), Option1(1)
    QButtonGroup* m_depthGroup = nullptr;
    QPushButton* m_reset = nullptr;   // Command3
    QPushButton* m_accept = nullptr;  // Command1
    QPushButton* m_cancel = nullptr;  // Command2
};

}  // namespace kolv::ui
