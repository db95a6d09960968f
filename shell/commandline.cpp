/*
 * Looks for one exact, case-sensitive option after the program's name.
 */
#include "shell/commandline.h"

namespace tarv {

bool startsWithColorSymbols(const QStringList& arguments)
{
    return arguments.indexOf(QStringLiteral("--farbsymbole"), 1) >= 0;
}

} // namespace tarv
