#pragma once

namespace tarv {

// What the windows get from this system's build beyond Qt's defaults, set
// once the application object exists.
void applySystemLook();

} // namespace tarv
