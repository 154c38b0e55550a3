/*
 * Fills the test databases for a declarant's returns and drives a return's record by name.
 * Constructing the object creates the rate tables in the read database, loads them from the
 * constant tables below and makes the new declarant the current one. Datos582 builds on that,
 * adding rows to a table the constructor made, so it needs a finished object. Headers are then
 * inserted with cabecera, under the declarant held in codigoDeclarante, and the code it answers is
 * what AbrirRegistro takes to load the return.
 */
#include "BasesAutoliquidacion.h"

#include <QStringList>
#include <vector>

#include "CatalogoModelos.h"
#include "declarants/cZunoDeclarante.h"

using plataforma::Variant;

namespace {

struct Tipo {
  const char* modelo;
  int periodo;
  const char* epigrafe;
  // The rate times a million, as T05_TIPO stores it: 61710000 stands for 61.71.
  long millonesimas;
  const char* grado = "N";
  // Rows leave out the last two fields when they are "N" and 2010; a row for another year has to
  // write its degree too.
  int ejercicio = 2010;
};
constexpr Tipo tipos[] = {
    {"562", 1, "1", 61710000}, {"562", 1, "2", 6250000}, {"562", 1, "3", 28700000}, {"562", 1, "4", 47820000},
    {"562", 4, "1", 62000000}, {"562", 4, "2", 7000000}, {"562", 4, "3", 29000000}, {"562", 4, "4", 48000000},
    {"563", 1, "1", 913280000}, {"563", 1, "2", 714630000}, {"563", 1, "3", 100000000},
    {"563", 4, "1", 950000000}, {"563", 4, "2", 750000000},
    {"561", 1, "A1", 500000, "S"}, {"561", 1, "B2", 124600}, {"561", 1, "C3", 2750000},
    {"561", 1, "D4", 371700, "N", 2011},
    {"566", 1, "2B", 500000}, {"566", 1, "P1", 20000000}, {"566", 1, "B", 24100000},
    {"566", 4, "2B", 600000}, {"566", 4, "P1", 25000000},
    {"564", 1, "1A", 302000, "N", 2005}, {"564", 1, "2B", 371700, "N", 2005}, {"564", 1, "3C", 100000, "N", 2005},
    {"564", 1, "1A", 400000},            {"564", 1, "2B", 371700},            {"564", 1, "3C", 100000},
};

struct Tipo581 {
  const char* epigrafe;
  long administracion20, administracion01;  // millionths
};
constexpr Tipo581 tipos581[] = {
    {"1.1", 431920000, 455920000}, {"1.2", 379000000, 400000000}, {"1.3", 9700000, 9700000},
    {"1.4", 110000000, 110000000}, {"2.1", 330000000, 330000000}, {"2.2", 78710000, 78710000},
    {"3.1", 150000, 150000},       {"3.2", 21000000, 21000000},   {"9.9", 0, 1000000},
};

// The competent administrations in the order of their rate columns, the state last.
constexpr std::pair<const char*, const char*> administraciones[] = {
    {"01", "Andalucía"}, {"02", "Aragón"},   {"03", "Asturias"},   {"04", "Illes Balears"},
    {"06", "Cantabria"}, {"07", "Castilla y León"}, {"08", "Castilla-La Mancha"}, {"09", "Cataluña"},
    {"10", "Comunitat Valenciana"}, {"11", "Extremadura"}, {"12", "Galicia"}, {"13", "Madrid"},
    {"14", "Murcia"}, {"16", "País Vasco"}, {"17", "La Rioja"}, {"20", "Diputación Foral de Lorvena"},
    {"22", "Navarra"}, {"21", "Administración del Estado"},
};

struct Epigrafe582 {
  const char* codigo;
  long devengado;
  std::vector<std::pair<const char*, long>> propios;  // administrations with a rate of their own
  // The rate of each administration that propios does not name.
  long otros;
};

}  // namespace

// Runs once on each set of databases, since it creates TBANCOS. It empties TAUX_ADMCOM first
// because the constructor has already put administration 01 there, which the loop inserts again.
void Datos582(const BasesAutoliquidacion& b) {
  b.ejecutar(b.lec, {"delete from TAUX_ADMCOM",
                 "CREATE TABLE TBANCOS (TBAN_CODI TEXT(4), TBAN_COLA TEXT(70))",
                 "insert into TBANCOS values ('2100', 'CAIXABANK')", "insert into TBANCOS values ('0049', 'SANTANDER')"});
  for (const auto& [codigo, nombre] : administraciones)
    b.ejecutar(b.lec, {QStringLiteral("insert into TAUX_ADMCOM values ('%1', '%1 - %2', '%1 - %2 (eu)')")
                       .arg(QLatin1String(codigo), QString::fromUtf8(nombre))});
  const Epigrafe582 epigrafes[] = {
      {"1.1", 10000, {{"20", 30000}, {"01", 5000}}, 10000},
      {"1.3", 400000, {{"09", 448000}, {"20", 400000}}, 410000},
  };
  for (const Epigrafe582& e : epigrafes) {
    // The accrued rate goes first, into T07_TIPO01; the rates of the administrations follow it.
    QStringList tipos{QString::number(e.devengado)};
    // Stops before the last entry, the state, which has no rate column. The entry at index i lands
    // in column i + 2: "20", at index 15, fills T07_TIPO17. The accrued rate and these 17 make the
    // 18 values the insert needs.
    for (std::size_t i = 0; i + 1 < std::size(administraciones); ++i) {
      long tipo = e.otros;
      // A rate of its own replaces the common one: for "1.3", "09" gets 448000 and "01" keeps
      // 410000.
      for (const auto& [codigo, propio] : e.propios)
        if (QLatin1String(codigo) == QLatin1String(administraciones[i].first)) tipo = propio;
      tipos << QString::number(tipo);
    }
    b.ejecutar(b.lec, {QStringLiteral("insert into T07_TIPOS4 values ('582', 2013, 1, '%1', %2, 'Epígrafe %1', "
                                  "'%1 epigrafea')")
                       .arg(QLatin1String(e.codigo), tipos.join(u", "))});
  }
}

BasesAutoliquidacion::BasesAutoliquidacion() {
  // Administration 01 has column T07_TIPO02, administration 20 column T07_TIPO17.
  QString columnas;
  // The number is padded to two digits, giving T07_TIPO01 to T07_TIPO18. Each piece ends in a
  // comma so that the name columns can follow directly.
  for (int k = 1; k <= 18; ++k) columnas += QStringLiteral("T07_TIPO%1 DOUBLE, ").arg(k, 2, 10, QChar(u'0'));
  ejecutar(lec, {"CREATE TABLE T07_TIPOS4 (T07_MOD TEXT(3), T07_EJER LONG, T07_PER LONG, T07_EPIEXT TEXT(6), " +
                 columnas + "T07_NOMC TEXT(150), T07_NOME TEXT(150))"});
  ejecutar(lec, {"insert into TAUX_ADMCOM values ('01', '01 - Andalucía', '01 - Andaluzia')"});
  for (const Tipo581& t : tipos581) {
    QString tipos;
    // Administrations other than 01 and 20 get a rate of 1 millionth, as does T07_TIPO01. The list
    // ends in a comma, which is why the insert has none between %2 and the description.
    for (int k = 1; k <= 18; ++k)
      tipos += QStringLiteral("%1, ").arg(k == 17 ? t.administracion20 : k == 2 ? t.administracion01 : 1);
    ejecutar(lec, {QStringLiteral("insert into T07_TIPOS4 values ('581', 2013, 1, '%1', %2'Epígrafe %1', '%1 epigrafea')")
                       .arg(QLatin1String(t.epigrafe), tipos)});
  }
  ejecutar(lec, {"CREATE TABLE T05_TIPOS2 (T05_MOD TEXT(3), T05_EJER LONG, T05_PER LONG, T05_EPIEXT TEXT(6), "
                 "T05_TIPO DOUBLE, T05_GRADO TEXT(1), T05_NOMC TEXT(150), T05_NOME TEXT(150))"});
  // The markers are numbered in the order of the arg calls, not of the columns: the year is %6
  // though it is the second value.
  for (const Tipo& t : tipos)
    ejecutar(lec, {QStringLiteral("insert into T05_TIPOS2 values ('%1', %6, %2, '%3', %4, '%5', 'Producto %1 %3', "
                                  "'%1 %3 produktua')")
                       .arg(QLatin1String(t.modelo))
                       .arg(t.periodo)
                       .arg(QLatin1String(t.epigrafe))
                       .arg(t.millonesimas)
                       .arg(QLatin1String(t.grado))
                       .arg(t.ejercicio)});
  // The scales differ from the other tables: T04_TIPO holds hundred-thousandths (511270 is
  // 5.11270), T04_TIPO1 and T04_TIPO2 hundredths (50 is 0.50).
  ejecutar(lec, {"CREATE TABLE T04_TIPOS1 (T04_EJER INTEGER, T04_PER INTEGER, T04_TIPO DOUBLE, T04_TIPO1 DOUBLE, "
                 "T04_TIPO2 DOUBLE)",
                 "insert into T04_TIPOS1 values (2003, 1, 511270, 0, 0)",
                 "insert into T04_TIPOS1 values (2005, 12, 511270, 50, 100)",
                 "insert into T04_TIPOS1 values (2014, 4, 600000, 60, 120)"});
  // The member's initializer has already stored this declarant, as it runs before the
  // constructor's body.
  declaranteActual(codigoDeclarante);
}

// Headers inserted earlier keep the code they were stored with; only later calls of cabecera use
// the new one.
void BasesAutoliquidacion::declaranteActual(Long codigo) {
  codigoDeclarante = codigo;
  cZunoDeclarante& d = gDeclarante();
  d.escribir("CSDE", codigo);
  d.setModo(0);
  d.InicializaDatos();
}

// The model and year must have a design in the catalogue, as the result of Diseno is dereferenced
// unchecked.
Long BasesAutoliquidacion::cabecera(const char* modelo, int ejercicio, const char* periodicidad, const char* periodo,
                                    const char* tta, const char* admcom) const {
  const QLatin1String m(modelo);
  ejecutar({QStringLiteral("insert into T02_DECLARACIONES (T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, T02_MODELO, "
                           "T02_TIPOL, T02_IMPFIN, T02_CAE, T02_TTA, T02_ADMCOM) values (%1, %2, '%3', '%4', '%5', %6, "
                           "0, 'ES00020AB001X', '%7', '%8')")
                .arg(codigoDeclarante)
                .arg(ejercicio)
                .arg(QLatin1String(periodicidad), QLatin1String(periodo), m)
                .arg(catalogo::Diseno(m, ejercicio)->guardada)
                .arg(QLatin1String(tta), QLatin1String(admcom))});
  // The insert gives no T02_SECDEC, so the new return's code is read back as the highest one; this
  // holds while codes rise with each insert.
  return valor(QStringLiteral("select max(T02_SECDEC) from T02_DECLARACIONES")).toLong();
}

// Also runs methods that take no arguments, as AbrirRegistro does with InicializarDatos and
// CargarDeclaracion.
Variant Leer(com::Objeto& registro, const QString& propiedad) {
  return registro.invocar(propiedad, com::Invocacion::Llamada, {});
}

void Asignar(com::Objeto& registro, const QString& propiedad, const Variant& valor) {
  // invocar takes a span of modifiable values, so it is handed a copy and the caller's value stays
  // as it was.
  Variant v = valor;
  registro.invocar(propiedad, com::Invocacion::Asignacion, std::span<Variant>(&v, 1));
}

void AbrirRegistro(com::Objeto& registro, Long secdec, Long ejercicio, const QString& periodo, const char* tta,
                   const char* admcom) {
  Asignar(registro, "SECDEC", secdec);
  Leer(registro, "InicializarDatos");
  Asignar(registro, "Ejercicio", ejercicio);
  Asignar(registro, "Periodo", periodo);
  Asignar(registro, "CAE", "ES00020AB001X");
  Asignar(registro, "TTA", QString::fromLatin1(tta));
  // A null admcom leaves the property unassigned, while an empty string is assigned as such.
  if (admcom) Asignar(registro, "ADMCOM", QString::fromLatin1(admcom));
  Leer(registro, "CargarDeclaracion");
}
