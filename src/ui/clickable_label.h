#pragma once
// A label that reports a click, for the credit lines that open their web address.

#include <QLabel>

namespace kolv::ui {

class ClickableLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace kolv::ui
