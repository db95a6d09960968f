#include "shell/tarvapplication.h"
#include "tests/support/application.h"

namespace {

// The whole suite runs inside the game's own application object, so every
// event goes through its error handler.
const ::testing::Environment* const application =
    ::testing::AddGlobalTestEnvironment(new tarv::test::ApplicationEnvironment<tarv::TarvApplication>);

} // namespace
