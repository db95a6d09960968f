#include "ui/sound/modulelibrary.h"

#include <QFile>

#include <dlfcn.h>

namespace tarv {

ModuleFunction loadModuleFunction(const QString& path, const char* name, QString& why)
{
    // A path with a slash is opened as it is, never looked up.
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    void* found = module ? dlsym(module, name) : nullptr;
    if (!found) {
        why = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    return reinterpret_cast<ModuleFunction>(found);
}

} // namespace tarv
