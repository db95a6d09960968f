/*
 * Builds a caption-only tool button at a fixed place in its parent, which then owns and deletes
 * it.
 */
#include "widgets/speedbutton.h"

#include <QToolButton>

#include "widgets/windowfont.h"

namespace tarv {

QToolButton* newSpeedButton(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                            const QColor& captionColor)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(windowFont(11, true));
    // palette() gives a read-only reference, so a copy is changed and set back; the other colour
    // roles keep their values.
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, captionColor);
    button->setPalette(palette);
    return button;
}

} // namespace tarv
