/*
 * Measures where each visible control of a window draws its text, and reports one readable line
 * for each fault it finds. The faults are a text that overruns its room, a typing box too short
 * for its line, a control or text that leaves its parent, and sibling controls that overlap
 * without a rule allowing it. placeOf picks a measurement by widget class, using the style's own
 * sub-element rectangles and font metrics, so results follow the current style and font. fitFaults
 * walks the window and its descendants, and FitRules exempts named controls by object name.
 */
#include "text_fit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <optional>

namespace kolv::test {
namespace {

// The single-character ellipsis U+2026 that a shortened text ends with.
const QChar kEllipsis(0x2026);
// Glyph advances are fractional; half a pixel is lost to rounding when the text is drawn.
constexpr qreal kSlack = 0.5;

// Where a control's text goes and where it may go, in the control's coordinates.
struct TextPlace {
    QString text;
    // The rectangle the text may occupy. A line reaching past it by more than kSlack is a fault.
    QRectF room;
    // Each drawn line as its own rectangle, already aligned inside room the way the control aligns
    // it.
    QList<QRectF> lines;
    bool elidedAsDrawn = false;  // shortened with "…" when drawn, whole in the tool tip
};

std::string describe(const QWidget* control)
{
    // The object name when set, else the class name, so messages can still name unnamed controls.
    if (!control->objectName().isEmpty())
        return control->objectName().toStdString();
    return std::string(control->metaObject()->className());
}

std::string describe(const QRectF& rect)
{
    return QStringLiteral("%1x%2 at %3,%4")
        .arg(rect.width(), 0, 'f', 1)
        .arg(rect.height(), 0, 'f', 1)
        .arg(rect.left(), 0, 'f', 1)
        .arg(rect.top(), 0, 'f', 1)
        .toStdString();
}

bool within(const QRectF& inner, const QRectF& room)
{
    // kSlack is allowed on every side, so a line overrunning by less than half a pixel still
    // counts as within.
    return inner.left() >= room.left() - kSlack && inner.right() <= room.right() + kSlack
           && inner.top() >= room.top() - kSlack && inner.bottom() <= room.bottom() + kSlack;
}

// A rectangle of size laid into room as alignment puts text there.
QRectF aligned(QSizeF size, const QRectF& room, Qt::Alignment alignment)
{
    // Horizontally the default is left. Example: size 40x10 in room 0,0 100x30 with AlignHCenter
    // gives left (100-40)/2 = 30 and, with no vertical flag, top (30-10)/2 = 10.
    qreal left = room.left();
    if (alignment & Qt::AlignRight)
        left = room.right() - size.width();
    else if (alignment & Qt::AlignHCenter)
        left = room.left() + (room.width() - size.width()) / 2;
    // Vertical centring is the default, so flags that carry no vertical bit still centre the text
    // vertically.
    qreal top = room.top() + (room.height() - size.height()) / 2;
    if (alignment & Qt::AlignTop)
        top = room.top();
    else if (alignment & Qt::AlignBottom)
        top = room.bottom() - size.height();
    return {QPointF(left, top), size};
}

QString plainText(const QLabel* label)
{
    // Rich text is turned into plain text through QTextDocument, so tags are not measured as
    // characters.
    const bool rich =
        label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The label's text room as QLabel computes it: the contents less the margin, and the indent
// that a framed label keeps on its aligned side.
QRectF labelRoom(const QLabel* label)
{
    QRectF room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent means automatic, and only a framed label then gets one: half the advance
    // of an x, less the margin. Example: advance 7 and margin 1 give 7/2 - 1 = 2.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    // The indent shrinks only the sides the alignment names, so centred text keeps its full width.
    if (indent > 0) {
        const Qt::Alignment alignment = label->alignment();
        if (alignment & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (alignment & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (alignment & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (alignment & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

std::optional<TextPlace> labelPlace(const QLabel* label)
{
    const QString text = plainText(label);
    if (text.isEmpty())
        return std::nullopt;
    TextPlace place{text, labelRoom(label), {}};
    QTextLayout layout(text, label->font());
    QTextOption option;
    // ManualWrap, together with the 1e6 line width below, keeps an unwrapped label on one line per
    // explicit break. An overlong text then shows up as a line wider than the room.
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    QList<QTextLine> lines;
    // Lines are stacked from y 0, and their summed height becomes the height of the block.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->wordWrap() ? place.room.width() : 1e6);
        line.setPosition(QPointF(0, height));
        height += line.height();
        lines.append(line);
    }
    layout.endLayout();
    // The whole block is placed by the label's vertical alignment, then each line horizontally
    // inside its own row.
    const QRectF block = aligned(QSizeF(place.room.width(), height), place.room,
                                 label->alignment() & Qt::AlignVertical_Mask);
    for (const QTextLine& line : lines) {
        const QRectF lineRoom(place.room.left(), block.top() + line.y(), place.room.width(),
                              line.height());
        // naturalTextWidth is the width the glyphs actually use, not the line width set above, so
        // an unwrapped line keeps its true overrun.
        place.lines.append(aligned(QSizeF(line.naturalTextWidth(), line.height()), lineRoom,
                                   label->alignment() & Qt::AlignHorizontal_Mask));
    }
    return place;
}

QSizeF mnemonicTextSize(const QWidget* control, const QString& text)
{
    // TextShowMnemonic measures the caption with its & marker hidden, as the control draws it.
    return control->fontMetrics().size(Qt::TextShowMnemonic, text);
}

std::optional<TextPlace> pushButtonPlace(const QPushButton* button)
{
    if (button->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The option carries the button's default feature as it paints, since the style may size the
    // contents rectangle differently for such buttons.
    if (button->isDefault() || button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QStyle* style = button->style();
    // The style's margin between the caption and the frame, half on either side.
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
    const QRectF room =
        QRectF(style->subElementRect(QStyle::SE_PushButtonContents, &option, button))
            .adjusted(margin, 0, -margin, 0);
    return TextPlace{button->text(),
                     room,
                     {aligned(mnemonicTextSize(button, button->text()), room, Qt::AlignCenter)}};
}

std::optional<TextPlace> checkablePlace(const QAbstractButton* button, QStyle::SubElement contents)
{
    if (button->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The style's contents sub-element is the label's area beside the indicator. The text is laid
    // into it left-aligned and vertically centred.
    const QRectF room = button->style()->subElementRect(contents, &option, button);
    return TextPlace{button->text(),
                     room,
                     {aligned(mnemonicTextSize(button, button->text()), room,
                              Qt::AlignLeft | Qt::AlignVCenter)}};
}

QRectF comboRoom(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // Whether the list is editable changes the edit field rectangle, so the option has to match
    // the control.
    option.editable = combo->isEditable();
    // The label is drawn one pixel in from either side of the edit field.
    return QRectF(combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                 QStyle::SC_ComboBoxEditField, combo))
        .adjusted(1, 0, -1, 0);
}

// The widest entry of a drop-down list: any entry can be the one shown.
int widestEntry(const QComboBox* combo)
{
    // The starting width of -1 lets the first entry win, and ties keep the earlier entry. The
    // result stays -1 only for an empty list, which comboPlace rules out before calling.
    int widest = -1;
    qreal width = -1;
    for (int index = 0; index < combo->count(); ++index) {
        const qreal entry = combo->fontMetrics().horizontalAdvance(combo->itemText(index));
        if (entry > width) {
            width = entry;
            widest = index;
        }
    }
    return widest;
}

// A drop-down list whose widest entry does not fit may shorten it as it draws it: shown with
// that entry, such a list gives the whole entry on the last line of its tool tip.
bool comboElides(QComboBox* combo, const QString& entry)
{
    // Shows the entry and paints with grab(), so anything the control settles while painting, its
    // tool tip included, is in place when read. The old index is then restored and painted again.
    // Signals stay blocked throughout, so the index changes do not reach the window's own
    // handlers.
    const int was = combo->currentIndex();
    const bool blocked = combo->blockSignals(true);
    combo->setCurrentIndex(combo->findText(entry, Qt::MatchExactly));
    combo->grab();
    const bool elides = combo->toolTip().split(QLatin1Char('\n')).constLast() == entry;
    combo->setCurrentIndex(was);
    combo->grab();
    combo->blockSignals(blocked);
    return elides;
}

std::optional<TextPlace> comboPlace(QComboBox* combo)
{
    // An editable list is left out, and an empty one has nothing to show.
    if (combo->isEditable() || combo->count() == 0)
        return std::nullopt;
    // Any entry can be the one shown.
    const QString text = combo->itemText(widestEntry(combo));
    const QRectF room = comboRoom(combo);
    const QSizeF size(combo->fontMetrics().horizontalAdvance(text), combo->fontMetrics().height());
    QRectF line = aligned(size, room, Qt::AlignLeft | Qt::AlignVCenter);
    // comboElides runs only for an entry that overruns. If the list does elide it, the line is cut
    // at the room's right edge, so it fits and is marked elidedAsDrawn.
    const bool elided = !within(line, room) && comboElides(combo, text);
    if (elided)
        line.setRight(room.right());
    return TextPlace{text, room, {line}, elided};
}

std::optional<TextPlace> groupBoxPlace(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return std::nullopt;
    QSizeF size = mnemonicTextSize(box, box->title());
    // A checkable group box draws its indicator and spacing before the title, so both widen the
    // title's box.
    if (box->isCheckable())
        size.rwidth() += box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
                         + box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
    // The whole box is the room, with the title at its top left.
    const QRectF room(box->rect());
    return TextPlace{box->title(), room, {aligned(size, room, Qt::AlignLeft | Qt::AlignTop)}};
}

std::optional<TextPlace> placeOf(QWidget* control)
{
    // Each supported class gets its own measurement. Any other widget gets no place, so its text
    // is never checked.
    if (const auto* label = qobject_cast<QLabel*>(control))
        return labelPlace(label);
    if (const auto* button = qobject_cast<QPushButton*>(control))
        return pushButtonPlace(button);
    if (const auto* box = qobject_cast<QCheckBox*>(control))
        return checkablePlace(box, QStyle::SE_CheckBoxContents);
    if (const auto* option = qobject_cast<QRadioButton*>(control))
        return checkablePlace(option, QStyle::SE_RadioButtonContents);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return comboPlace(combo);
    if (const auto* box = qobject_cast<QGroupBox*>(control))
        return groupBoxPlace(box);
    return std::nullopt;
}

// A text cut short on purpose: it ends in "…" and the tool tip gives it whole.
bool elidedWithToolTip(const QString& shown, const QString& toolTip)
{
    // Example: shown "Long na…" with tool tip "Long name" passes, because chopped(1) drops the
    // ellipsis and the tool tip starts with "Long na".
    return shown.endsWith(kEllipsis) && toolTip.size() >= shown.size()
           && toolTip.startsWith(shown.chopped(1));
}

std::optional<std::string> textFault(QWidget* control)
{
    const std::optional<TextPlace> place = placeOf(control);
    if (!place)
        return std::nullopt;
    const bool fits = std::all_of(place->lines.begin(), place->lines.end(),
                                  [&](const QRectF& line) { return within(line, place->room); });
    if (fits) {
        // A fitting text that ends in "…" without being elided as drawn is cut short in the text
        // itself. It passes only when its tool tip holds it whole.
        if (!place->elidedAsDrawn && place->text.endsWith(kEllipsis)
            && !elidedWithToolTip(place->text, control->toolTip()))
            return describe(control) + ": \"" + place->text.toStdString()
                   + "\" is cut short without its whole text in the tool tip";
        return std::nullopt;
    }
    // The union of all lines gives the bounding box the text wants, for the message.
    QRectF needed;
    for (const QRectF& line : place->lines)
        needed = needed.united(line);
    return describe(control) + ": \"" + place->text.toStdString() + "\" needs " + describe(needed)
           + " but has " + describe(place->room);
}

// A box the user types into scrolls its text, but a line of it must show whole.
std::optional<std::string> boxHeightFault(QWidget* control)
{
    // Only line edits and spin boxes are checked. An editor nested inside a line edit, spin box or
    // drop-down list is left to its parent.
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QAbstractSpinBox*>(control))
        return std::nullopt;
    if (qobject_cast<QLineEdit*>(control->parentWidget()))
        return std::nullopt;
    if (qobject_cast<QAbstractSpinBox*>(control->parentWidget())
        || qobject_cast<QComboBox*>(control->parentWidget()))
        return std::nullopt;
    // The minimum size hint's height is taken as the height one text line needs.
    const int needed = control->minimumSizeHint().height();
    if (control->height() >= needed)
        return std::nullopt;
    return describe(control) + ": " + std::to_string(control->height())
           + " pixels high, its text line needs " + std::to_string(needed);
}

// The parents whose children are controls side by side: windows, pages, frames and groups.
// Inside a composite control (a list, a number box, a text box) the parts overlap by design.
bool holdsControls(const QWidget* widget, const QWidget& window)
{
    // The window itself holds controls. Otherwise the exact class name decides, so subclasses of
    // these containers count as composite controls.
    if (widget == &window)
        return true;
    static const char* const kContainers[] = {"QWidget", "QFrame", "QGroupBox", "QDialogButtonBox"};
    const char* kind = widget->metaObject()->className();
    return std::any_of(std::begin(kContainers), std::end(kContainers),
                       [kind](const char* container) { return qstrcmp(kind, container) == 0; });
}

QList<QWidget*> visibleControls(const QWidget* parent)
{
    QList<QWidget*> controls;
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // Child windows, hidden widgets and Qt's own helpers named with "qt_" are left out.
        if (control && !control->isWindow() && control->isVisible()
            && !control->objectName().startsWith(QLatin1String("qt_")))
            controls.append(control);
    }
    return controls;
}

const IntendedOverlap* intended(const FitRules& rules, const QWidget* a, const QWidget* b)
{
    for (const IntendedOverlap& overlap : rules.overlaps) {
        const QString under = QLatin1String(overlap.under);
        const QString over = QLatin1String(overlap.over);
        // A rule matches the pair in either order, since pairs come in list order.
        if ((a->objectName() == under && b->objectName() == over)
            || (a->objectName() == over && b->objectName() == under))
            return &overlap;
    }
    return nullptr;
}

bool coveredWhole(const FitRules& rules, const QWidget* a, const QWidget* b)
{
    for (const IntendedCover& cover : rules.covers) {
        const QString page = QLatin1String(cover.page);
        // A cover rule clears a pair only when the named page contains the other control whole. A
        // partial overlap with the page is still checked.
        if (a->objectName() == page && a->geometry().contains(b->geometry()))
            return true;
        if (b->objectName() == page && b->geometry().contains(a->geometry()))
            return true;
    }
    return false;
}

// The text of `under` must not reach under `over`, which hides it there.
std::optional<std::string> textUnder(QWidget* under, const QWidget* over)
{
    for (const QRectF& line : textLines(under)) {
        // Text lines are in the control's coordinates, and pos() moves them into the parent's
        // coordinates, where over's geometry lies. The over rectangle shrinks by kSlack, so edges
        // that merely touch do not count.
        const QRectF inParent = line.translated(under->pos());
        if (inParent.intersects(
                QRectF(over->geometry()).adjusted(kSlack, kSlack, -kSlack, -kSlack)))
            return describe(under) + ": its text runs under " + describe(over) + " ("
                   + describe(inParent) + " against " + describe(QRectF(over->geometry())) + ")";
    }
    return std::nullopt;
}

void overlapFaults(const QWidget* parent, const FitRules& rules, std::vector<std::string>& faults)
{
    const QList<QWidget*> controls = visibleControls(parent);
    // Each unordered pair is checked once, since j starts after i.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (!a->geometry().intersects(b->geometry()) || coveredWhole(rules, a, b))
                continue;
            const IntendedOverlap* overlap = intended(rules, a, b);
            if (overlap == nullptr) {
                faults.push_back(describe(a) + " and " + describe(b) + " overlap");
                continue;
            }
            // An allowed overlap still fails when the text of the control named under reaches into
            // the other control.
            const bool aUnder = a->objectName() == QLatin1String(overlap->under);
            if (auto fault = aUnder ? textUnder(a, b) : textUnder(b, a))
                faults.push_back(*fault);
        }
    }
}

bool meantBeyond(const FitRules& rules, const QWidget* control)
{
    return std::any_of(rules.beyond.begin(), rules.beyond.end(), [control](const auto& beyond) {
        return control->objectName() == QLatin1String(beyond.control);
    });
}

// A control or its text that leaves its parent is cut by the parent's edge.
std::optional<std::string> outsideParent(QWidget* control, const FitRules& rules)
{
    const QRectF parent(control->parentWidget()->rect());
    // A beyond rule lets the control itself pass the edge, but its text is still checked below.
    if (!within(QRectF(control->geometry()), parent) && !meantBeyond(rules, control))
        return describe(control) + " leaves " + describe(control->parentWidget()) + " ("
               + describe(QRectF(control->geometry())) + " in " + describe(parent) + ")";
    for (const QRectF& line : textLines(control)) {
        if (!within(line.translated(control->pos()), parent))
            return describe(control) + ": its text leaves " + describe(control->parentWidget());
    }
    return std::nullopt;
}

}  // namespace

QList<QRectF> textLines(QWidget* control)
{
    const std::optional<TextPlace> place = placeOf(control);
    // A control without a measurement gives an empty list.
    return place ? place->lines : QList<QRectF>{};
}

std::vector<std::string> fitFaults(QWidget& window, const FitRules& rules)
{
    std::vector<std::string> faults;
    // findChildren leaves out the window itself, so it is put first and gets its own overlap
    // check.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        // Drop-down lists and menus are windows of their own.
        if (widget->window() != &window || !widget->isVisible())
            continue;
        // The window itself has no text or parent edge checked, only the overlaps among its
        // children.
        if (widget != &window) {
            for (const auto& fault : {textFault(widget), boxHeightFault(widget)}) {
                if (fault)
                    faults.push_back(*fault);
            }
            // Only children of containers are held to their parent's edge. Parts of a composite
            // control may reach past it.
            if (holdsControls(widget->parentWidget(), window)) {
                if (auto fault = outsideParent(widget, rules))
                    faults.push_back(*fault);
            }
        }
        // Overlaps are checked among the children of every container, the window included.
        if (holdsControls(widget, window))
            overlapFaults(widget, rules, faults);
    }
    return faults;
}

}  // namespace kolv::test
