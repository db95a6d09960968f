#include <QResource>

#include "picturedata.h"

namespace {

// Runs when the program is loaded, as Qt's own compiled-in resources do, so
// ":/pictures" is there before the first window asks for a picture.
const bool picturesRegistered = QResource::registerResource(tarv_pictures_rcc);

} // namespace
