/*
 * Builds databases for tests through the svrZuno library, then hands out objects bound to them and
 * runs SQL on them by path.
 */
#include "BasesDePrueba.h"

#include "dao/Recordset.h"

BasesDePrueba::BasesDePrueba() {
  com::Biblioteca::cargar(RUTA_SVRZUNO);
  com::Referencia traspaso = com::Biblioteca::crearObjeto("svrZuno.cZunoTraspaso");
  traspaso.asignar("mdbmod", mod);
  traspaso.asignar("mdbPath", carpeta.path() + u'/');
  traspaso.llamar("Traspaso");
  // Creates lec and closes it at once; later calls reopen it by path.
  dao::Database::crear(lec)->close();
}

com::Referencia BasesDePrueba::crear(const char* clase) const {
  com::Referencia objeto = com::Biblioteca::crearObjeto(QString::fromLatin1(clase));
  objeto.asignar("mdbmod", mod);
  objeto.asignar("mdblec", lec);
  return objeto;
}

void BasesDePrueba::ejecutar(const QString& ruta, std::initializer_list<QString> sentencias) const {
  auto db = dao::Database::abrir(ruta);
  for (const QString& sql : sentencias) db->execute(sql);
}

plataforma::Variant BasesDePrueba::valor(const QString& ruta, const QString& sql) const {
  auto db = dao::Database::abrir(ruta);
  auto rs = db->openRecordset(sql);
  // With no rows there is no record to read, so the result is null; otherwise it is the first
  // row's first column.
  return rs->eof() ? plataforma::Variant::null() : rs->field(0);
}
