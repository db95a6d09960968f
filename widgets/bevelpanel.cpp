/*
 * Paints the panel from the outside in: each frame3D call returns the rectangle it left over,
 * which the next one frames in turn, and the caption is centred in the last.
 */
#include "widgets/bevelpanel.h"

#include <QPainter>

#include "widgets/bevel.h"
#include "widgets/windowfont.h"

namespace tarv {
namespace {
constexpr int BevelWidth = 2;
constexpr int BorderWidth = 1;
const QColor Face = Qt::black;
const QColor Text{0xFF, 0x00, 0x00};
} // namespace

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent)
{
    setFont(windowFont(19, true));
}

void BevelPanel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Face);
    QRect inside = bevel::frame3D(painter, rect(), bevel::Highlight, bevel::Shadow, BevelWidth);
    inside = bevel::frame3D(painter, inside, Face, Face, BorderWidth);
    // The frames take 2 + 1 + 2 = 5 pixels from each side, so a 60 by 30 panel leaves 50 by 20.
    inside = bevel::frame3D(painter, inside, bevel::Shadow, bevel::Highlight, BevelWidth);
    if (caption_.isEmpty())
        return;
    painter.setPen(Text);
    painter.drawText(inside, Qt::AlignCenter, caption_);
}

} // namespace tarv
