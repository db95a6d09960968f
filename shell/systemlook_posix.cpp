#include "shell/systemlook.h"

namespace tarv {

// Linux desktops keep their own style; the fonts come with the distribution's
// packages the game depends on.
void applySystemLook() {}

} // namespace tarv
