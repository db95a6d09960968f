#include "highscore/highscorepicture.h"

namespace tarv {

// Stand-in until the generated pictures and ui/pictures.h are merged; then
// this body becomes: return loadPicture("highscore.png", devicePixelRatio);
QPixmap highscorePicture(qreal devicePixelRatio)
{
    QPixmap plain(QSize(450, 337) * devicePixelRatio);
    plain.setDevicePixelRatio(devicePixelRatio);
    plain.fill(QColor(0xF4, 0xEC, 0xD9));
    return plain;
}

} // namespace tarv
