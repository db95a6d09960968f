// The game as a player starts it, but with its deals in a fixed order, for
// the end-to-end tests that must win and lose rounds by keys: first a round
// won by swapping cells 5 and 8, then six that can only be lost (the last of
// them ends the game), then one more to show that play goes on. The player's
// files are where the game keeps them.
#include "shell/playerfiles.h"
#include "shell/tarvapplication.h"
#include "shell/tarvshell.h"
#include "tests/support/layouts.h"
#include "tests/support/scriptedrandom.h"
#include "ui/Tarvmain.h"

int main(int argc, char* argv[])
{
    using namespace tarv::test;
    tarv::TarvApplication app(argc, argv);
    ScriptedRandom deals(drawsFor(kTargets, oneSwapLayout()));
    for (int round = 0; round < 6; ++round)
        deals.append(drawsFor(kTargets, stuckLayout()));
    deals.append(drawsFor(kTargets, mixedLayout()));
    tarv::TarvShell shell(&deals, tarv::preparePlayerFiles());
    if (!shell.started())
        return 0;
    shell.mainWindow().show();
    return app.exec();
}
