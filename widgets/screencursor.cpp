#include "widgets/screencursor.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "game/cursors.h"

namespace tarv {
namespace {

struct State {
    int number = cursor::Default;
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
    if (number == cursor::Hourglass)
        return Qt::WaitCursor;
    return state().registered.value(number, QCursor(Qt::ArrowCursor));
}

} // namespace

int ScreenCursor::current() { return state().number; }

unsigned long ScreenCursor::changes() { return state().changes; }

void ScreenCursor::set(int number)
{
    State& s = state();
    s.number = number;
    ++s.changes;
    const QCursor shape = shapeFor(number);
    for (const QPointer<QWidget>& w : s.windows)
        if (w)
            w->setCursor(shape);
}

void ScreenCursor::registerCursor(int number, const QCursor& c) { state().registered.insert(number, c); }

void ScreenCursor::attach(QWidget* window)
{
    state().windows.append(window);
    window->setCursor(shapeFor(state().number));
}

ModalCursorScope::ModalCursorScope() : saved_(ScreenCursor::current())
{
    ScreenCursor::set(cursor::Default);
    changesAfterEntry_ = ScreenCursor::changes();
}

ModalCursorScope::~ModalCursorScope()
{
    if (ScreenCursor::changes() == changesAfterEntry_)
        ScreenCursor::set(saved_);
}

} // namespace tarv
