#pragma once

#include <QStringList>

namespace tarv {

// Whether the game starts with the colour symbols on ("--farbsymbole").
// `arguments` as the application object keeps them: the program first, Qt's
// own options already taken out. Any other argument is ignored.
bool startsWithColorSymbols(const QStringList& arguments);

} // namespace tarv
