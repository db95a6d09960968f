// The player's folder on Windows is made at start and named to the shell.
#include "shellwindow.h"

namespace tarv::test {
namespace {

// A folder that could not be made cannot take the new highscore file.
TEST(ShellStartUp, AHighscoreFolderThatIsMissingIsShownAndStartUpGoesOn)
{
    const ScratchDir profile;
    expectStartUpWithoutAList(profile.filePath("Tarv"));
}

} // namespace
} // namespace tarv::test
