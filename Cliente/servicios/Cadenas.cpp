/*
 * Looks up the program's texts by number in a table that is parsed from an embedded resource on
 * the first lookup and then kept for the run. CadenaIdioma reaches the same table through the
 * context's language offset, whereas IDI only picks between two texts its caller supplies.
 */
#include "servicios/Cadenas.h"

#include <QFile>
#include <QHash>

#include "servicios/Contexto.h"

namespace {

constexpr long RecursoNoEncontrado = 326;

// "\t", "\n" and "\\" in a text of the table.
QString sinEscapes(QStringView texto) {
  QString salida;
  salida.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c == u'\\' && i + 1 < texto.size()) {
      const QChar s = texto[++i];
      // An unknown escape loses its backslash; one that ends the text has no follower and stays.
      salida += s == u't' ? QChar(u'\t') : s == u'n' ? QChar(u'\n') : s;
    } else {
      salida += c;
    }
  }
  return salida;
}

// Lines "id<TAB>text[<TAB>*]"; "#" starts a comment line.
QHash<int, QString> leerTabla() {
  QFile fichero(QStringLiteral(":/recursos/cadenas.tsv"));
  if (!fichero.open(QIODevice::ReadOnly))
    throw plataforma::Error(RecursoNoEncontrado, QStringLiteral("Zuno"),
                            QStringLiteral("No se encontró el recurso %1").arg(fichero.fileName()));
  QHash<int, QString> tabla;
  const QString todo = QString::fromUtf8(fichero.readAll());
  for (QStringView linea : QStringView(todo).split(u'\n')) {
    if (linea.endsWith(u'\r')) linea.chop(1);
    if (linea.isEmpty() || linea.startsWith(u'#')) continue;
    const qsizetype tab = linea.indexOf(u'\t');
    if (tab < 0) continue;
    QStringView texto = linea.mid(tab + 1);
    // Cut before the escapes are resolved, so a tab written as an escape is not taken for this
    // mark.
    if (texto.endsWith(u"\t*")) texto.chop(2);
    // Of two lines with one id the later wins.
    tabla.insert(linea.left(tab).toInt(), sinEscapes(texto));
  }
  return tabla;
}

}  // namespace

QString Cadena(int id) {
  // If loading throws, the table stays uninitialised and the next call tries again.
  static const QHash<int, QString> tabla = leerTabla();
  const auto i = tabla.constFind(id);
  if (i == tabla.cend())
    throw plataforma::Error(RecursoNoEncontrado, QStringLiteral("Zuno"),
                            QStringLiteral("No se encontró el recurso con el identificador %1").arg(id));
  return *i;
}

QString CadenaIdioma(int id) { return Cadena(id + contexto().BaseIdioma); }

QString IDI(const QString& castellano, const QString& euskera) {
  return contexto().BaseIdioma == 0 ? castellano : euskera;
}
