/*
 * Copies the application's current palette, overwrites the listed roles and returns the result.
 * Nothing is installed: the caller applies it, and roles not listed keep the running style's
 * colours.
 */
#pragma once

// The colours a dark desktop style brings, for tests of what must look the
// same under any style.

#include <QApplication>
#include <QPalette>
#include <utility>

namespace tarv::test {

inline QPalette darkPalette()
{
    QPalette palette = QApplication::palette();
    // Only the first entry spells out std::pair, which fixes the element type for the braced ones.
    // setColor() without a group covers active, inactive and disabled alike.
    for (auto [role, colour] : {std::pair{QPalette::Window, 0x242424}, {QPalette::WindowText, 0xEEEEEE},
                                {QPalette::Base, 0x1E1E1E}, {QPalette::AlternateBase, 0x2A2A2A},
                                {QPalette::Text, 0xEEEEEE}, {QPalette::Button, 0x303030},
                                {QPalette::ButtonText, 0xEEEEEE}, {QPalette::Light, 0x505050},
                                {QPalette::Midlight, 0x404040}, {QPalette::Mid, 0x282828}, {QPalette::Dark, 0x101010},
                                {QPalette::Shadow, 0x000000}, {QPalette::Highlight, 0x3584E4},
                                {QPalette::HighlightedText, 0xFFFFFF}, {QPalette::Link, 0x8AB4F8},
                                {QPalette::LinkVisited, 0xC58AF9}})
        palette.setColor(role, QColor(QRgb(colour)));
    return palette;
}

} // namespace tarv::test
