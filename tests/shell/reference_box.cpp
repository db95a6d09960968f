// Shows one of the game's message boxes with the text given on the command
// line, so that an end-to-end test can compare the real program's box with it
// pixel by pixel: equal pictures mean equal texts, umlauts included.
//   reference_box error|warning|confirm TEXT
#include <QString>
#include <cstring>

#include "shell/tarvapplication.h"
#include "widgets/messageboxes.h"

int main(int argc, char** argv)
{
    tarv::TarvApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString text = QString::fromUtf8(argv[2]);
    if (std::strcmp(argv[1], "error") == 0)
        tarv::boxes::error(nullptr, text);
    else if (std::strcmp(argv[1], "warning") == 0)
        tarv::boxes::warn(nullptr, text);
    else if (std::strcmp(argv[1], "confirm") == 0)
        tarv::boxes::confirm(nullptr, text);
    else
        return 2;
    return 0;
}
