// Builds the read database from its text sources: one file a table, a header
// of NAME:TYPE columns and then one row a line, TAB-separated, \N for Null.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

#include "dao/Esquema.h"

namespace {

// The cells stay as raw text until they are inserted. Each row has exactly as many cells as there
// are columns, which `leer` checks and `escribir` relies on when it indexes them.
struct Fuente {
  QString tabla;
  std::vector<dao::DefCampo> columnas;
  std::vector<QStringList> filas;
};

// The table takes the file's name up to its last dot, so "T05_TIPOS2.tsv" fills T05_TIPOS2. The
// first line that is neither blank nor a comment is the header.
Fuente leer(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
    throw plataforma::Error::runtime(53, QStringLiteral("No se puede leer %1").arg(ruta));
  QTextStream texto(&archivo);
  Fuente f;
  f.tabla = QFileInfo(ruta).completeBaseName();
  int linea = 0;
  while (!texto.atEnd()) {
    const QString contenido = texto.readLine();
    ++linea;
    // Skipped lines are still counted, so an error gives the line as an editor shows it. A row
    // whose first cell begins with # is skipped as well.
    if (contenido.trimmed().isEmpty() || contenido.startsWith(u'#')) continue;
    const QStringList partes = contenido.split(u'\t');
    if (f.columnas.empty()) {
      for (const QString& columna : partes)
        f.columnas.push_back(dao::campoDeTipo(columna.section(u':', 0, 0), columna.section(u':', 1)));
      continue;
    }
    if (partes.size() != static_cast<qsizetype>(f.columnas.size()))
      throw plataforma::Error::runtime(
          13, QStringLiteral("%1, línea %2: %3 valores para %4 columnas").arg(ruta).arg(linea).arg(partes.size()).arg(f.columnas.size()));
    f.filas.push_back(partes);
  }
  return f;
}

// Null is tested before the column's type, so a text column can hold Null too, while an empty cell
// there stays an empty text.
plataforma::Variant valor(const QString& texto, const dao::DefCampo& columna) {
  if (texto == QLatin1String("\\N")) return plataforma::Variant::null();
  if (columna.tipo == dao::TipoCampo::Texto) return texto;
  const auto numero = plataforma::numeros::leer(texto);
  // A comma is refused whatever the number reader makes of it: "1,5" stops the build instead of
  // being stored.
  if (!numero || texto.contains(u','))
    throw plataforma::Error::runtime(13, QStringLiteral("%1 no es un número (%2)").arg(texto, columna.nombre));
  return *numero;
}

// The insert names no columns, so values must follow the header's order. Three columns give
// "values (?, ?, ?)".
void escribir(dao::Database& db, const Fuente& f) {
  dao::crearTabla(db, f.tabla, f.columnas);
  const QString insertar = QStringLiteral("insert into %1 values (%2)")
                               .arg(f.tabla, QStringList(static_cast<qsizetype>(f.columnas.size()), QStringLiteral("?"))
                                                 .join(QStringLiteral(", ")));
  for (const QStringList& fila : f.filas) {
    dao::Parametros valores;
    for (std::size_t k = 0; k < f.columnas.size(); ++k) valores.push_back(valor(fila[static_cast<qsizetype>(k)], f.columnas[k]));
    db.ejecutarPreparada(insertar, valores);
  }
}

}  // namespace

// Everything is built in a ".nueva" file beside the destination, so a bad source leaves the
// earlier database as it was. Exits with 2 for wrong arguments and 1 for an error.
int main(int argc, char** argv) {
  QCoreApplication aplicacion(argc, argv);
  const QStringList args = aplicacion.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "uso: %s <carpeta de fuentes> <base de lectura>\n", argv[0]);
    return 2;
  }
  const QString destino = args[2];
  const QString temporal = destino + QStringLiteral(".nueva");
  try {
    QDir().mkpath(QFileInfo(destino).path());
    // An interrupted run may have left this file behind; the build must start without it.
    QFile::remove(temporal);
    auto db = dao::Database::crear(temporal);
    {
      // One transaction covers all the tables, and the inner block ends it before the database is
      // closed.
      dao::Transaccion transaccion(*db);
      const QDir fuentes(args[1]);
      for (const QString& archivo : fuentes.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
        escribir(*db, leer(fuentes.filePath(archivo)));
      transaccion.commit();
    }
    db->close();
    // `QFile::rename` does not overwrite an existing file, so the old database has to go first.
    QFile::remove(destino);
    if (!QFile::rename(temporal, destino)) throw plataforma::Error::runtime(75, destino);
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  } catch (const plataforma::Error& e) {
    // `db` was declared inside the try, so it is already gone when its file is removed.
    QFile::remove(temporal);
    std::fprintf(stderr, "%s\n", qUtf8Printable(e.description()));
    return 1;
  }
  return 0;
}
