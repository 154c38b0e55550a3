#include "BasesProduccion.h"

#include "CatalogoModelos.h"
#include "declarants/cZunoDeclarante.h"

using plataforma::Variant;

BasesProduccion::BasesProduccion() {
  cZunoDeclarante& d = gDeclarante();
  d.escribir("CSDE", codigoDeclarante);
  d.setModo(0);
  d.InicializaDatos();
}

Long BasesProduccion::cabecera(const char* modelo, int ejercicio, const char* periodicidad, const char* periodo) const {
  const QLatin1String m(modelo);
  ejecutar({QStringLiteral("insert into T02_DECLARACIONES (T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, T02_MODELO, "
                           "T02_TIPOL, T02_IMPFIN, T02_CAE, T02_TTA, T02_ADMCOM, T02_NESTAB, T02_DIRESTAB) values "
                           "(%1, %2, '%3', '%4', '%5', %6, 0, 'ES00020AC001M', ' ', '', 'BODEGAS ARANA', "
                           "'CL MAYOR 3 LORBONDO')")
                .arg(codigoDeclarante)
                .arg(ejercicio)
                .arg(QLatin1String(periodicidad), QLatin1String(periodo), m)
                .arg(catalogo::Diseno(m, ejercicio)->guardada)});
  return valor(QStringLiteral("select max(T02_SECDEC) from T02_DECLARACIONES")).toLong();
}

void BasesProduccion::fila553(Long secdec, const QStringList& columnas) const {
  QStringList nombres{QStringLiteral("T10_SECDEC")}, valores{QString::number(secdec)};
  for (const QString& c : columnas) {
    nombres << QStringLiteral("T10_") + c.section(u'=', 0, 0);
    valores << c.section(u'=', 1, 1);
  }
  ejecutar({QStringLiteral("insert into T10_TIPOLOGIA8 (%1) values (%2)").arg(nombres.join(u','), valores.join(u','))});
}

Variant BasesProduccion::columna553(Long secdec, const QString& columna) const {
  return valor(QStringLiteral("select T10_%1 from T10_TIPOLOGIA8 where T10_SECDEC = %2").arg(columna).arg(secdec));
}

Variant Leer(com::Objeto& registro, const QString& propiedad) {
  return registro.invocar(propiedad, com::Invocacion::Llamada, {});
}

void Asignar(com::Objeto& registro, const QString& propiedad, const Variant& valor) {
  Variant v = valor;
  registro.invocar(propiedad, com::Invocacion::Asignacion, std::span<Variant>(&v, 1));
}
