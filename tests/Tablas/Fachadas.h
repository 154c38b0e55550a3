#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "com/Biblioteca.h"
#include "variant/VariantArray.h"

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

// The rate that a rate list (column 3 the epigraph, column 4 the rate, rows
// from 1) gives an epigraph; Empty when the list has no row for it.
inline plataforma::Variant tipoDe(const plataforma::Variant& lista, const QString& epigrafe) {
  for (int fila = 1; fila <= plataforma::UBound(lista, 2); ++fila)
    if (lista.array()(3, fila).toString() == epigrafe) return lista.array()(4, fila);
  return {};
}
