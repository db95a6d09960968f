#pragma once

#include <QColor>
#include <QString>

#include "widgets/flatbutton.h"

class QRect;

namespace tarv {

// A flat speed button: its bold caption over the picture below, in a colour
// of its own that no style changes.
class SpeedButton final : public FlatButton {
    Q_OBJECT

public:
    using FlatButton::FlatButton;

protected:
    void paintFace(QPainter& painter, QPoint pushed) override;
};

SpeedButton* newSpeedButton(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                            const QColor& captionColor);

} // namespace tarv
