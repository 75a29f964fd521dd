#pragma once
// A label that reports a click, for the credit lines that open their web address. It takes the
// focus like a link, shows it, and Enter, Return or Space open it as a click does.

#include <QLabel>

namespace kolv::ui {

class ClickableLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kolv::ui
