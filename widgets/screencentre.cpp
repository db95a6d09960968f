#include "widgets/screencentre.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarv {

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is known only once the window has been shown; until then the
    // client area stands for the whole window. A window larger than the screen
    // keeps its top left corner, and so its menu, on the screen.
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    const QPoint clientOffset = window->geometry().topLeft() - frame.topLeft();
    frame.moveCenter(available.center());
    const QPoint corner(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
    window->setGeometry(QRect(corner + clientOffset, window->size()));
}

} // namespace tarv
