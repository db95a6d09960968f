#include "shell/systemlook.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>

namespace tarv {

void applySystemLook()
{
    // Windows 11 would get Qt's windows11 style; menus and boxes are those of
    // the classic one on every Windows.
    QApplication::setStyle(QStringLiteral("windowsvista"));
    // The fonts the window's texts are laid out in on Linux come with the
    // game, in the folder beside the program.
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

} // namespace tarv
