#pragma once
// Whether a window's texts can be read whole: each control's text with the style's margins
// fits the control (or is elided with "…" and given whole in the tool tip), each control stays
// within its parent, and no two visible controls side by side cover each other unless the
// window means them to.

#include <QList>
#include <QRectF>
#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace kolv::test {

// Two sibling controls that the window lays one over the other on purpose. When `under` is a
// label, its text must still stay clear of `over`.
struct IntendedOverlap {
    const char* under;
    const char* over;
    const char* why;
};

// A page laid over other controls of its parent, hiding those it covers whole while shown.
struct IntendedCover {
    const char* page;
    const char* why;
};

// A control that reaches past its parent's edge on purpose: its text still must not.
struct IntendedBeyond {
    const char* control;
    const char* why;
};

struct FitRules {
    std::vector<IntendedOverlap> overlaps;
    std::vector<IntendedCover> covers;
    std::vector<IntendedBeyond> beyond;
};

// Where a control draws its text, in the control's coordinates, one rectangle a line; empty
// for a control without text.
QList<QRectF> textLines(QWidget* control);

// Every fault found in window and its visible descendants, one readable line each.
std::vector<std::string> fitFaults(QWidget& window, const FitRules& rules);

}  // namespace kolv::test
