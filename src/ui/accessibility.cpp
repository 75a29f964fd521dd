/*
 * Gives screen readers names, roles and states for the program's controls.
 * installAccessibleControls registers a factory that Qt consults per class name while building
 * interfaces; it returns switch-button, picture or captioned-list interfaces for the program's own
 * classes. nameFromNeighbours separately walks a laid-out window and gives each reachable,
 * caption-less control the name of the nearest label or check box on the same parent. A label
 * whose buddy is the control wins outright.
 */
#include "ui/accessibility.h"

#include "ui/switch_button.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <limits>

namespace kolv::ui {
namespace {

// A caption as it is read: without its access-key mark and its closing colon.
QString spoken(QString caption)
{
    // A doubled && is a literal ampersand. It is parked on \x01 so that removing the single marks
    // spares it, then restored: "Save && E&xit:" becomes "Save & Exit".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    caption = caption.trimmed();
    // Every trailing colon is removed, and the blanks before them are trimmed again afterwards.
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

class AccessibleSwitch : public QAccessibleWidget {
public:
    explicit AccessibleSwitch(SwitchButton* button) : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set on the widget wins; the button's caption is spoken only when
        // there is none.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return spoken(button()->text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isOn();
        // Besides on or off from isOn, a state of 2 is reported as mixed.
        state.checkStateMixed = button()->state() == 2;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        // The press action is routed here too, so either action gives a single click instead of
        // the base widget's handling.
        if (name == toggleAction() || name == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    SwitchButton* button() const { return static_cast<SwitchButton*>(widget()); }
};

class AccessibleList : public QAccessibleWidget {
public:
    explicit AccessibleList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    // The name is the widget's: its accessible name, else its label's caption.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // The opened list with its entries, as Qt's own lists have it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* programInterfaces(const QString& className, QObject* object)
{
    // Class names are matched exactly. A subclass is reached when Qt asks again with the name of
    // its base class.
    if (className == QLatin1String(SwitchButton::staticMetaObject.className()))
        return new AccessibleSwitch(static_cast<SwitchButton*>(object));
    if (className == QLatin1String(PictureArea::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<PictureArea*>(object), QAccessible::Graphic);
    // Asked with the most derived class first: Qt's own QComboBox keeps Qt's interface.
    if (auto* list = qobject_cast<QComboBox*>(object);
        list != nullptr && className != QLatin1String(QComboBox::staticMetaObject.className()))
        return new AccessibleList(list);
    return nullptr;
}

bool wantsNeighboursName(const QWidget& control)
{
    // Controls outside the Tab order, or already named, are left alone; a button wants a
    // neighbour's name only when it has no text of its own.
    if (!(control.focusPolicy() & Qt::TabFocus) || !control.accessibleName().isEmpty())
        return false;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text().isEmpty();
    // Otherwise only lists, line edits and plain text edits qualify; any other widget, such as a
    // label, never does.
    return qobject_cast<const QComboBox*>(&control) || qobject_cast<const QLineEdit*>(&control)
           || qobject_cast<const QPlainTextEdit*>(&control);
}

QString captionOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return spoken(label->text());
    if (const auto* box = qobject_cast<const QCheckBox*>(&widget))
        return spoken(box->text());
    return {};
}

// How far a caption stands from the control: to its left in the same row, or, behind any
// caption to the left, right above it; max when it stands elsewhere.
int distance(const QRect& control, const QRect& caption)
{
    // Scores to the left are plain pixel gaps, and scores above start at 1 << 20, so any caption
    // to the left in the row beats any caption above.
    constexpr int kElsewhere = std::numeric_limits<int>::max();
    constexpr int kAbove = 1 << 20;
    const bool sameRow =
        caption.center().y() >= control.top() && caption.center().y() <= control.bottom();
    // The 2-pixel slack lets a caption that touches or slightly overlaps the control still count
    // as left of it; its score can then be as low as -2.
    if (sameRow && caption.right() <= control.left() + 2)
        return control.left() - caption.right();
    const bool overlapsColumn =
        caption.left() < control.right() && caption.right() > control.left();
    const int gap = control.top() - caption.bottom();
    // Above means sharing some columns and ending less than the control's height over it, with 2
    // pixels of overlap allowed. For example, a label 5 pixels over a 20-pixel box scores (1 <<
    // 20) + 5.
    if (overlapsColumn && gap >= -2 && gap < control.height())
        return kAbove + gap;
    return kElsewhere;
}

QString neighboursCaption(const QWidget& control)
{
    const QWidget* page = control.parentWidget();
    const QRect place = control.geometry();
    QString best;
    int nearest = std::numeric_limits<int>::max();
    // Only direct siblings are compared, so all the geometries are in the same parent's
    // coordinates.
    for (const QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString caption = other == &control ? QString() : captionOf(*other);
        if (caption.isEmpty())
            continue;
        // A label whose buddy is this control is returned at once, before any distance is
        // compared.
        if (const auto* label = qobject_cast<const QLabel*>(other);
            label && label->buddy() == &control)
            return caption;
        const int away = distance(place, other->geometry());
        // The strict comparison keeps the first sibling among equal scores. A caption scoring max
        // never becomes best, because nearest starts at max.
        if (away < nearest) {
            nearest = away;
            best = caption;
        }
    }
    return best;
}

}  // namespace

void installAccessibleControls()
{
    QAccessible::installFactory(programInterfaces);
}

void nameFromNeighbours(QWidget& window)
{
    // Activating the layout first gives the controls the geometry that distance relies on.
    if (QLayout* layout = window.layout())
        layout->activate();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // neighboursCaption looks through the control's parent, so controls without a parent are
        // skipped.
        if (!wantsNeighboursName(*control) || control->parentWidget() == nullptr)
            continue;
        const QString caption = neighboursCaption(*control);
        // When no caption is found, the control keeps its empty name. Once named, a control is
        // skipped by later calls, so a second run does not rename it.
        if (!caption.isEmpty())
            control->setAccessibleName(caption);
    }
}

}  // namespace kolv::ui
