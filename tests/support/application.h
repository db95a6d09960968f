#pragma once

// The test program's one application object. Linking tarv_test_application
// gives a program a plain QApplication; a program that needs the game's own
// subclass registers ApplicationEnvironment<ThatClass> once instead.

#include <memory>

#include <QApplication>
#include <gtest/gtest.h>

namespace tarv::test {

// Made before the first test and deleted after the last, so every widget of a
// test lives inside it and it is gone before the statics are.
template <typename App>
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<App>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[10] = "tarv-test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<App> app_;
};

// The program's application; it exists while any test runs.
inline QApplication& qtApp()
{
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

} // namespace tarv::test
