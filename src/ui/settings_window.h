#pragma once
// The window kind the core, Direct3D/OpenGL and Glide settings dialogs share: a modal tool
// window with a title and a close box, and no minimise or maximise box.

class QDialog;
class QString;

namespace kolv::ui {

void setUpSettingsWindow(QDialog& dialog, const QString& objectName, const QString& title);

}  // namespace kolv::ui
