#pragma once
// The stand-in emulator's game window: the emulator's fixed title, the game and the settings
// it read, and a moving picture so that a host window visibly shows a running game.

#include "standin_run.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

class QPainter;

namespace kolv::standin {

class StandinWindow : public QWidget {
    Q_OBJECT
public:
    explicit StandinWindow(const StandinRun& run, QWidget* parent = nullptr);

    // How many animation steps have been drawn since the window opened.
    int frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void advance();
    void paintMotion(QPainter& painter) const;
    void paintFacts(QPainter& painter) const;

    QString m_heading;
    QStringList m_facts;
    QTimer m_timer;
    int m_frame = 0;
};

}  // namespace kolv::standin
