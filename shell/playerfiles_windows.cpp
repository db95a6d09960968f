#include "shell/playerfiles.h"

#include <string>
#include <system_error>

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace tarv {
namespace {

std::filesystem::path ownFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0)
            return {};
        if (n < path.size()) {
            path.resize(n);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

std::filesystem::path roamingAppData()
{
    PWSTR folder = nullptr;
    std::filesystem::path found;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder)))
        found = folder;
    ::CoTaskMemFree(folder);
    return found;
}

} // namespace

// The data files are read where the game lies: links need rights on Windows,
// and copies or hard links would go stale with the next update. The list
// goes where Windows programs keep their small settings, in the roaming
// profile; without one it stays in the working directory.
std::filesystem::path preparePlayerFiles()
{
    const std::filesystem::path own = ownFolder();
    if (!own.empty())
        ::SetCurrentDirectoryW(own.c_str());
    const std::filesystem::path appData = roamingAppData();
    if (appData.empty())
        return {};
    const std::filesystem::path player = appData / L"Tarv";
    std::error_code error;
    std::filesystem::create_directory(player, error);
    return player;
}

} // namespace tarv
