/*
 * Prepares the databases for tests of production returns and reads back what the program stored.
 * The constructor makes the fixture's declarant the current one; headers and rows are then
 * inserted with plain SQL, so the program's own saving code takes no part. A header comes first,
 * because the code it answers is what `fila` and `columna` use to tie a row to its return. Leer
 * and Asignar reach a record's properties by name.
 */
#include "BasesProduccion.h"

#include "CatalogoModelos.h"
#include "declarants/cZunoDeclarante.h"

using plataforma::Variant;

BasesProduccion::BasesProduccion(bool conEjercicios) : BasesDeclarantes(conEjercicios) {
  // `codigoDeclarante` is already set here, since its initializer in the class runs before this
  // body. The code and the mode are written before InicializaDatos, which takes no arguments.
  cZunoDeclarante& d = gDeclarante();
  d.escribir("CSDE", codigoDeclarante);
  d.setModo(0);
  d.InicializaDatos();
}

Long BasesProduccion::cabecera(const char* modelo, int ejercicio, const char* periodicidad, const char* periodo) const {
  const QLatin1String m(modelo);
  // Each `arg` fills the lowest-numbered markers left, so the calls must keep the order %1 to %6.
  // The model and year need a design in the catalogue, as the result of Diseno is dereferenced.
  ejecutar({QStringLiteral("insert into T02_DECLARACIONES (T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, T02_MODELO, "
                           "T02_TIPOL, T02_IMPFIN, T02_CAE, T02_TTA, T02_ADMCOM, T02_NESTAB, T02_DIRESTAB) values "
                           "(%1, %2, '%3', '%4', '%5', %6, 0, 'ES00020AC001M', ' ', '', 'BODEGAS ARANA', "
                           "'CL MAYOR 3 LORBONDO')")
                .arg(codigoDeclarante)
                .arg(ejercicio)
                .arg(QLatin1String(periodicidad), QLatin1String(periodo), m)
                .arg(catalogo::Diseno(m, ejercicio)->guardada)});
  // Takes the highest code as the new one, so it relies on codes that grow with each insert.
  return valor(QStringLiteral("select max(T02_SECDEC) from T02_DECLARACIONES")).toLong();
}

void BasesProduccion::fila(const QString& tabla, Long secdec, const QStringList& columnas) const {
  // The first four characters of the table's name prefix its columns: for T10_TIPOLOGIA8,
  // "EXFIN1=123456" becomes T10_EXFIN1 with value 123456. The value goes into the SQL as written,
  // so text brings its own quotes, and it must hold no second "=", where it would be cut.
  const QString prefijo = tabla.left(4);
  QStringList nombres{prefijo + QStringLiteral("SECDEC")}, valores{QString::number(secdec)};
  for (const QString& c : columnas) {
    nombres << prefijo + c.section(u'=', 0, 0);
    valores << c.section(u'=', 1, 1);
  }
  ejecutar({QStringLiteral("insert into %1 (%2) values (%3)").arg(tabla, nombres.join(u','), valores.join(u','))});
}

Variant BasesProduccion::columna(const QString& tabla, Long secdec, const QString& columna) const {
  const QString prefijo = tabla.left(4);
  return valor(QStringLiteral("select %1%2 from %3 where %1SECDEC = %4").arg(prefijo, columna, tabla).arg(secdec));
}

void BasesProduccion::epigrafes() const {
  // Creates T06_TIPOS3, as epigrafesCerveza does, so a test calls one or the other.
  ejecutar(lec, {
      "CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), T06_NOMC TEXT(255), "
      "T06_NOME TEXT(255), T06_GRADO TEXT(1))",
      "insert into T06_TIPOS3 values ('570', 'EP', '1.3', 'Gasóleos para uso general', "
      "'Erabilera orokorreko gasolioak', 'N')",
      "insert into T06_TIPOS3 values ('570', 'EP', '1.5', 'Fuelóleos', 'Fuelolioak', 'N')",
      "insert into T06_TIPOS3 values ('570', 'EP', '1.9', 'Gas natural para uso general', "
      "'Gas naturala, erabilera orokorrerako', 'N')",
      "insert into T06_TIPOS3 values ('570', 'EP', '2', 'Productos de la tarifa 2.a', '2. tarifako produktuak', 'N')",
      "insert into T06_TIPOS3 values ('580', 'EP', '1', 'Cigarros y cigarritos', 'Zigarro eta zigarroxkak', 'N')",
      "insert into T06_TIPOS3 values ('580', 'EP', '2', 'Cigarrillos', 'Zigarretak', 'N')",
      "insert into T06_TIPOS3 values ('580', 'EP', '3', 'Picadura para liar', 'Biltzeko tabako xehatua', 'N')",
      "insert into T06_TIPOS3 values ('580', 'EP', '4', 'Las demás labores del tabaco', "
      "'Tabakoaren gainerako lanak', 'N')",
  });
}

void BasesProduccion::epigrafesCerveza() const {
  // The last row repeats code 1a under model 580, so a lookup that ignores the model finds two
  // rows.
  ejecutar(lec, {
      "CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), T06_NOMC TEXT(255), "
      "T06_NOME TEXT(255), T06_GRADO TEXT(1))",
      "insert into T06_TIPOS3 values ('558', 'EP', '1a', 'Cerveza por grado Plato medio', "
      "'Garagardoa batez besteko plato graduaren arabera', 'S')",
      "insert into T06_TIPOS3 values ('558', 'EP', '1b', 'Cerveza sin alcohol', 'Alkoholik gabeko garagardoa', 'N')",
      "insert into T06_TIPOS3 values ('558', 'EP', '2', 'Cerveza por volumen', 'Garagardoa bolumenaren arabera', 's')",
      "insert into T06_TIPOS3 values ('558', 'EP', '3', 'Otras cervezas', 'Beste garagardoak', '')",
      "insert into T06_TIPOS3 values ('580', 'EP', '1a', 'De otro modelo', 'Beste eredu batena', 'S')",
  });
}

void BasesProduccion::fila553(Long secdec, const QStringList& columnas) const {
  fila(QStringLiteral("T10_TIPOLOGIA8"), secdec, columnas);
}

Variant BasesProduccion::columna553(Long secdec, const QString& columna) const {
  // `this->` is needed because the parameter hides the method of the same name.
  return this->columna(QStringLiteral("T10_TIPOLOGIA8"), secdec, columna);
}

Variant Leer(com::Objeto& registro, const QString& propiedad) {
  return registro.invocar(propiedad, com::Invocacion::Llamada, {});
}

void Asignar(com::Objeto& registro, const QString& propiedad, const Variant& valor) {
  // The call takes a span of modifiable values, so the constant argument is copied first.
  Variant v = valor;
  registro.invocar(propiedad, com::Invocacion::Asignacion, std::span<Variant>(&v, 1));
}
