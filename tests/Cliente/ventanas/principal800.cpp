#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "CarpetasPropias.h"

// The window tests of a small screen: the offscreen platform with one screen
// of 800 x 600 pixels, its windows framed, in folders of their own.
int main(int argc, char** argv) {
  const CarpetasPropias carpetas;
  QTemporaryDir carpeta;
  const QString configuracion = carpeta.filePath(QStringLiteral("pantalla.json"));
  QFile fichero(configuracion);
  if (!fichero.open(QIODevice::WriteOnly) ||
      fichero.write(R"({"windowFrameMargins": true, "screens": [{"name": "800x600", "x": 0, "y": 0, "width": 800,
                       "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})") < 0)
    return 1;
  fichero.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuracion.toLocal8Bit());
  QApplication aplicacion(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
