#include "highscore/screencentre.h"

#include <QScreen>
#include <QWidget>

namespace tarv {

void centreOnScreen(QWidget* window)
{
    // The frame is known only once the window has been shown; until then
    // the client area stands for the whole window.
    const QRect screen = window->screen()->geometry();
    const QSize outer = window->frameGeometry().size();
    window->move(screen.x() + (screen.width() - outer.width()) / 2,
                 screen.y() + (screen.height() - outer.height()) / 2);
}

} // namespace tarv
