#include <gtest/gtest.h>

#include "CarpetasPropias.h"

// Tests that need no application object of their own, in folders of their own.
int main(int argc, char** argv) {
  const CarpetasPropias carpetas;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
