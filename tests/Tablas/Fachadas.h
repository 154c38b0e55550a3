#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "com/Biblioteca.h"

// Library facades created by class name, as the program creates them, on the
// built read database and a modify database of the test's own.
class ConFachadas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { com::Biblioteca::cargar(RUTA_SVRZUNO); }

  com::Referencia crear(const char* clase) {
    com::Referencia objeto = com::Biblioteca::crearObjeto(QString::fromLatin1(clase));
    objeto.asignar("mdblec", RUTA_BASE_LECTURA);
    objeto.asignar("mdbmod", carpeta.filePath("ZunoMOD.mdb"));
    return objeto;
  }

  QTemporaryDir carpeta;
};
