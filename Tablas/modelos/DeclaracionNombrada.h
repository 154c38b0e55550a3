#pragma once

#include <QStringList>
#include <optional>

#include "variant/Error.h"
#include "variant/Variant.h"

namespace catalogo {

using plataforma::Long;

// A return that an error of the library names: its model and the header
// fields that can be read, for the program to name it as its list of
// returns does. The library puts them in the error's data. A cell that
// cannot be read is named without a model until the caller that knows its
// return names that too.
struct DeclaracionNombrada {
  QString modelo;  // "553"; empty: the error names the cell alone
  std::optional<Long> ejercicio;
  std::optional<Long> periodicidad;
  std::optional<Long> periodo;
  QString campo;  // the column that cannot be read (the program puts the field's caption in its place);
                  // empty: the return has no stored row
  QString celda;  // that column's cell as text
  std::optional<Long> posicion = std::nullopt;  // that column's place in the row the library loads

  // The error naming it.
  plataforma::Error en(const plataforma::Error& e) const;
  // The return an error names; none when it names no return.
  static std::optional<DeclaracionNombrada> de(const plataforma::Error& e);
};

// A new declarant or return refused (error 6) because the code it would get
// is past what a Long holds, as the library hands it to the program: that
// code, and the stored declarant or return whose code is past 32 bits,
// named by what can be read of it; neither when only the table's counter is.
struct AltaDesbordada {
  bool declaracion = false;  // a new return; else a new declarant
  QString codigo;
  std::optional<QString> declarante;                         // its NIF and name
  std::optional<DeclaracionNombrada> declaracionDesbordada;  // with no field

  plataforma::Error en(const plataforma::Error& e) const;
  // The refusal an error tells; none when it tells another.
  static std::optional<AltaDesbordada> de(const plataforma::Error& e);
};

}  // namespace catalogo
