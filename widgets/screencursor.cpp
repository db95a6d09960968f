#include "widgets/screencursor.h"

#include <QApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "game/cursors.h"
#include "widgets/touchinput.h"

namespace tarv {
namespace {

struct State {
    int number = cursor::Default;
    bool touched = false;
    unsigned long changes = 0;
    QHash<int, QCursor> registered;
    QList<QPointer<QWidget>> windows;
};

State& state()
{
    static State s;
    return s;
}

QCursor shapeFor(int number)
{
    if (state().touched)
        return Qt::BlankCursor;
    if (number == cursor::Hourglass)
        return Qt::WaitCursor;
    return state().registered.value(number, QCursor(Qt::ArrowCursor));
}

// Shows the cursor without counting it as the program's choice: the modal
// scopes use it, so a box opened inside another box is no change.
void show(int number)
{
    State& s = state();
    s.number = number;
    const QCursor shape = shapeFor(number);
    for (const QPointer<QWidget>& w : s.windows)
        if (w)
            w->setCursor(shape);
}

// Sees every event of the application: touches arrive at whichever widget or
// window the finger is on, the mouse's moves at the window alone. A pen
// moves the pointer as the mouse does, so it shows the cursor.
class TouchWatch : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const InputKind kind = inputKind(event);
        const bool finger = kind == InputKind::Finger;
        if (finger != state().touched && (finger || kind == InputKind::Mouse || kind == InputKind::Pen)) {
            state().touched = finger;
            show(state().number);
        }
        return false;
    }
};

void watchTouches()
{
    static QPointer<TouchWatch> watch;
    if (watch || !qApp)
        return;
    watch = new TouchWatch;
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
}

} // namespace

int ScreenCursor::current() { return state().number; }

unsigned long ScreenCursor::changes() { return state().changes; }

void ScreenCursor::set(int number)
{
    ++state().changes;
    show(number);
}

void ScreenCursor::registerCursor(int number, const QCursor& c) { state().registered.insert(number, c); }

void ScreenCursor::attach(QWidget* window)
{
    watchTouches();
    state().windows.append(window);
    window->setCursor(shapeFor(state().number));
}

ModalCursorScope::ModalCursorScope() : saved_(ScreenCursor::current()), changesAtEntry_(ScreenCursor::changes())
{
    show(cursor::Default);
}

ModalCursorScope::~ModalCursorScope()
{
    if (ScreenCursor::changes() == changesAtEntry_)
        show(saved_);
}

} // namespace tarv
