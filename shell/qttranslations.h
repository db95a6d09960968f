#pragma once

class QCoreApplication;

namespace tarv {

// Qt's own texts (key names in menus such as "Strg+Z", the context menus of
// text fields, standard dialogs) in German, like the game's. Without the
// translation files Qt's English texts stay.
void installGermanQtTexts(QCoreApplication& app);

} // namespace tarv
