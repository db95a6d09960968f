// A small program for the end-to-end tests of the shell: the screen check,
// then the program-information dialog ("about") or the help window ("help").
#include <QWidget>
#include <cstring>

#include "shell/Tarvabout.h"
#include "shell/help.h"
#include "shell/screencheck.h"
#include "shell/tarvapplication.h"

int main(int argc, char** argv)
{
    tarv::TarvApplication app(argc, argv);
    if (!tarv::checkPrimaryScreen())
        return 0;

    if (argc > 1 && std::strcmp(argv[1], "help") == 0) {
        QWidget owner;
        tarv::Help help(&owner);
        help.showContents();
        return app.exec();
    }

    tarv::TForm2 about;
    about.showModalDialog();
    return 0;
}
