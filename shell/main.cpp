/*
 * Builds the application before the shell, whose widgets need it, and enters the event loop only
 * when the shell's start-up succeeded.
 */
#include <QAction>

#include "shell/commandline.h"
#include "shell/tarvapplication.h"
#include "shell/tarvshell.h"
#include "ui/Tarvmain.h"

int main(int argc, char* argv[])
{
    tarv::TarvApplication app(argc, argv);
    tarv::TarvShell shell;
    if (!shell.started())
        return 0;
    if (tarv::startsWithColorSymbols(QApplication::arguments()))
        shell.mainWindow().Farbsymbole1->setChecked(true);
    shell.mainWindow().show();
    return app.exec();
}
