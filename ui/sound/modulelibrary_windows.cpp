#include "ui/sound/modulelibrary.h"

#include <QDir>

#include <windows.h>

namespace tarv {

ModuleFunction loadModuleFunction(const QString& path, const char* name, QString& why)
{
    // The DLLs the module itself imports are looked for beside it and in
    // System32 only, never in the working directory or on PATH.
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE module = LoadLibraryExW(file.c_str(), nullptr,
                                    LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    const DWORD loadError = GetLastError();
    SetErrorMode(previousMode);
    if (!module) {
        why = QStringLiteral("%1 not loaded: Windows error %2").arg(path).arg(loadError);
        return nullptr;
    }
    FARPROC found = GetProcAddress(module, name);
    if (!found) {
        why = QStringLiteral("%1 has no %2: Windows error %3").arg(path, QLatin1String(name)).arg(GetLastError());
        return nullptr;
    }
    return reinterpret_cast<ModuleFunction>(found);
}

} // namespace tarv
