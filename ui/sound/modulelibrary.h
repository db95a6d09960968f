#pragma once

#include <QString>

namespace tarv {

using ModuleFunction = void (*)();

// Loads the module at this absolute path and finds one of its functions.
// Nothing else is searched for it: not the working directory, which is the
// player's, nor any search path. The module stays loaded for the rest of the
// program. Returns nullptr, with the reason in `why`, when either fails.
ModuleFunction loadModuleFunction(const QString& path, const char* name, QString& why);

} // namespace tarv
