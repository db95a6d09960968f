#include "shell/tarvapplication.h"
#include "tests/support/application.h"

namespace {

// No sound server, whatever runs on this machine: sounds find no device. Set
// before the application is made.
const bool noSoundServer = qputenv("PULSE_SERVER", "unix:/nonexistent");

// The whole suite runs inside the game's own application object, so every
// event goes through its error handler.
const ::testing::Environment* const application =
    ::testing::AddGlobalTestEnvironment(new tarv::test::ApplicationEnvironment<tarv::TarvApplication>);

} // namespace
