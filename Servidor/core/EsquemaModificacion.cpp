/*
 * Loads the schema from the tab-separated files under :/modificacion, one table to a file, and
 * finds tables by name. In each file the first line that is neither blank nor a # comment
 * describes the table, and the later ones a column each. The list is built on first use and not
 * changed afterwards, so references into it stay good.
 */
#include "core/EsquemaModificacion.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include "variant/Error.h"

namespace esquema {

namespace {

// Skips the five characters of "step=": "step=12" gives 12, and a text that is no number gives 0.
int numeroDePaso(const QString& atributo) { return atributo.mid(5).toInt(); }

Tabla leer(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
    throw plataforma::Error::runtime(53, QStringLiteral("No se encuentra %1").arg(ruta));
  QTextStream texto(&archivo);
  Tabla t;
  bool cabecera = false;
  while (!texto.atEnd()) {
    const QString linea = texto.readLine();
    if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
    const QStringList partes = linea.split(u'\t');
    if (!cabecera) {
      t.nombre = partes.value(1);
      for (const QString& a : partes.mid(2))
        if (a.startsWith(QLatin1String("step="))) t.paso = numeroDePaso(a);
      cabecera = true;
      continue;
    }
    Columna c;
    static_cast<dao::DefCampo&>(c) = dao::campoDeTipo(partes.value(0), partes.value(1));
    // A column takes its table's step unless a "step=" of its own, read below, replaces it.
    c.paso = t.paso;
    c.longitudCero = false;
    for (const QString& a : partes.mid(2)) {
      if (a.startsWith(QLatin1String("default="))) c.porDefecto = a.mid(8);
      else if (a == QLatin1String("required")) c.requerido = true;
      else if (a == QLatin1String("zerolength")) c.longitudCero = true;
      else if (a == QLatin1String("index")) c.indexado = true;
      else if (a == QLatin1String("unique")) c.indexado = c.unico = true;
      else if (a.startsWith(QLatin1String("step="))) c.paso = numeroDePaso(a);
    }
    t.columnas.push_back(c);
  }
  return t;
}

std::vector<Tabla> cargar() {
  std::vector<Tabla> tablas;
  const QDir carpeta(QStringLiteral(":/modificacion"));
  for (const QString& archivo : carpeta.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
    tablas.push_back(leer(carpeta.filePath(archivo)));
  return tablas;
}

}  // namespace

const std::vector<Tabla>& tablasModificacion() {
  // If loading throws, the static stays unset and the next call loads again.
  static const std::vector<Tabla> tablas = cargar();
  return tablas;
}

const Tabla& tabla(const QString& nombre) {
  for (const Tabla& t : tablasModificacion())
    if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return t;
  throw plataforma::Error::runtime(plataforma::errores::SubindiceFueraDeIntervalo,
                                   QStringLiteral("tabla %1").arg(nombre));
}

}  // namespace esquema
