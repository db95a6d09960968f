// A small program for the end-to-end tests of the shell: the screen check,
// then the help window.
#include <QWidget>

#include "shell/help.h"
#include "shell/screencheck.h"
#include "shell/tarvapplication.h"

int main(int argc, char** argv)
{
    tarv::TarvApplication app(argc, argv);
    if (!tarv::checkPrimaryScreen())
        return 0;

    QWidget owner;
    tarv::Help help(&owner);
    help.showContents();
    return app.exec();
}
