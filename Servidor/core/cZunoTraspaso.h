#pragma once

#include "com/Adaptador.h"
#include "dao/Database.h"

// Brings a modify database up to the current schema in place, behind a
// safety copy. A copy that cannot be made or a step that fails is told in
// the upgrade's own words, the database is left as it was, and the engine's
// error is raised: its number and cause say why.
class cZunoTraspaso : public com::Clase<cZunoTraspaso> {
 public:
  static const com::TablaMiembros<cZunoTraspaso>& miembros();

  void setMdblec(const QString& ruta) { rutaLectura_ = ruta; }
  void setMdbmod(const QString& ruta) { rutaModificacion_ = ruta; }
  void setMdbPath(const QString& carpeta) { carpetaCopia_ = carpeta; }

  // Returns once the database is current; whatever stops the upgrade is raised.
  void Traspaso();

 private:
  QString rutaCopia() const;
  void prepararBase() const;
  void ejecutarPasos();
  void hacerCopia() const;
  void borrarCopia() const;
  void restaurarCopia() const;

  QString rutaLectura_;
  QString rutaModificacion_;
  QString carpetaCopia_;
};

// Creates a new modify database with the baseline schema (the tables and
// columns that the upgrade never makes), in place of any file at `ruta`.
void CrearBaseModificacion(const QString& ruta);
