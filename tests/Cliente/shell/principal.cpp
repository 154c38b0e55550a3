#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// Window tests need the application object for the whole run; they run
// without a display (also while the build lists them), and keep the user's
// data folders apart from the user's own.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication aplicacion(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
