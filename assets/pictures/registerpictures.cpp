#include <QResource>

#include "picturedata.h"

namespace {

// Registers ":/pictures" when the program is loaded, as Qt's own compiled-in
// resources do, so the pictures are there before the first window asks for
// one; unregisters at exit, so that nothing of it is left over.
struct PictureRegistration {
    PictureRegistration() { QResource::registerResource(tarv_pictures_rcc); }
    ~PictureRegistration() { QResource::unregisterResource(tarv_pictures_rcc); }
    PictureRegistration(const PictureRegistration&) = delete;
    PictureRegistration& operator=(const PictureRegistration&) = delete;
};

const PictureRegistration registration;

} // namespace
