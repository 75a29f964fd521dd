/*
 * Builds the pieces that the settings dialogs share. Two event filters, each owned by the line
 * edit it watches, add select-on-focus and a typing rule to a box, and makeNumberBox installs
 * both. setTabOrderByScreen reads the laid-out places of the controls and chains the tab order
 * from them. Binder connects each control to a model operation that is always followed by the
 * dialog's refresh, with the context object as receiver, so every binding ends when that object is
 * destroyed.
 */
#include "ui/dialog_kit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <algorithm>

namespace kolv::ui {
namespace {

// Selects a box's whole text when it gets the focus. The selection is made after the focus
// change, so that the click that brought the focus does not clear it again.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    // The immediate selectAll covers focus that comes by keyboard. The queued one runs after the
    // rest of the event's handling, including a mouse press that places the cursor. The event is
    // never consumed, so the box still handles its focus itself.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // The filter is installed only by selectAllOnFocus, and always on a QLineEdit, so the
            // unchecked cast holds.
            auto* box = static_cast<QLineEdit*>(watched);
            box->selectAll();
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
        return false;
    }
};

// Lets through the key presses that type what the rule takes, and every key that types nothing.
class NumberBoxFilter : public QObject {
public:
    NumberBoxFilter(QObject* parent, NumberBoxTyping typing) : QObject(parent), m_typing(typing) {}

protected:
    // Returning true drops the key press. Each typed character is put to the rule in turn, with
    // the count of characters already kept before it. That count starts at the unselected text,
    // because typing replaces the selection. Example: in "123" with "23" selected, typing "4" asks
    // takes('4', 1).
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Keys that type nothing, such as arrows and modifiers, and control keys go on to the box
        // and the dialog.
        if (typed.isEmpty() || isControlKey(typed))
            return false;
        auto* box = static_cast<QLineEdit*>(watched);
        auto kept = static_cast<std::size_t>(box->text().size() - box->selectedText().size());
        for (const char32_t character : typed.toUcs4()) {
            if (!m_typing.takes(character, kept++))
                return true;
        }
        return false;
    }

private:
    // Enter, Escape and Tab belong to the dialog; Delete and shortcuts edit. Backspace is the
    // one control character that the rule itself answers for.
    static bool isControlKey(const QString& typed)
    {
        // at(0) is reached only for non-empty text. Only a single character counts. Codes below
        // 0x20 include Enter, Escape, Tab and Ctrl shortcuts, and 0x7F is Delete; Backspace is
        // excepted.
        const char16_t code = typed.at(0).unicode();
        return typed.size() == 1 && code != u'\b' && (code < 0x20 || code == 0x7F);
    }

    // Held by value, so the caller's rule need not outlive the filter.
    NumberBoxTyping m_typing;
};

}  // namespace

void setUpSettingsWindow(QDialog& dialog, const QString& objectName, const QString& title)
{
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(title);
    // CustomizeWindowHint keeps only the hints listed, so the minimise and maximise boxes are left
    // out.
    dialog.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    dialog.setModal(true);
}

QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

// The stretch between the two lists pushes them to opposite edges; either list may be empty. The
// new row layout is owned by column once it is added.
void addRuleAndButtons(QBoxLayout& column, QWidget* parent,
                       std::initializer_list<QPushButton*> left,
                       std::initializer_list<QPushButton*> right)
{
    auto* rule = new QFrame(parent);
    rule->setObjectName(QStringLiteral("Frame1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    column.addWidget(rule);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : left)
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton* button : right)
        buttons->addWidget(button);
    column.addLayout(buttons);
}

void selectAllOnFocus(QLineEdit* box)
{
    box->installEventFilter(new SelectOnFocus(box));
}

void showText(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

void showState(QCheckBox* box, TriState state)
{
    box->setTristate(state == TriState::Grey);
    box->setCheckState(state == TriState::Grey ? Qt::PartiallyChecked
                       : state == TriState::On ? Qt::Checked
                                               : Qt::Unchecked);
}

void makeNumberBox(QLineEdit* box, NumberBoxTyping typing)
{
    // The width of limit + 1 zeros in the box's font is added to the box's own minimum, so the
    // frame and margins still fit. Example: a limit of 3 measures "0000".
    const int digits = box->fontMetrics().horizontalAdvance(
        QString(static_cast<qsizetype>(typing.limit) + 1, QLatin1Char('0')));
    box->setFixedWidth(box->minimumSizeHint().width() + digits);
    // Typed characters go through the key filter only; an input method would bypass it.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    selectAllOnFocus(box);
    box->installEventFilter(new NumberBoxFilter(box, typing));
}

void limitOpenedList(QComboBox* list, int height)
{
    // Some styles open the list over the whole screen and ignore the row limit; the list
    // drops down below the box instead, where the limit holds.
    const QString dropDown = QStringLiteral("QComboBox { combobox-popup: 0; }");
    // The sheets are compared first, so repeat calls, made whenever the entries change, leave an
    // equal style sheet alone.
    if (list->styleSheet() != dropDown)
        list->setStyleSheet(dropDown);
    // max(1, …) keeps the division defined when the row hint is zero or negative, as for an empty
    // list, and at least one row is always shown. Example: a height of 300 with rows 20 high gives
    // 15 visible items.
    const int rowHeight = std::max(1, list->view()->sizeHintForRow(0));
    list->setMaxVisibleItems(std::max(1, height / rowHeight));
}

QList<QWidget*> setTabOrderByScreen(QWidget& window)
{
    // Activating the layout first gives every control its final place, since the sorts below read
    // positions.
    if (QLayout* layout = window.layout())
        layout->activate();
    QList<QWidget*> controls;
    // The candidates are controls that take focus by Tab, would be visible with the window, and
    // pass their focus to no proxy.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(&window)
            && !child->focusProxy())
            controls.append(child);
    }
    const auto place = [&window](const QWidget* control) {
        return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
    };
    // A stable sort keeps findChildren order for controls with the same top.
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget* a, const QWidget* b) {
        return place(a).top() < place(b).top();
    });
    // A row holds the controls whose middle lies within the first control's height.
    QList<QWidget*> order;
    // Example: a first control at top 10, height 24, has bottom 33. One at top 14, height 20, has
    // centre 23 and joins its row. One at top 40 starts the next row.
    for (qsizetype start = 0; start < controls.size();) {
        const QRect first = place(controls[start]);
        qsizetype end = start + 1;
        while (end < controls.size() && place(controls[end]).center().y() <= first.bottom())
            ++end;
        QList<QWidget*> row = controls.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(), [&](const QWidget* a, const QWidget* b) {
            return place(a).left() < place(b).left();
        });
        order.append(row);
        start = end;
    }
    // Neighbours are chained pairwise, so one control or none leaves nothing to chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return order;
}

Binder::Binder(QObject* context, std::function<void()> refresh)
    : m_context(context), m_refresh(std::move(refresh))
{
}

void Binder::clicked(QAbstractButton* control, std::function<void(bool)> operation) const
{
    // Each lambda holds its own copy of refresh, so the Binder may go out of scope once its
    // bindings are made.
    QObject::connect(control, &QAbstractButton::clicked, m_context,
                     [operation = std::move(operation), refresh = m_refresh](bool on) {
                         operation(on);
                         refresh();
                     });
}

void Binder::pressed(QAbstractButton* control, std::function<void()> operation) const
{
    // Reuses clicked and drops the checked flag.
    clicked(control, [operation = std::move(operation)](bool) { operation(); });
}

void Binder::chosen(QComboBox* control, std::function<void(int)> operation) const
{
    // activated is sent again when the user picks the entry already shown, so the operation may
    // see the same position twice.
    QObject::connect(control, &QComboBox::activated, m_context,
                     [operation = std::move(operation), refresh = m_refresh](int position) {
                         operation(position);
                         refresh();
                     });
}

void Binder::edited(QLineEdit* control, std::function<void(const QString&)> operation) const
{
    // textEdited is not sent by setText, so refilling the box from the model does not come back
    // here.
    QObject::connect(control, &QLineEdit::textEdited, m_context,
                     [operation = std::move(operation), refresh = m_refresh](const QString& text) {
                         operation(text);
                         refresh();
                     });
}

void Binder::selected(QComboBox* control, std::function<void(int)> operation) const
{
    // The operation also gets -1 when the list empties or its current index is reset.
    QObject::connect(control, &QComboBox::currentIndexChanged, m_context,
                     [operation = std::move(operation), refresh = m_refresh](int position) {
                         operation(position);
                         refresh();
                     });
}

void Binder::toggled(QAbstractButton* control, std::function<void(bool)> operation) const
{
    // Unlike clicked, toggled is also sent by setChecked. Without blocked signals during the
    // refill, a refresh that sets the state would run the operation again.
    QObject::connect(control, &QAbstractButton::toggled, m_context,
                     [operation = std::move(operation), refresh = m_refresh](bool on) {
                         operation(on);
                         refresh();
                     });
}

}  // namespace kolv::ui
