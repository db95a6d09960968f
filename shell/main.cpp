/*
 * Makes the application under a display guard, then the shell on the readied player files, and
 * runs the event loop.
 */
#include <QAction>
#include <memory>

#include "shell/commandline.h"
#include "shell/displayguard.h"
#include "shell/playerfiles.h"
#include "shell/tarvapplication.h"
#include "shell/tarvshell.h"
#include "ui/Tarvmain.h"

int main(int argc, char* argv[])
{
    // Declared out here to outlive the guard's block and, ahead of the shell, to be destroyed
    // after it.
    std::unique_ptr<tarv::TarvApplication> app;
    {
        const tarv::DisplayGuard guard(argc, argv);
        app = std::make_unique<tarv::TarvApplication>(argc, argv);
    }
    tarv::TarvShell shell(nullptr, tarv::preparePlayerFiles());
    if (!shell.started())
        return 0;
    if (tarv::startsWithColorSymbols(QApplication::arguments()))
        shell.mainWindow().Farbsymbole1->setChecked(true);
    shell.mainWindow().show();
    return app->exec();
}
