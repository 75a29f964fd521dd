#pragma once
// A drop-down list whose shown entry, when it is too long for the box, ends in "…"; the box's
// tool tip then gives the whole entry after the tool tip the box has anyway.

#include <QComboBox>
#include <QString>

namespace kolv::ui {

class ElidingComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    // The tool tip while the entry shows whole.
    void setOwnToolTip(const QString& toolTip);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_ownToolTip;
};

}  // namespace kolv::ui
