#pragma once

#include <QStringList>

#include "BasesDeclarantes.h"

#include "com/Objeto.h"
#include "servicios/Contexto.h"

// The databases of a declarant's production returns: a declarant, and the
// run's current declarant set to it; `conEjercicios` as for BasesDeclarantes.
struct BasesProduccion : BasesDeclarantes {
  explicit BasesProduccion(bool conEjercicios = true);
  // A return header of the declarant, stored outside the program, of the
  // establishment "BODEGAS ARANA" at "CL MAYOR 3 LORBONDO"; answers its code.
  Long cabecera(const char* modelo, int ejercicio, const char* periodicidad, const char* periodo) const;
  // A row of a production table stored outside the program: the columns
  // named in `columnas` without the table's prefix ("EPIG1='1.3'"), every
  // other amount 0.
  void fila(const QString& tabla, Long secdec, const QStringList& columnas) const;
  // A stored column of the return's row of the table, Null without a row.
  plataforma::Variant columna(const QString& tabla, Long secdec, const QString& columna) const;
  // The read database's code lists of the stock accounts: a few epigraphs of 570 and 580.
  void epigrafes() const;
  // The read database's beer epigraphs of model 558 with their degree-Plato
  // marks: "1a" S, "1b" N, "2" s, "3" blank.
  void epigrafesCerveza() const;
  // A row of model 553 stored outside the program: the columns named in
  // `columnas` ("EXFIN1=123456") and every other amount 0.
  void fila553(Long secdec, const QStringList& columnas) const;
  // The stored amount of a column of the return's row of model 553 (hundredths), Null without a row.
  plataforma::Variant columna553(Long secdec, const QString& columna) const;

  Long codigoDeclarante = declarante("11111111H", "GARCÍA S.L.");
};

// A property of a record read or written by name.
plataforma::Variant Leer(com::Objeto& registro, const QString& propiedad);
void Asignar(com::Objeto& registro, const QString& propiedad, const plataforma::Variant& valor);
