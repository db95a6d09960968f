#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "shell/playerfiles.h"
#include "tests/support/scratchdir.h"

namespace tarv::test {
namespace {

std::filesystem::path knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR folder = nullptr;
    std::filesystem::path found;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, 0, nullptr, &folder)))
        found = folder;
    ::CoTaskMemFree(folder);
    return found;
}

std::filesystem::path ownFolder()
{
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    return std::filesystem::path(path).parent_path();
}

// Started from anywhere, a shortcut's folder or a console's: the data files
// are opened in the game's own folder, the list kept in the roaming profile.
TEST(WindowsPlayerFiles, TheGameRunsInItsOwnFolderAndKeepsTheListInAppData)
{
    ScratchDir elsewhere{ScratchDir::Current::Enter};
    const std::filesystem::path appData = knownFolder(FOLDERID_RoamingAppData);
    ASSERT_FALSE(appData.empty());

    const std::filesystem::path player = preparePlayerFiles();

    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), ownFolder()));
    EXPECT_EQ(player, appData / L"Tarv");
    EXPECT_TRUE(std::filesystem::is_directory(player));
    // A second start finds the folder there.
    EXPECT_EQ(preparePlayerFiles(), player);
}

} // namespace
} // namespace tarv::test
