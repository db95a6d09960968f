#pragma once

#include <QCursor>

class QWidget;

namespace tarv {

// The one cursor the program shows over its windows, chosen by number
// (0 arrow, -11 hourglass, 1 and 2 the program's own once registered).
// After a touch the windows show none until the mouse moves again: a finger
// leaves no pointer behind, so no shape may stand where it lifted. The
// number stays the program's choice all the while.
class ScreenCursor {
public:
    static int current();
    static void set(int number);
    static void registerCursor(int number, const QCursor& cursor);
    // A window whose client area shows the screen cursor.
    static void attach(QWidget* window);
    // Counts every set(), so a modal scope can tell whether the program chose
    // another cursor while it was open. The scopes' own arrow is not counted.
    static unsigned long changes();
};

// While a modal dialog or box is open the arrow shows; afterwards the earlier
// cursor comes back, unless the program set one in the meantime. Boxes opened
// inside the dialog do not count as setting one.
class ModalCursorScope {
public:
    ModalCursorScope();
    ~ModalCursorScope();
    ModalCursorScope(const ModalCursorScope&) = delete;
    ModalCursorScope& operator=(const ModalCursorScope&) = delete;

private:
    int saved_;
    unsigned long changesAtEntry_;
};

} // namespace tarv
