#pragma once

#include <QPixmap>

namespace tarv {

// The picture of the highscore dialog, 450 by 337 logical pixels, drawn for
// the given device pixel ratio.
QPixmap highscorePicture(qreal devicePixelRatio);

} // namespace tarv
