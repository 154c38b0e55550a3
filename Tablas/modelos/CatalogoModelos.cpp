/*
 * Reads the model catalogue from a tab-separated resource built into the binary and answers
 * lookups by scanning it in file order. The first call that needs an entry loads the whole
 * catalogue; later calls share that one list, which is not changed again, so the pointers handed
 * out stay valid until the program exits. The order of the lines carries meaning: some lookups
 * take the first match, and the search for a layout takes the last. A malformed line throws an
 * error with its line number. The reading of the limits stands apart and does not touch the
 * catalogue.
 */
#include "CatalogoModelos.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <algorithm>

#include "variant/Error.h"

namespace catalogo {

namespace {

const QString Fichero = QStringLiteral(":/modelos/Modelos.tsv");
constexpr long LlamadaNoValida = 5;  // a malformed catalogue
constexpr long NoSeEncuentra = 53;

[[noreturn]] void malo(int linea, const QString& que) {
  throw plataforma::Error::runtime(LlamadaNoValida, QStringLiteral("%1, línea %2: %3").arg(Fichero).arg(linea).arg(que));
}

// A dash or an empty cell gives 0, which the bounds of an entry take as "no bound". A number past
// 32 bits is refused like any other bad text.
Long numero(const QString& texto, int linea) {
  if (texto == u"-" || texto.isEmpty()) return 0;
  bool ok = false;
  const Long n = texto.toInt(&ok);
  if (!ok) malo(linea, QStringLiteral("\"%1\" no es un número").arg(texto));
  return n;
}

QString construido(const QString& texto) { return texto == u"-" ? QString() : texto; }

// The match is exact, including case. `malo` does not return, so no value is needed after the
// loop.
template <class E>
E valorDe(const QString& texto, std::initializer_list<std::pair<const char*, E>> valores, int linea) {
  for (const auto& [nombre, valor] : valores)
    if (texto == QLatin1String(nombre)) return valor;
  malo(linea, QStringLiteral("\"%1\" no es un valor admitido").arg(texto));
}

// Cells are found by column name, so the file may order its columns freely. A missing column reads
// as empty text: that gives 0 for a plain number but is refused for `ofrecido`, `familia` and
// `enlace`.
Modelo leerFila(const QHash<QString, QString>& c, int linea) {
  Modelo m;
  m.modelo = c.value(QStringLiteral("modelo"));
  m.desde = numero(c.value(QStringLiteral("desde")), linea);
  const QString ofrecido = c.value(QStringLiteral("ofrecido"));
  if (ofrecido != u"-") {
    if (!ofrecido.contains(u'-')) malo(linea, QStringLiteral("ofrecido \"%1\" no es desde-hasta").arg(ofrecido));
    // Either side may be left empty: "2003-2014" sets both bounds, while "2015-" gives 2015 and 0,
    // open at the end.
    m.ofrecidoDesde = numero(ofrecido.section(u'-', 0, 0), linea);
    m.ofrecidoHasta = numero(ofrecido.section(u'-', 1, 1), linea);
  }
  m.tipologia = numero(c.value(QStringLiteral("tipologia")), linea);
  m.guardada = numero(c.value(QStringLiteral("guardada")), linea);
  m.periodicidades = c.value(QStringLiteral("periodicidades"));
  m.familia = valorDe<Familia>(c.value(QStringLiteral("familia")),
                               {{"autoliquidacion", Familia::Autoliquidacion}, {"produccion", Familia::Produccion}},
                               linea);
  m.enlace = valorDe<Enlace>(c.value(QStringLiteral("enlace")),
                             {{"autoliquidacion", Enlace::Autoliquidacion},
                              {"produccion", Enlace::Produccion},
                              {"existencias", Enlace::Existencias}},
                             linea);
  m.tabla = c.value(QStringLiteral("tabla"));
  m.clase = construido(c.value(QStringLiteral("clase")));
  m.ventana = construido(c.value(QStringLiteral("ventana")));
  m.impresion = construido(c.value(QStringLiteral("impresion")));
  return m;
}

std::vector<Modelo> leer() {
  QFile fichero(Fichero);
  if (!fichero.open(QIODevice::ReadOnly | QIODevice::Text))
    throw plataforma::Error::runtime(NoSeEncuentra, Fichero);
  std::vector<Modelo> modelos;
  QStringList columnas;
  int linea = 0;
  for (const QString& texto : QString::fromUtf8(fichero.readAll()).split(u'\n')) {
    ++linea;
    if (texto.trimmed().isEmpty() || texto.startsWith(u'#')) continue;
    const QStringList campos = texto.split(u'\t');
    if (columnas.isEmpty()) {
      columnas = campos;
      continue;
    }
    // Checked before the cells are indexed by the header's positions below.
    if (campos.size() != columnas.size())
      malo(linea, QStringLiteral("%1 campos, la cabecera tiene %2").arg(campos.size()).arg(columnas.size()));
    QHash<QString, QString> fila;
    for (int k = 0; k < columnas.size(); ++k) fila.insert(columnas[k], campos[k]);
    modelos.push_back(leerFila(fila, linea));
  }
  return modelos;
}

}  // namespace

// Both bounds are inclusive: with 2003 and 2014, the year 2014 is offered and 2015 is not.
bool Modelo::ofrecidoEn(Long ejercicio) const {
  return (ofrecidoDesde == 0 || ejercicio >= ofrecidoDesde) && (ofrecidoHasta == 0 || ejercicio <= ofrecidoHasta);
}

const std::vector<Modelo>& Modelos() {
  // If `leer` throws, the static stays uninitialized and the next call reads the file again.
  static const std::vector<Modelo> modelos = leer();
  return modelos;
}

const Modelo* DeTipologia(Long tipologia) {
  for (const Modelo& m : Modelos())
    if (m.tipologia == tipologia) return &m;
  return nullptr;
}

// Entries that share a table count once, the earliest standing for them, so a caller going through
// the result does not visit a table twice.
std::vector<const Modelo*> DeTipologiaGuardada(Long guardada) {
  std::vector<const Modelo*> deLaTipologia;
  for (const Modelo& m : Modelos())
    if (m.guardada == guardada &&
        std::none_of(deLaTipologia.begin(), deLaTipologia.end(), [&](const Modelo* d) { return d->tabla == m.tabla; }))
      deLaTipologia.push_back(&m);
  return deLaTipologia;
}

// Period 0 becomes 99, past any real period: 2014 gives 201499, so a layout starting at 201412
// counts. Period 3 gives 201403, which leaves that one out.
const Modelo* Diseno(const QString& modelo, Long ejercicio, Integer periodo) {
  const Long momento = ejercicio * 100 + (periodo == 0 ? 99 : periodo);
  const Modelo* diseno = nullptr;
  // Each match replaces the one before, so the entries of a model must stand in the file by
  // ascending `desde`.
  for (const Modelo& m : Modelos())
    if (m.modelo == modelo && m.desde <= momento) diseno = &m;
  return diseno;
}

std::vector<QString> Codigos() {
  std::vector<QString> codigos;
  for (const Modelo& m : Modelos())
    if (std::find(codigos.begin(), codigos.end(), m.modelo) == codigos.end()) codigos.push_back(m.modelo);
  return codigos;
}

// "200301" and "201812" give the years 2003 and 2018 and the last period 12; the period of the
// minimum is not used. The local `numero` hides the catalogue's, so a bad part is not reported as
// a catalogue error.
Limites LeerLimites(const QString& minimo, const QString& maximo) {
  const auto numero = [](const QString& parte) { return plataforma::Variant(parte).toInteger(); };
  Limites limites;
  limites.ultimoPeriodo = numero(maximo.right(2));
  limites.ejercicios.ultimo = numero(maximo.left(4));
  limites.ejercicios.primero = numero(minimo.left(4));
  return limites;
}

}  // namespace catalogo
