#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "DeclaracionNombrada.h"
#include "com/Campos.h"
#include "core/ArraysRecordset.h"
#include "core/EsquemaModificacion.h"
#include "dao/Database.h"

// A table of the modify database with the declaration of its record arrays:
// each column's slots and how its value is held. Names, types and widths
// come from the declared schema; a field whose type is left to the column
// takes the column's. One is built for each table and kept.
class TablaDeclarada {
 public:
  // An error when the declaration names a column the schema lacks.
  TablaDeclarada(const char* tabla, std::span<const com::Campo> declaracion);

  const QString& nombre() const { return esquema_.nombre; }
  std::span<const com::Campo> campos() const { return campos_; }
  // The values of a cleared row, made once.
  const com::Valores& vacios() const { return *vacios_; }
  const esquema::Columna& columna(std::size_t i) const { return *columnas_[i]; }
  // The field of that column; an error when none is declared.
  std::size_t posicion(const char* columna) const;
  // The counter column, the row's key.
  std::size_t clave() const { return clave_; }
  // The columns that have that slot, in the slots' order, as a statement lists them.
  QString lista(com::Ranura ranura) const;
  // The statements on the row of the key, made once: the insert of every
  // column but the key, the update of every column but the key, the select
  // of every column and the delete. Each takes the key last.
  const QString& insertarSql() const { return insertarSql_; }
  const QString& actualizarSql() const { return actualizarSql_; }
  const QString& seleccionarSql() const { return seleccionarSql_; }
  const QString& borrarSql() const { return borrarSql_; }
  // The update of the columns named, by the key.
  QString actualizarSql(const QStringList& columnas) const;

 private:
  const esquema::Tabla& esquema_;
  std::vector<com::Campo> campos_;
  std::vector<const esquema::Columna*> columnas_;
  std::size_t clave_ = 0;
  std::optional<com::Valores> vacios_;
  QString insertarSql_, actualizarSql_, seleccionarSql_, borrarSql_;
};

// One row of a declared table, its values held by column. None of the
// members opens or closes a database: they work on the one the connection
// has open.
class RegistroTabla {
 public:
  explicit RegistroTabla(const TablaDeclarada& tabla);

  // The value converted to the column's type (error 13 or 6 when it does not fit).
  void asignar(const char* columna, const Variant& valor);
  const Variant& valor(const char* columna) const;
  com::Valores& valores() { return valores_; }
  const com::Valores& valores() const { return valores_; }
  Long codigo() const;
  // The value as the statements store it: a number as a number; a number
  // kept in a text column as its digits, with the field's pattern. A text
  // wider than its column or holding a NUL is refused naming it.
  Variant guardado(const char* columna) const;

  // The row of the key: the columns named, or every column but the key.
  void Actualizar(std::initializer_list<const char*> columnas);
  void Actualizar();
  void Borrar();
  // Deletes the row of the key; none there is no error.
  void BorrarSiHay();

 protected:
  // Texts wider than their column or holding a NUL are refused naming it.
  // Every column but the key; the code the engine gave. One past 32 bits is
  // refused (error 6) and the insert taken back: by the transaction open,
  // which its caller then rolls back, else by one of its own. The refusal
  // is told as a new return (`declaracion`) or declarant, and `nombrar`
  // names in it the stored row of the key past 32 bits, when there is one.
  template <class F>
  Long insertarNombrando(bool declaracion, F nombrar) {
    try {
      return insertar();
    } catch (const plataforma::Error& e) {
      const std::optional<dao::CodigoDesbordado> desbordado = dao::CodigoDesbordado::de(e);
      if (!desbordado) throw;
      catalogo::AltaDesbordada alta{declaracion, QString::number(desbordado->codigo), std::nullopt, std::nullopt};
      if (desbordado->fila) nombrar(alta, *desbordado->fila);
      throw alta.en(e);
    }
  }

 private:
  Variant guardado(std::size_t i) const;
  Long insertar();
  // The insert and the check of its code, on `db`.
  Long insertarFila(dao::Database& db);
  // The stored values of every column but the key, in order.
  dao::Parametros guardados() const;
  // An update or delete of the row of the key, which `parametros` end with:
  // touching no row (another copy of the program deleted it, or the key is
  // wrong) is error 3021.
  void escribirPorClave(const QString& sql, dao::Parametros parametros);

  const TablaDeclarada& tabla_;
  com::Valores valores_;
};
