#include "shell/tarvapplication.h"
#include "shell/tarvshell.h"
#include "ui/Tarvmain.h"

int main(int argc, char* argv[])
{
    tarv::TarvApplication app(argc, argv);
    tarv::TarvShell shell;
    if (!shell.started())
        return 0;
    shell.mainWindow().show();
    return app.exec();
}
