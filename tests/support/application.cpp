/*
 * Registers a plain QApplication with googletest during static initialisation, before main().
 */
#include "tests/support/application.h"

namespace {

const ::testing::Environment* const application =
    ::testing::AddGlobalTestEnvironment(new tarv::test::ApplicationEnvironment<QApplication>);

} // namespace
