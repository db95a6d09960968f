/*
 * Sets up buttons that carry their caption colour in their own palette, where the painting reads
 * it back.
 */
#include "widgets/speedbutton.h"

#include <QPainter>

#include "widgets/windowfont.h"

namespace tarv {

void SpeedButton::paintFace(QPainter& painter, QPoint pushed)
{
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    // Moving the whole rectangle by pushed shifts the centred caption equally; an ampersand
    // underlines the next letter instead of showing.
    painter.drawText(rect().translated(pushed), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

SpeedButton* newSpeedButton(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                            const QColor& captionColor)
{
    auto* button = new SpeedButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setText(caption);
    button->setFont(windowFont(11, true));
    // This is a copy, so the colour reaches paintFace only through setPalette.
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, captionColor);
    button->setPalette(palette);
    return button;
}

} // namespace tarv
