#pragma once
// "Preparing Wine for the first start...": a small window beside the main window, not modal,
// shown while the Wine prefix is being created.

#include <QWidget>

namespace kolv::app {

class WineNote final : public QWidget {
    Q_OBJECT
public:
    explicit WineNote(QWidget* mainWindow);

    // Shows the note next to the main window, or hides it.
    void setPreparing(bool preparing);
};

}  // namespace kolv::app
