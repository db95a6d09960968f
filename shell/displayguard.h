#pragma once

namespace tarv {

// Qt ends a program that finds no display to show on with an abort and a
// message of its own, in English. While a guard lives (the making of the
// application object), Qt's messages are held back instead: when Qt finds no
// display, the program ends at once, with status 1 and one German line on
// standard error naming the cause; otherwise the guard's end passes on what
// it held, as Qt would have printed it.
class DisplayGuard {
public:
    DisplayGuard(int argc, char** argv);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

} // namespace tarv
