// What POSIX has that Windows cannot: a current directory that is gone.
#include <QDir>
#include <QTemporaryDir>

#include "shellwindow.h"

namespace tarv::test {
namespace {

// A current directory that vanished cannot take the new highscore file.
TEST(ShellStartUp, AHighscoreFileThatCannotBeCreatedIsShownAndStartUpGoesOn)
{
    const QString previous = QDir::currentPath();
    {
        QTemporaryDir gone;
        ASSERT_TRUE(QDir::setCurrent(gone.path()));
    }
    expectStartUpWithoutAList({});
    QDir::setCurrent(previous);
}

} // namespace
} // namespace tarv::test
