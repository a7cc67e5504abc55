// Test entry for the core: a fresh HOME per process, no display.
#include <gtest/gtest.h>

#include "testing/TestEnvironment.h"

int main(int argc, char** argv) {
  testing_env::isolateHome();
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  testing_env::removeHome();
  return result;
}
