/*
 * Sets up the databases and the process-wide state that the declarants tests run on. The
 * constructor fills the read database, points the shared context at both files, and only then has
 * the fiscal years read and the current declarant reset. The destructor deletes the windows a test
 * left behind and puts the language base back to 0. A global test environment makes the
 * registrations once, before the first test runs.
 */
#include "BasesDeclarantes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "com/Biblioteca.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "declarants/Comandos.h"
#include "declarants/cZunoDeclarante.h"
#include "ortulib/Ortulib.h"
#include "production/Producciones.h"
#include "selfassessment/Autoliquidaciones.h"
#include "servicios/Contexto.h"
#include "servicios/Periodos.h"

BasesDeclarantes::BasesDeclarantes(bool conEjercicios) {
  ortulib::registrar();
  ejecutar(lec, {
      "CREATE TABLE T00_GENERAL (T00_EJEPERMIN TEXT(6), T00_EJEPERMAX TEXT(6), T00_URLACT TEXT(255))",
      "insert into T00_GENERAL values ('200301', '201812', 'http://actualizaciones.zuno.invalid/version.asp')",
      "CREATE TABLE T01_PROVINCIAS (TPRO_CODI SHORT, TPRO_NCAS TEXT(30), TPRO_NEUS TEXT(30))",
      "insert into T01_PROVINCIAS values (48, 'Bizkaia', 'Bizkaia')",
      "insert into T01_PROVINCIAS values (1, 'Araba', 'Araba')",
      "insert into T01_PROVINCIAS values (20, 'Lorvena', 'Lorvena')",
      "CREATE TABLE T02_MUNICIPIOS (TMUN_CODI SHORT, TMUN_NOMB TEXT(50))",
      "insert into T02_MUNICIPIOS values (7, 'Zunbabal')",
      "insert into T02_MUNICIPIOS values (1, 'Lorbaga')",
      "CREATE TABLE T03_SIGLASVIA (TSIG_CODI TEXT(2), TSIG_NCAS TEXT(30), TSIG_NEUS TEXT(30))",
      "insert into T03_SIGLASVIA values ('CL', 'Calle', 'Kalea')",
      "insert into T03_SIGLASVIA values ('AV', 'Avenida', 'Etorbidea')",
      "CREATE TABLE TAUX_ADMCOM (TADM_COD TEXT(2), TADM_DESC TEXT(60), TADM_DESE TEXT(60))",
      "insert into TAUX_ADMCOM values ('20', '20 - Diputación Foral de Lorvena', '20 - Lorvenako Foru Aldundia')",
  });
  // The context is shared by the whole run, so the paths are replaced before anything below reads
  // them; otherwise they could still name the folder of an earlier object.
  Contexto& c = contexto();
  c.RutaMdbMod = mod;
  c.RutaMdbLec = lec;
  c.CarpetaPrograma = carpeta.path();
  // The program's fiscal years: 2003 to 2018.
  if (conEjercicios) InicializarDatosGenerales();
  // The current declarant is shared as well: what an earlier test left in it must not reach the
  // next one.
  cZunoDeclarante& d = gDeclarante();
  d.setModo(2);
  d.InicializaDatos();
  d.setProcedencia(0);
}

BasesDeclarantes::~BasesDeclarantes() {
  // Deleting one window can delete another that it owns. The guarded pointer of that other one
  // then turns null, and deleting null does nothing.
  QList<QPointer<QWidget>> ventanas;
  for (QWidget* w : QApplication::topLevelWidgets()) ventanas << w;
  for (const QPointer<QWidget>& w : ventanas) delete w.data();
  contexto().BaseIdioma = 0;
}

void BasesDeclarantes::ejecutar(std::initializer_list<QString> sentencias) const { ejecutar(mod, sentencias); }

plataforma::Variant BasesDeclarantes::valor(const QString& sql) const { return valor(mod, sql); }

plataforma::Long BasesDeclarantes::declarante(const QString& nif, const QString& nombre) const {
  // The fixed address agrees with the rows of the read database: street type CL, province 20 and
  // municipality 7, Zunbabal. The row names no code, so the database has to supply it.
  ejecutar({QStringLiteral("insert into T01_DECLARANTES (T01_NIF, T01_NOMB, T01_SIGLDOM, T01_NOMDOM, T01_NUMDOM, "
                           "T01_LETDOM, T01_ESCDOM, T01_PISDOM, T01_MANDOM, T01_PRODOM, T01_CPODOM, T01_MUNDOM, "
                           "T01_NMUDOM, T01_PRETEL, T01_NUMTEL) values ('%1', '%2', 'CL', 'Mayor', 3, '', '', '', "
                           "'', 20, 20001, 7, 'Zunbabal', 943, 123456)")
                .arg(nif, nombre)});
  // The highest code is that of the row just stored, as long as codes are given out in rising
  // order.
  return valor(QStringLiteral("select max(T01_CSDE) from T01_DECLARANTES")).toLong();
}

namespace {

// The program's start-up registration, once for every test of this program.
class Registro : public ::testing::Environment {
 public:
  void SetUp() override {
    RegistrarDeclarantes();
    RegistrarAutoliquidaciones();
    RegistrarProducciones();
  }
};
// Initialised before main(), so the environment is known by the time the tests start; GoogleTest
// owns the object and deletes it.
const auto* const registro = ::testing::AddGlobalTestEnvironment(new Registro);

}  // namespace
