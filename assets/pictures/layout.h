#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <array>

// Where the window puts its pictures on the board, logical pixels; the
// frames and crosses of the background are painted to match.
namespace layout {

inline constexpr std::array<QPointF, 16> CellTopLeft = {{
    {302, 34}, {240, 96}, {364, 96}, {178, 158}, {302, 158}, {427, 158}, {115, 220}, {240, 220},
    {364, 220}, {490, 220}, {178, 283}, {302, 283}, {427, 283}, {240, 346}, {364, 346}, {302, 408},
}};
inline constexpr qreal CellSize = 35;

inline constexpr std::array<QPointF, 4> TargetTopLeft = {{{284, 79}, {284, 327}, {161, 203}, {409, 203}}};
inline constexpr qreal TargetSize = 70;

inline constexpr std::array<QPointF, 4> RotorTopLeft = {{{227, 146}, {352, 146}, {227, 272}, {352, 272}}};
inline constexpr qreal RotorSize = 60;

// The program's name in the middle of the diamond.
inline constexpr QRectF NameBox{281, 200, 67, 59};

} // namespace layout

// The colours of pieces 1..7: red, blue, yellow, green, orange, aqua, purple.
inline const std::array<QColor, 7> PieceColors = {
    QColor(0xFF, 0x00, 0x00), QColor(0x60, 0x68, 0xFF), QColor(0xFF, 0xFF, 0x00), QColor(0x3B, 0xB3, 0x4B),
    QColor(0xFE, 0xC5, 0x62), QColor(0x00, 0xFF, 0xFF), QColor(0xC5, 0x00, 0xC5),
};
