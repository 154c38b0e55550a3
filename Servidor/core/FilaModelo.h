#pragma once

#include <map>
#include <vector>

#include "core/ArraysRecordset.h"
#include "core/Celdas.h"
#include "core/EsquemaModificacion.h"
#include "core/TablasModelo.h"

// A return's row in its model table, as the records of both storage families
// hold and write it.

// The kind in which a record holds a column's value.
enum class ClaseColumna { Long, Integer, Double, Texto };

struct ColumnaModelo {
  QString nombre;
  ClaseColumna clase = ClaseColumna::Double;
  int tamano = 0;             // a text: its declared width
  bool vacioEnBlanco = true;  // a text: the empty text is kept as one blank
  int caracteres = 0;         // a text: only its first characters are kept; 0: all
};

// A column as the declared schema gives it: a number in its engine's kind, a text with its width.
ColumnaModelo columnaDeclarada(const esquema::Columna& declarada);

// The value as the record holds it (errors 6, 13 and 94 when it does not convert).
Variant convertir(const ColumnaModelo& columna, const Variant& valor);

// What `construir` makes of a model's declaration, made on first use and kept.
template <class D, class M, class F>
const D& UnaVezPorModelo(const M& modelo, F construir) {
  static std::map<const M*, D> hechos;
  auto hecho = hechos.find(&modelo);
  if (hecho == hechos.end()) hecho = hechos.emplace(&modelo, construir(modelo)).first;
  return hecho->second;
}

// A return that has `filas` rows of its code in its model table `tabla`
// (the tables have no unique key on the code): a damaged return (3022),
// named by its rows alone (catalogo::DeclaracionNombrada) for the caller
// that reads its header to name it.
plataforma::Error DeclaracionDanada(const QString& tabla, Long secdec, long long filas);

// The return's row of the model table `tabla` through `sql`, which takes its
// code, checked as ConsultarFilasDeclaraciones checks rows, as an array of
// the given shape; Null without a row, a damaged return with several.
Variant CargarFilaDeclaracion(const QString& tabla, const QString& sql, Long secdec, Long modo,
                              const QStringList& enteros = {});

// The statements that write a record's columns (the key first) into its table.
// They run on the database the shared connection has open; the caller holds
// the transaction that makes a save all or nothing.
class EscrituraModelo {
 public:
  // The update writes the columns in runs that start at each of `cortes`.
  EscrituraModelo(const catalogo::Modelo& tabla, std::vector<ColumnaModelo> columnas, std::vector<int> cortes = {});

  const std::vector<ColumnaModelo>& columnas() const { return columnas_; }

  // The return's whole row as CargarFilaDeclaracion reads it.
  Variant cargar(Long secdec) const;
  bool existe(Long secdec) const;
  // Updates the return's row when the table has it, inserts it otherwise;
  // `valores` holds one value per column. A text wider than its column fails
  // (error 3163) and a return with several rows is damaged (3022), before
  // anything is written.
  void guardar(const std::vector<Variant>& valores) const;

 private:
  QString ubicacion(const char* miembro) const;
  // The rows of the return's code in the table.
  long long filas(Long secdec) const;
  void comprobarAnchuras(const std::vector<Variant>& valores) const;
  void actualizar(const std::vector<Variant>& valores) const;
  void insertar(const std::vector<Variant>& valores) const;

  struct Tramo {
    int desde, hasta;  // the columns [desde, hasta)
    QString sql;
  };

  const catalogo::Modelo& tabla_;
  std::vector<ColumnaModelo> columnas_;
  QString existeSql_;
  QString cargarSql_;
  QString insertarSql_;
  std::vector<Tramo> actualizaciones_;
};
