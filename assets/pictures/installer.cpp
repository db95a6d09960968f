#include <QLinearGradient>
#include <QPainter>

#include "canvas.h"
#include "painters.h"

// The board's wood colours from top to bottom, the game's icon and its name:
// what a Windows player sees first and last of the installer.
QImage paintInstallerSide(int scale)
{
    QImage canvas = blankCanvas(QSize(164, 314), scale);
    QPainter p;
    beginLogical(p, canvas, scale);
    QLinearGradient ground(0, 0, 0, 314);
    ground.setColorAt(0, QColor(0x8a, 0x24, 0x17));
    ground.setColorAt(1, QColor(0x2a, 0x04, 0x03));
    p.fillRect(QRectF(0, 0, 164, 314), ground);
    const QImage icon = paintIcon(128 * scale);
    p.drawImage(QRectF(18, 40, 128, 128), icon);
    const QImage logo = paintLogo(scale);
    p.drawImage(QRectF(7, 190, 150, 150.0 * 73 / 200), logo);
    p.end();
    return finishOpaque(canvas);
}
