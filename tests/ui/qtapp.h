#pragma once

#include <memory>

#include <QApplication>
#include <gtest/gtest.h>

namespace tarv::testing {

// One QApplication for the whole test program, made before the first test
// and gone before the statics are.
class QtApp : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "tarv-test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const qtApp = ::testing::AddGlobalTestEnvironment(new QtApp);

} // namespace tarv::testing

namespace tarv::test {

// The test program's application; it exists while any test runs.
inline QApplication& qtApp()
{
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

} // namespace tarv::test
