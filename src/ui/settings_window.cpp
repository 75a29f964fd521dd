/*
 * Names and titles a dialog, then makes it a modal tool window with only a title bar and a close
 * box.
 */
#include "ui/settings_window.h"

#include <QDialog>
#include <QString>

namespace kolv::ui {

void setUpSettingsWindow(QDialog& dialog, const QString& objectName, const QString& title)
{
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(title);
    // CustomizeWindowHint drops the default decorations, so only the hints listed here appear.
    dialog.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    dialog.setModal(true);
}

}  // namespace kolv::ui
