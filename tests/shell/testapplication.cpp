#include <gtest/gtest.h>

#include "shell/tarvapplication.h"

namespace {

// The whole suite runs inside the game's own application object, so every
// event goes through its error handler.
class ApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // No sound server, whatever runs on this machine: sounds find no device.
        qputenv("PULSE_SERVER", "unix:/nonexistent");
        app_ = new tarv::TarvApplication(argc_, argv_);
    }
    void TearDown() override { delete app_; }

private:
    int argc_ = 1;
    char name_[12] = "shell_tests";
    char* argv_[2] = {name_, nullptr};
    tarv::TarvApplication* app_ = nullptr;
};

const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace
