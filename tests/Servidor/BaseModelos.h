#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "com/Biblioteca.h"
#include "core/cZunoTraspaso.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "variant/VariantArray.h"

// What the tests of the model facades share: arrays as slot-value tables,
// their comparison, the error of a call, and a current modify database with
// forty headers (codes 1 to 40, declarant 1) copied anew for each test, and
// a read database of the program's fiscal years.

using Valores = std::map<int, plataforma::Variant>;

inline plataforma::Variant arreglo(int elementos, const Valores& valores) {
  plataforma::VariantArray a(0, elementos - 1);
  for (const auto& [k, v] : valores) a(k) = v;
  return a;
}

// `esperado` element by element: Empty, Null, text exactly, numbers by value.
inline void compararArreglo(const plataforma::Variant& real, const std::vector<plataforma::Variant>& esperado,
                            const std::string& contexto) {
  ASSERT_TRUE(real.isArray()) << contexto;
  ASSERT_EQ(plataforma::UBound(real), static_cast<int>(esperado.size()) - 1) << contexto;
  for (int k = 0; k < static_cast<int>(esperado.size()); ++k) {
    const plataforma::Variant& r = real.array()(k);
    const plataforma::Variant& e = esperado[static_cast<std::size_t>(k)];
    if (e.isEmpty()) EXPECT_TRUE(r.isEmpty()) << contexto << " element " << k;
    else if (e.isNull()) EXPECT_TRUE(r.isNull()) << contexto << " element " << k;
    else if (e.isString())
      EXPECT_EQ(r.isString() ? r.toString() : QStringLiteral("<no text>"), e.toString()) << contexto << " element " << k;
    else
      EXPECT_TRUE(r.isNumber() && r.toDouble() == e.toDouble())
          << contexto << " element " << k << ": " << (r.isNull() ? "Null" : r.toString().toStdString());
  }
}

inline std::vector<plataforma::Variant> elementos(const plataforma::Variant& a) {
  std::vector<plataforma::Variant> e;
  for (int k = 0; k <= plataforma::UBound(a); ++k) e.push_back(a.array()(k));
  return e;
}

// The error of a call, to compare its number and its description.
template <class F>
plataforma::Error errorDe(F llamada) {
  try {
    llamada();
  } catch (const plataforma::Error& e) {
    return e;
  }
  ADD_FAILURE() << "no error";
  return plataforma::Error(0, {}, {});
}

class BaseModelos : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    com::Biblioteca::cargar(RUTA_SVRZUNO);
    plantilla_ = new QTemporaryDir;
    const QString ruta = plantilla_->filePath("ZunoMOD.mdb");
    CrearBaseModificacion(ruta);
    cZunoTraspaso traspaso;
    traspaso.setMdbmod(ruta);
    traspaso.setMdbPath(plantilla_->path() + u'/');
    ASSERT_NO_THROW(traspaso.Traspaso());
    auto db = dao::Database::abrir(ruta);
    for (int k = 1; k <= 40; ++k) db->execute("insert into T02_DECLARACIONES (T02_CSDE, T02_IMPFIN) values (1, -1)");
    db->close();
  }
  static void TearDownTestSuite() { delete plantilla_; }

  // A read database that holds the program's first and last fiscal years alone.
  void SetUp() override {
    ASSERT_TRUE(QFile::copy(plantilla_->filePath("ZunoMOD.mdb"), mod));
    auto db = dao::Database::crear(lec);
    db->execute("CREATE TABLE T00_GENERAL (T00_EJEPERMIN TEXT(6), T00_EJEPERMAX TEXT(6))");
    db->execute("insert into T00_GENERAL values ('200301', '201812')");
  }

  com::Referencia fachada(const QString& clase) {
    com::Referencia f = com::Biblioteca::crearObjeto("svrZuno." + clase);
    f.asignar("mdbmod", mod);
    f.asignar("mdblec", lec);
    return f;
  }
  void guardar(const QString& clase, const plataforma::Variant& buffer, bool insertar) {
    fachada(clase).llamar("GuardarDeclaracion", {buffer, insertar});
  }
  plataforma::Variant cargar(const QString& clase, plataforma::Long codigo) {
    return fachada(clase).llamar("CargarDeclaracion", {codigo});
  }
  // The first value of a query on the modify database, outside the library.
  plataforma::Variant consultar(const QString& sql) {
    auto db = dao::Database::abrir(mod);
    return db->openRecordset(sql)->field(0);
  }

  static inline QTemporaryDir* plantilla_ = nullptr;
  QTemporaryDir carpeta;
  QString mod = carpeta.filePath("ZunoMOD.mdb");
  QString lec = carpeta.filePath("ZunoLEC.mdb");
};
