/*
 * A tool window owned by the main window and kept above it, holding a fixed text and an endless
 * progress bar; setPreparing places it beside its owner and shows it, or hides it.
 */
#include "app/wine_note.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kolv::app {

WineNote::WineNote(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("wineNote"));
    setWindowTitle(QStringLiteral("Wine"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Preparing Wine for the first start\u2026"), this));
    auto* busy = new QProgressBar(this);
    busy->setRange(0, 0);  // no known end: a moving bar
    layout->addWidget(busy);
}

void WineNote::setPreparing(bool preparing)
{
    if (!preparing) {
        hide();
        return;
    }
    adjustSize();
    const QWidget* owner = parentWidget();
    // It is placed again on each showing, 8 pixels right of the owner's frame with the top edges
    // level. The owner is dereferenced, so the constructor needs a non-null parent.
    move(owner->frameGeometry().topRight() + QPoint(8, 0));
    show();
}

}  // namespace kolv::app
