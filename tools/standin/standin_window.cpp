/*
 * A Qt window that shows the prepared run: a heading with the game number, a list of facts and a
 * moving picture. The facts are the version, each file read with its settings, and the window
 * size. A QTimer fires every kFrameMs milliseconds; advance then bumps m_frame and asks for a
 * repaint. paintEvent fills the background, draws the spinning spokes and the bouncing ball from
 * m_frame, and then draws the text on top. Escape closes the window.
 */
#include "standin_window.h"

#include "emulator/emulator_facts.h"
#include "standin_report.h"

#include <QKeyEvent>
#include <QPainter>
#include <QtMath>

namespace kolv::standin {
namespace {

constexpr int kFrameMs = 40;
constexpr int kBallRadius = 18;
constexpr int kMargin = 12;

QString latin1(const std::string& text)
{
    // Latin-1 maps each byte to one character, so paths and settings show whatever their encoding.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList factsOf(const StandinRun& run)
{
    QStringList facts;
    facts << QStringLiteral("Version %1").arg(latin1(run.executable.version));
    // Files that were not named are skipped; an unreadable one still lists its path but no
    // settings.
    for (const auto* file : {&run.core, &run.renderer}) {
        if (!*file)
            continue;
        facts << latin1((*file)->path);
        for (const Setting& setting : (*file)->settings)
            facts << QStringLiteral("  %1 = %2").arg(latin1(setting.key), latin1(setting.value));
    }
    facts << QStringLiteral("Window %1").arg(latin1(sizeText(run.window)));
    return facts;
}

// Position of a point bouncing between 0 and span with the given speed per frame.
int bounce(int frame, int speed, int span)
{
    // A window no larger than the ball leaves no room to move, and this also keeps the modulo
    // below away from zero.
    if (span <= 0)
        return 0;
    // Folds the motion onto a path of length 2*span. For example, frame 20, speed 7 and span 100
    // give 140 % 200 = 140, which is past span, so the point is at 200 - 140 = 60 on its way back.
    const int travelled = (frame * speed) % (2 * span);
    return travelled <= span ? travelled : 2 * span - travelled;
}

}  // namespace

StandinWindow::StandinWindow(const StandinRun& run, QWidget* parent)
    : QWidget(parent),
      m_heading(QStringLiteral("Game %1").arg(run.game.value_or(0))),
      m_facts(factsOf(run))
{
    setObjectName(QStringLiteral("standinWindow"));
    setWindowTitle(QString::fromStdString(emulatorWindowTitle()));
    // The fixed size keeps the picture and text layout at the renderer's window size.
    setFixedSize(run.window.width, run.window.height);
    // paintEvent covers every pixel with fillRect first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_timer, &QTimer::timeout, this, &StandinWindow::advance);
    m_timer.start(kFrameMs);
}

void StandinWindow::advance()
{
    ++m_frame;
    update();
}

void StandinWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(16, 24, 48));
    paintMotion(painter);
    paintFacts(painter);
}

void StandinWindow::paintMotion(QPainter& painter) const
{
    const QPoint centre = rect().center();
    const int radius = qMin(width(), height()) / 3;
    // save and restore undo the translation and rotations, so the ball is drawn in window
    // coordinates.
    painter.save();
    painter.translate(centre);
    // The wheel turns 3 degrees per frame. Each of the 12 spokes turns a further 30 degrees,
    // filling the circle, with hue stepping 30 per spoke.
    painter.rotate(m_frame * 3.0);
    for (int spoke = 0; spoke < 12; ++spoke) {
        painter.setPen(QPen(QColor::fromHsv((spoke * 30 + m_frame * 4) % 360, 200, 230), 4));
        painter.drawLine(QPoint(radius / 3, 0), QPoint(radius, 0));
        painter.rotate(30.0);
    }
    painter.restore();

    // Adding the radius keeps the whole ball inside: its centre moves between kBallRadius and
    // width minus kBallRadius.
    const int x = bounce(m_frame, 7, width() - 2 * kBallRadius) + kBallRadius;
    const int y = bounce(m_frame, 5, height() - 2 * kBallRadius) + kBallRadius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 200, 40));
    painter.drawEllipse(QPoint(x, y), kBallRadius, kBallRadius);
}

void StandinWindow::paintFacts(QPainter& painter) const
{
    QFont font = painter.font();
    font.setPointSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetrics headingMetrics(font);
    int y = kMargin + headingMetrics.ascent();
    painter.drawText(kMargin, y, m_heading);
    y += headingMetrics.descent() + kMargin;

    font.setPointSize(9);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QColor(200, 210, 230));
    const QFontMetrics metrics(font);
    for (const QString& fact : m_facts) {
        y += metrics.height();
        // Facts that would pass the bottom margin are dropped rather than drawn off the edge.
        if (y > height() - kMargin)
            break;
        painter.drawText(kMargin, y, fact);
    }
}

void StandinWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Other keys get QWidget's default handling.
    QWidget::keyPressEvent(event);
}

}  // namespace kolv::standin
