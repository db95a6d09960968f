/*
 * Compares a screen size with the minimum and shows an error box when either side falls short: 800
 * by 600 passes, 1024 by 599 does not.
 */
#include "shell/screencheck.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

#include "widgets/messageboxes.h"

namespace tarv {

bool checkScreenSize(const QSize& primaryScreenSize, QWidget* parent)
{
    if (primaryScreenSize.width() >= MinimumScreenWidth && primaryScreenSize.height() >= MinimumScreenHeight)
        return true;
    boxes::error(parent, QStringLiteral("Dieses Programm benötigt eine Bildschirmauflösung von mindestens "
                                        "800 x 600 Pixeln. Bitte ändern Sie zuvor die entsprechenden "
                                        "Optionen in der Systemsteuerung."));
    return false;
}

bool checkPrimaryScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the default QSize is -1 by -1, so the check fails.
    return checkScreenSize(screen ? screen->size() : QSize(), nullptr);
}

} // namespace tarv
