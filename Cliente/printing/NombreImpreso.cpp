/*
 * Builds the names of printed PDF files by joining model, year, period, NIF and copy code with
 * underscores. A part that comes out empty is dropped together with its separator.
 */
#include "printing/NombreImpreso.h"

#include <QStringList>

#include "servicios/Conversiones.h"
#include "servicios/Periodos.h"

QString PeriodoEnNombre(const QString& periodicidad) {
  const QString periodicidadCodigo = ObtenerPediodicidad(periodicidad);
  if (periodicidadCodigo == u"4") return QStringLiteral("0A");
  // The quarter's digit is the caption's own first character, so a caption starting with "2" gives
  // "2T".
  if (periodicidadCodigo == u"2") return periodicidad.left(1) + u'T';
  const QString periodo = ObtenerPeriodo(periodicidad);
  return periodo == u"Error" ? QString() : Formato(periodo.toInt(), QStringLiteral("00"));
}

QString ParteDeNombre(const QString& texto) {
  QString parte = texto.trimmed();
  for (QChar& c : parte)
    if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c)) c = u'_';
  return parte;
}

QString NombreImpreso(const QString& modelo, Long ejercicio, const QString& periodicidad, const QString& nif,
                      const QString& ejemplar) {
  QStringList partes = {modelo, QString::number(ejercicio), PeriodoEnNombre(periodicidad), ParteDeNombre(nif), ejemplar};
  // A null QString equals an empty one, so this removes both kinds.
  partes.removeAll(QString());
  return partes.join(u'_') + QStringLiteral(".pdf");
}

QString NombreImpreso(const cZunoImprimir& opciones, const QString& nif) {
  // Characters 2 to 4 of the print key are the model number: "cl564Nuevo" gives "564".
  return NombreImpreso(opciones.ClaseModelo.mid(2, 3), opciones.Ejercicio, opciones.Periodicidad, nif);
}
