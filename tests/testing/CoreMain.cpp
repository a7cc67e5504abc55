// Test entry for the core: a fresh HOME per process, no display. What a test
// starts (a private bus, a fake portal, a server) ends with it.
#include <gtest/gtest.h>

#include "testing/Descendants.h"
#include "testing/TestEnvironment.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  testing_env::becomeSubreaper();
  testing_env::isolateHome();
  const int result = RUN_ALL_TESTS();
  testing_env::endDescendants();
  testing_env::removeHome();
  return result;
}
