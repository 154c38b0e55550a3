#pragma once

#include <QStringList>
#include <vector>

#include "core/FachadaModelo.h"
#include "core/FilaModelo.h"
#include "core/RutasBD.h"

// What a production or stock-account model adds to the declaration of its table.

// A run of columns: each stem over each position, stem after stem (EXINI1,
// EXINI2 ... ELAB1 ...) or position after position (EXINI1, ELAB1 ... EXINI2 ...).
struct Bloque {
  QStringList raices;
  QStringList posiciones;
  bool porPosicion = false;
};
using Orden = std::vector<Bloque>;

// The positions "1" to "n".
QStringList Posiciones(int n);

struct Produccion {
  const char* tabla;     // the model table, as the catalogue names it
  Orden registro;        // the columns after the key in the record's order: load array and statements
  Orden existencias;     // the previous return's final stocks
  Orden guardado = {};   // the save buffer's order after the key, when it is not the record's
  QStringList enteros = {};       // stems held as 16-bit integers
  QStringList textosVacios = {};  // text stems that keep the empty text; the others keep one blank
  QString segundaActualizacion = {};  // the column the update's second statement starts with; none: one statement
  bool conPeriodo = false;  // the previous return's fiscal year and period follow its stocks
};

// The members that the program calls on the facade of every production model.
class FachadaProduccion : public RutasBD {
 public:
  explicit FachadaProduccion(const Produccion& modelo) : modelo_(modelo) {}

  // The stored row in the record's order with one Empty element after it;
  // Null without a row. A cell that cannot be read is an error naming the
  // return (catalogo::DeclaracionNombrada) and the cell's column.
  Variant CargarDeclaracion(Long lngSecDec);
  // The final stocks of the declarant's latest return of the model and
  // periodicity whose fiscal year and period come before those of
  // `lngSecDec` (its year `lngEjercicio`): a(column, 1) with row 0 and the
  // last column Empty; Null when there is none. A header that may be that
  // return and cannot be read, that return without a stored row, or a stock
  // of it that cannot be read, is an error naming the return
  // (catalogo::DeclaracionNombrada).
  Variant CargarExisFinales(Long lngEjercicio, const QString& strPeriodicidad, Long lngSecDec, Long lngDeclarante);
  // Updates the return's row when there is one, inserts it otherwise, all in
  // one transaction. Every slot is converted before the database is opened.
  Variant GuardarDeclaracion(const Variant& vBuffer, bool blnInsertar);

 protected:
  template <class F, const auto& M>
  friend class cZunoTipologia;
  template <class T>
  static com::TablaMiembros<T> tablaMiembros(const Produccion& m) {
    using F = FachadaProduccion;
    return com::TablaMiembros<T>(Fachada(m), {
        RutasBD::mdbmod(),
        RutasBD::mdblec(),
        com::metodo("CargarDeclaracion", &F::CargarDeclaracion),
        com::metodo("CargarExisFinales", &F::CargarExisFinales),
        com::metodo("GuardarDeclaracion", &F::GuardarDeclaracion),
    });
  }

 private:
  QString ubicacion(const char* miembro) const;

  const Produccion& modelo_;
};
