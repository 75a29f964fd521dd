#include "ui/shared_palette_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace kolv::ui {
namespace {

// Draws with a copy of the option whose palette is the shared one. Only the option kinds whose
// drawings the styles cache are copied; any other goes through as it is.
template <typename Option, typename Draw>
bool drawnAs(const SharedPaletteStyle& style, const QStyleOption* option, Draw& draw)
{
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (typed == nullptr)
        return false;
    Option copy = *typed;
    copy.palette = style.shared(option->palette);
    // The colour group belongs to the palette object, not to the colours it shares.
    copy.palette.setCurrentColorGroup(option->palette.currentColorGroup());
    draw(&copy);
    return true;
}

// Hands draw the option: the kinds whose drawings the styles cache with the shared palette, any
// other as it is.
template <typename Draw>
void withSharedPalette(const SharedPaletteStyle& style, const QStyleOption* option, Draw draw)
{
    bool drawn = false;
    if (option != nullptr) {
        switch (option->type) {
        case QStyleOption::SO_Default:
            drawn = drawnAs<QStyleOption>(style, option, draw);
            break;
        case QStyleOption::SO_Button:
            drawn = drawnAs<QStyleOptionButton>(style, option, draw);
            break;
        case QStyleOption::SO_ComboBox:
            drawn = drawnAs<QStyleOptionComboBox>(style, option, draw);
            break;
        case QStyleOption::SO_Frame:
            drawn = drawnAs<QStyleOptionFrame>(style, option, draw);
            break;
        default:
            break;
        }
    }
    if (!drawn)
        draw(option);
}

}  // namespace

SharedPaletteStyle::SharedPaletteStyle(const QString& base)
    : QProxyStyle(base.isEmpty() ? nullptr : QStyleFactory::create(base))
{
}

SharedPaletteStyle::SharedPaletteStyle(QStyle* base) : QProxyStyle(base)
{
}

const QPalette& SharedPaletteStyle::shared(const QPalette& palette) const
{
    const auto found = std::find(m_palettes.begin(), m_palettes.end(), palette);
    if (found != m_palettes.end())
        return *found;
    return m_palettes.emplace_back(palette);
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    withSharedPalette(*this, option, [&](const QStyleOption* shared) {
        QProxyStyle::drawPrimitive(element, shared, painter, widget);
    });
}

void SharedPaletteStyle::drawControl(ControlElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const
{
    withSharedPalette(*this, option, [&](const QStyleOption* shared) {
        QProxyStyle::drawControl(element, shared, painter, widget);
    });
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const
{
    withSharedPalette(*this, option, [&](const QStyleOption* shared) {
        QProxyStyle::drawComplexControl(
            control, qstyleoption_cast<const QStyleOptionComplex*>(shared), painter, widget);
    });
}

void installProgramStyle()
{
    QApplication::setStyle(new SharedPaletteStyle(QApplication::style()->name()));
}

}  // namespace kolv::ui
