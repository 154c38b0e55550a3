#include "production/RotuloColumna.h"

#include <QRegularExpression>

#include "CatalogoModelos.h"
#include "declarants/FilaDeclaracion.h"
#include "production/DisenoPagina.h"
#include "production/ModelosProduccion.h"
#include "servicios/Cadenas.h"
#include "ventanas/RotuloControl.h"

namespace {

// The caption a label of the page shows, in sentence form; empty for a label
// whose text the page computes or that only marks a group.
QString rotuloDe(const DisenoPagina& pagina, const Control& etiqueta) {
  for (const RotuloCompuesto& r : pagina.compuestos)
    if (qstrcmp(r.etiqueta, etiqueta.nombre) == 0)
      return EnFrase(CadenaIdioma(r.primera)) + QLatin1String(r.separador) + EnFrase(CadenaIdioma(r.segunda));
  return etiqueta.texto.id ? EnFrase(CadenaIdioma(etiqueta.texto.id)) : QString();
}

// The caption of the row of `caja`.
QString rotuloDeFila(const DisenoPagina& pagina, const Control& caja) {
  return RotuloDeFila(pagina.diseno, caja, [&](const Control& c) { return rotuloDe(pagina, c); });
}

// The place of `caja` among the boxes of its row, from 1; 0 when it stands alone.
int columnaDe(const DisenoPagina& pagina, const Control& caja) {
  int antes = 0, enFila = 0;
  for (const Control& c : pagina.diseno) {
    if (!*c.tag || c.top != caja.top || c.contenedor != caja.contenedor) continue;
    ++enFila;
    if (c.left < caja.left) ++antes;
  }
  return enFila > 1 ? antes + 1 : 0;
}

const Control* conTag(const DisenoPagina& pagina, const QString& tag) {
  for (const Control& c : pagina.diseno)
    if (tag.compare(QLatin1String(c.tag), Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

// A box of the same block (the stem's part up to its "_") and position:
// the line of a field that no box shows.
const Control* deSuLinea(const DisenoPagina& pagina, const QString& raiz, int posicion) {
  const qsizetype bloque = raiz.indexOf(u'_');
  if (bloque < 0 || posicion == 0) return nullptr;
  static const QRegularExpression forma(QStringLiteral(R"(^(.*?)(\d+)$)"));
  for (const Control& c : pagina.diseno) {
    const QRegularExpressionMatch partes = forma.match(QLatin1String(c.tag));
    if (partes.hasMatch() && partes.captured(2).toInt() == posicion &&
        partes.captured(1).startsWith(raiz.left(bloque + 1), Qt::CaseInsensitive))
      return &c;
  }
  return nullptr;
}

// The name of a page: its own, else as the button that shows it captions it;
// empty for the page of a model of one page.
QString nombreDePagina(plataforma::Long tipologia, const DisenoPagina& pagina) {
  const std::optional<int> numero = NumeroDePagina(tipologia, pagina);
  if (!numero || *numero == PaginaModelo::TodasLasPaginas) return {};
  if (pagina.rotulo) return EnFrase(CadenaIdioma(pagina.rotulo));
  for (const DisenoPagina* d : PaginasDe(tipologia, 0)) {
    const std::optional<int> suya = NumeroDePagina(tipologia, *d);
    for (const BotonPagina& b : d->paginas) {
      if ((b.pagina == BotonPagina::EstaPagina ? suya : std::optional<int>(b.pagina)) != numero) continue;
      for (const Control& c : d->diseno)
        if (qstrcmp(c.nombre, b.boton) == 0 && c.texto.id) return EnFrase(CadenaIdioma(c.texto.id));
    }
  }
  return {};
}

// The name of a field of the page: the page's name, when it has one, before the field's.
QString enPagina(plataforma::Long tipologia, const DisenoPagina& pagina, const QString& campo) {
  const QString nombre = nombreDePagina(tipologia, pagina);
  return nombre.isEmpty() ? campo : CadenaIdioma(548).arg(nombre, campo);
}

}  // namespace

QString RotuloColumna(plataforma::Long tipologia, std::optional<plataforma::Long> ejercicio, const QString& columna) {
  if (const QString cabecera = NombreColumnaCabecera(columna); !cabecera.isEmpty()) return cabecera;
  const catalogo::Modelo* modelo = catalogo::DeTipologia(tipologia);
  const QString prefijo = modelo ? modelo->tabla.left(4) : QString();
  if (prefijo.isEmpty() || !columna.startsWith(prefijo, Qt::CaseInsensitive)) return columna;
  // The field: its stem and its position, the digits that end it.
  static const QRegularExpression forma(QStringLiteral(R"(^(.*?)(\d*)$)"));
  const QRegularExpressionMatch partes = forma.match(columna.mid(prefijo.size()));
  const QString raiz = partes.captured(1);
  const int posicion = partes.captured(2).toInt();
  const std::vector<const DisenoPagina*> paginas = PaginasDe(tipologia, ejercicio.value_or(0));
  for (const DisenoPagina* pagina : paginas) {
    // On a page of column pages a box shows the same place of every column page.
    const int columnas = posicion > 0 ? pagina->paginado.columnas : 0;
    const int paginaColumnas = columnas > 0 ? (posicion - 1) / columnas : 0;
    const int enDiseno = posicion - columnas * paginaColumnas;
    const Control* caja = conTag(*pagina, raiz + (posicion > 0 ? QString::number(enDiseno) : QString()));
    if (!caja) continue;
    const QString fila = rotuloDeFila(*pagina, *caja);
    if (fila.isEmpty()) continue;
    const int columna = columnaDe(*pagina, *caja);
    return enPagina(tipologia, *pagina,
                    columna ? CadenaIdioma(495).arg(fila).arg(columna + columnas * paginaColumnas) : fila);
  }
  // A field no box shows is named by the row of its line.
  for (const DisenoPagina* pagina : paginas)
    if (const Control* caja = deSuLinea(*pagina, raiz, posicion))
      if (const QString fila = rotuloDeFila(*pagina, *caja); !fila.isEmpty()) return enPagina(tipologia, *pagina, fila);
  return columna;
}
