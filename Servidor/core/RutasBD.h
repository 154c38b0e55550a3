#pragma once

#include <QString>

#include "com/Adaptador.h"

// The two database paths of the library, library-wide.
extern QString gMdbMod;
extern QString gMdbLec;

// The two write-only path properties of every class that touches a database.
// They store library-wide: the last value set through any class holds for all.
class RutasBD {
 public:
  void setMdbmod(const QString& ruta) { gMdbMod = ruta; }
  void setMdblec(const QString& ruta) { gMdbLec = ruta; }
  static com::Miembro<RutasBD> mdbmod() { return com::escritura("mdbmod", &RutasBD::setMdbmod); }
  static com::Miembro<RutasBD> mdblec() { return com::escritura("mdblec", &RutasBD::setMdblec); }
};
