#pragma once
// The program's style: the platform's own, drawing every coloured control with one shared
// palette per set of colours.
//
// Styles keep what they draw in the toolkit's picture cache under a key that names the
// palette's identity, not its colours. The settings dialogs colour their controls with palettes
// of their own, made anew at every opening, so each opening would leave a new set of cache keys
// behind for good (clearing the cache drops the pictures but keeps the keys). Handing the style
// the first palette seen with the same colours makes every opening draw under the same keys.

#include <QPalette>
#include <QProxyStyle>

#include <vector>

namespace kolv::ui {

class SharedPaletteStyle final : public QProxyStyle {
public:
    // Wraps the named style, or the platform's default when the name is empty or unknown.
    explicit SharedPaletteStyle(const QString& base = QString());
    // Wraps the given style and takes it over.
    explicit SharedPaletteStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    // The palette with these colours that the style draws with: the first one it was given.
    const QPalette& shared(const QPalette& palette) const;

private:
    // One entry per set of colours the program uses: a few dozen at most.
    mutable std::vector<QPalette> m_palettes;
};

// Makes the application's style (its default, or one named with -style) a SharedPaletteStyle
// over it. Call it once, after the application object exists.
void installProgramStyle();

}  // namespace kolv::ui
