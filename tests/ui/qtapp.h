#pragma once

#include <QApplication>

namespace tarv::test {

// The one QApplication of a test program, made on first use.
inline QApplication& qtApp()
{
    static int argc = 1;
    static char name[] = "tarv_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

} // namespace tarv::test
