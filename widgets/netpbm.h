#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

// The compiled-in pictures are stored as Netpbm files: binary PPM (P6) for the
// opaque ones, PAM (P7, RGB_ALPHA) for those with a see-through ground. Their
// pixels are used where they lie, with no decoding.
namespace tarv {

// An image over the file's own pixels (no copy: the bytes must outlive it),
// RGB888 for P6 and RGBA8888 for P7. Null unless the file is a P6 with maxval
// 255 or a P7 with depth 4, maxval 255 and tuple type RGB_ALPHA, whose pixels
// are all there.
QImage netpbmView(QByteArrayView file);

// The picture's size from the header alone; empty for any file netpbmView refuses.
QSize netpbmSize(QByteArrayView file);

} // namespace tarv
