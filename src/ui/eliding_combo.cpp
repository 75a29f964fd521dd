/*
 * Paints the combo box itself, so the shown entry is cut to fit with a trailing ellipsis. The tool
 * tip is rebuilt on every paint from the caller's own tip and, when the entry is cut, the whole
 * entry.
 */
#include "ui/eliding_combo.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace kolv::ui {

void ElidingComboBox::setOwnToolTip(const QString& toolTip)
{
    m_ownToolTip = toolTip;
    setToolTip(toolTip);
}

void ElidingComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The style draws the entry one pixel in from either side of the edit field.
    const QRect textArea =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
            .adjusted(1, 0, -1, 0);
    const QString elided =
        fontMetrics().elidedText(option.currentText, Qt::ElideRight, textArea.width());
    // Example: an own tip "Folder" and a cut entry give "Folder" with the whole entry on the next
    // line. An entry that fits restores the plain own tip.
    if (elided == option.currentText)
        setToolTip(m_ownToolTip);
    else if (m_ownToolTip.isEmpty())
        setToolTip(option.currentText);
    else
        setToolTip(m_ownToolTip + QLatin1Char('\n') + option.currentText);
    option.currentText = elided;
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace kolv::ui
