/*
 * Converts between QColor and the Rgb values that the colour-contrast functions work on, then
 * writes the chosen text colour into each text role of a palette. setOwnColours also replaces the
 * background roles, while setOwnTextColour keeps the widget's current Window colour.
 */
#include "ui/own_colours.h"

#include "common/colour_contrast.h"

#include <QPalette>
#include <QWidget>

namespace kolv::ui {
namespace {

Rgb rgbOf(const QColor& colour)
{
    // Alpha is dropped, so only opaque colours are judged.
    return {colour.red(), colour.green(), colour.blue()};
}

QColor colourOf(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

constexpr QPalette::ColorRole kTextRoles[] = {QPalette::ButtonText, QPalette::Text,
                                              QPalette::WindowText};

void setText(QPalette& palette, const QColor& text, const QColor& background)
{
    // Worked out once from the chosen text colour and reused for all three roles.
    const QColor dimmed = colourOf(dimmedTextColour(rgbOf(text), rgbOf(background)));
    for (const auto role : kTextRoles) {
        palette.setColor(QPalette::Active, role, text);
        // Inactive matches Active, so the text keeps its colour when the window loses focus.
        palette.setColor(QPalette::Inactive, role, text);
        palette.setColor(QPalette::Disabled, role, dimmed);
    }
}

}  // namespace

QColor textColourFor(const QColor& background, const QColor& wanted)
{
    return colourOf(kolv::textColourFor(rgbOf(background), rgbOf(wanted)));
}

void setOwnColours(QWidget* widget, const QColor& background, const QColor& wanted)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::Button, QPalette::Base, QPalette::Window})
        palette.setColor(role, background);
    setText(palette, textColourFor(background, wanted), background);
    widget->setPalette(palette);
    // Without this, the widget does not paint its own Window colour behind its children.
    widget->setAutoFillBackground(true);
}

void setOwnTextColour(QWidget* widget, const QColor& wanted)
{
    QPalette palette = widget->palette();
    // Read from the widget's own palette, which it may have inherited from its parent.
    const QColor background = palette.color(QPalette::Window);
    setText(palette, textColourFor(background, wanted), background);
    widget->setPalette(palette);
}

}  // namespace kolv::ui
