#include <gtest/gtest.h>

#include <QApplication>

#include "CarpetasPropias.h"

// Window tests need the application object for the whole run; they run
// without a display (also while the build lists them), in folders of their own.
int main(int argc, char** argv) {
  const CarpetasPropias carpetas;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
