#pragma once

#include <QFont>

namespace tarv {

// The program's windows are laid out for "MS Sans Serif"; where it is missing,
// metric look-alikes keep the texts inside their fixed boxes.
QFont windowFont(int pixelSize, bool bold = false);

} // namespace tarv
