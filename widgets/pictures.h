#pragma once

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QString>

// The pictures and cursors that come with the program, compiled in under
// ":/pictures". A name is the picture's file name with or without ".png",
// for example "background" or "piece_3.png".
namespace tarv {

// True for the pictures drawn without a see-through ground (name without ".png").
// They fill a window and are stored as PPM, the others as PAM: both are used
// as they lie in the program, since decoding pictures was most of the
// start-up's work.
bool isOpaquePicture(const QString& name);

// The picture for a screen of the given device pixel ratio: the twice-as-large
// version above 1, with its ratio set so it keeps its logical size. Decoded
// once. A null pixmap when there is no such picture.
QPixmap loadPicture(const QString& name, qreal devicePixelRatio);

// The picture's logical size, read from its header without decoding it.
// Empty when there is no such picture.
QSize pictureSize(const QString& name);

// A cursor made from the picture, hotspot in logical pixels of the picture.
QCursor loadCursor(const QString& name, int hotX, int hotY, qreal devicePixelRatio);

// Every picture but the background has a transparent ground marked by the
// colour of its bottom-left pixel. A picture that came without an alpha
// channel gets it here: opaque pixels of exactly that colour become
// transparent. One whose bottom-left pixel is transparent is left as it is.
QImage withTransparentGround(const QImage& image);

} // namespace tarv
