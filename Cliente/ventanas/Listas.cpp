/*
 * Turns query results into pick-list rows and moves the selection, order and input state of a
 * window's lists and boxes. InicializarListas chooses each query by language, CargarResultado has
 * the library object run it, and MostrarDatosLista adds one keyed row per result row.
 * ClaveDeCodigo builds the same kind of "c" key from a typed value, so that the row of a numeric
 * code can be found again. The three functions that select by position share seleccionar, which
 * goes through HacerActual.
 */
#include "ventanas/Listas.h"

#include <QLineEdit>
#include <QTreeWidget>

#include "servicios/Contexto.h"
#include "variant/VariantArray.h"
#include "ventanas/Selector.h"

using plataforma::Integer;
using plataforma::Variant;

namespace {

com::Referencia datosGenerales() {
  return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDatosGeneral"));
}

// Val of the platform: the number a text begins with, blanks skipped, the
// point as decimal separator; 0 when it begins with none. Written back as text.
QString numeroInicial(const Variant& valor) {
  // A number skips the parsing below; its text may carry a decimal comma, which becomes the point
  // that keys use.
  if (valor.isNumber()) return plataforma::numeros::texto(valor.toDouble()).replace(u',', u'.');
  QString texto = valor.toString();
  texto.remove(u' ').remove(u'\t').remove(u'\n').remove(u'\r');
  qsizetype fin = 0;
  if (fin < texto.size() && (texto[fin] == u'-' || texto[fin] == u'+')) ++fin;
  while (fin < texto.size() && texto[fin].isDigit()) ++fin;
  // The empty loop body only moves fin past the decimals: "12.5abc" stops at the "a" and leaves
  // "12.5" to convert.
  if (fin < texto.size() && texto[fin] == u'.')
    for (++fin; fin < texto.size() && texto[fin].isDigit(); ++fin) {
    }
  // Text without a leading number, such as "abc" or a lone "-", fails the conversion and counts as
  // 0.
  bool ok = false;
  const double numero = texto.left(fin).toDouble(&ok);
  return plataforma::numeros::texto(ok ? numero : 0).replace(u',', u'.');
}

// The first column the list shows (0 when it shows none).
int primeraVisible(const QTreeWidget* lista) {
  int columna = 0;
  while (columna + 1 < lista->columnCount() && lista->isColumnHidden(columna)) ++columna;
  return columna;
}

void seleccionar(QTreeWidget* lista, int fila, bool siempreALaVista) {
  // An empty list is left alone without an error; this also covers SeleccionarUltimo, which then
  // asks for row -1.
  if (lista->topLevelItemCount() == 0) return;
  QTreeWidgetItem* elemento = lista->topLevelItem(fila);
  // topLevelItem answers null for a row outside the list, which becomes a subscript error here.
  if (!elemento) throw plataforma::Error::runtime(plataforma::errores::SubindiceFueraDeIntervalo);
  HacerActual(lista, elemento);
  if (siempreALaVista || lista->isVisible()) lista->scrollToItem(elemento);
}

void ponerFondo(QWidget* control, QColor color) {
  QPalette paleta = control->palette();
  paleta.setColor(QPalette::Base, color);
  control->setPalette(paleta);
}

const QColor Blanco(0xFF, 0xFF, 0xFF);
// The &H form keeps red in its lowest byte, so C0FFFF reads as blue C0, green FF, red FF.
const QColor AmarilloClaro(0xFF, 0xFF, 0xC0);  // &HC0FFFF

}  // namespace

void InicializarListas(Selector* calles, Selector* provincias, Selector* municipios) {
  plataforma::conRutina("General", "InicializarListas", [&] {
    const bool castellano = contexto().BaseIdioma == 0;
    const std::pair<Selector*, QString> listas[] = {
        {calles, castellano ? QStringLiteral("Select TSIG_CODI, TSIG_NCAS From T03_SIGLASVIA ORDER BY TSIG_NCAS")
                            : QStringLiteral("Select TSIG_CODI, TSIG_NEUS From T03_SIGLASVIA ORDER BY TSIG_NEUS")},
        {municipios, QStringLiteral("Select TMUN_CODI, TMUN_NOMB From T02_MUNICIPIOS Order By TMUN_NOMB")},
        {provincias, castellano ? QStringLiteral("Select TPRO_CODI, TPRO_NCAS From T01_Provincias Order By TPRO_NCAS")
                                : QStringLiteral("Select TPRO_CODI, TPRO_NEUS From T01_Provincias Order By TPRO_NEUS")},
    };
    for (const auto& [lista, sql] : listas)
      if (lista) MostrarDatosLista(lista, CargarResultado(sql));
  });
}

Variant CargarResultado(const QString& sql) {
  return plataforma::conRutina("General", "CargarResultado", [&] {
    // The second argument is the output slot: the call takes the arguments by reference and the
    // library leaves the result there.
    std::vector<Variant> argumentos{sql, Variant()};
    datosGenerales().llamarRef(QStringLiteral("CargarResultado"), argumentos);
    return argumentos[1];
  });
}

void MostrarDatosLista(Selector* lista, const Variant& resultado) {
  plataforma::conRutina("General", "MostrarDatosLista", [&] {
    const plataforma::VariantArray& filas = resultado.array();
    // Rows run along the second dimension, up to and including its upper bound.
    for (int fila = filas.lbound(2); fila <= filas.ubound(2); ++fila) {
      const Variant& codigo = filas(0, fila);
      if (codigo.isEmpty()) continue;  // the one empty pair of a query without rows
      const QString clave = codigo.isNumeric() ? QStringLiteral("c") + codigo.toString() : codigo.toString();
      lista->anadirFila(clave, {filas(1, fila).toString()});
    }
  });
}

QString ObtenerNombreProvincia(Integer codigo) {
  return datosGenerales()
      .llamar(QStringLiteral("ObtenerNombreProvincia"), {codigo, contexto().BaseIdioma})
      .toString()
      .toUpper();
}

QString ObtenerNombreMunicipio(Integer codigo) {
  return datosGenerales()
      .llamar(QStringLiteral("ObtenerNombreMunicipio"), {codigo, contexto().BaseIdioma})
      .toString()
      .toUpper();
}

QString ObtenerNombreCalle(const QString& codigo) {
  return datosGenerales()
      .llamar(QStringLiteral("ObtenerNombreCalle"), {codigo, contexto().BaseIdioma})
      .toString()
      .toUpper();
}

QString ClaveDeCodigo(const Variant& valor) {
  // Without this test an empty text would get "c0", the key of code 0.
  if (valor.toString().isEmpty()) return {};
  return QStringLiteral("c") + numeroInicial(valor);
}

// Column 0 sorts nothing: the rows stay in their present order and only the marker is hidden.
void OrdenarLista(QTreeWidget* lista, int columna, const QList<QWidget*>& controles, QWidget* marcador) {
  if (lista->topLevelItemCount() == 0) return;
  if (lista->isVisible()) lista->setFocus();
  if (columna != 0) {
    lista->sortItems(columna, Qt::AscendingOrder);
    if (marcador) {
      int left = lista->x();
      // Adds the heading widths up to the sorted column; a heading that is absent adds nothing.
      // With the list at x 10 and headings 80 and 120 wide, column 2 ends at 210, and a marker 15
      // wide goes to 195.
      for (int i = 1; i <= columna; ++i)
        for (QWidget* control : controles)
          if (control->objectName().compare(QStringLiteral("lblCol%1").arg(i), Qt::CaseInsensitive) == 0) {
            left += control->width();
            break;
          }
      marcador->move(left - marcador->width(), marcador->y());
      marcador->setVisible(true);
    }
  } else if (marcador) {
    marcador->setVisible(false);
  }
  // Sorting may have carried the current row out of view.
  if (lista->isVisible() && lista->currentItem()) lista->scrollToItem(lista->currentItem());
}

void HacerActual(QTreeWidget* lista, QTreeWidgetItem* elemento) {
  lista->setCurrentItem(elemento, primeraVisible(lista),
                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void SeleccionarPrimero(QTreeWidget* lista) { seleccionar(lista, 0, true); }

void SeleccionarUltimo(QTreeWidget* lista) { seleccionar(lista, lista->topLevelItemCount() - 1, false); }

// Positions count from 1 here and rows from 0, so 1 is the first row; on a list with rows, 0 or a
// number past the end raises the subscript error.
void SeleccionarElemento(QTreeWidget* lista, int indice) { seleccionar(lista, indice - 1, false); }

// The window must hold all four controls under these names, since they are used straight away.
bool HabilitarMunicipio(QWidget* ventana) {
  auto* provincia = ventana->findChild<QLineEdit*>(QStringLiteral("txtProvin"));
  auto* nombre = ventana->findChild<QLineEdit*>(QStringLiteral("txtNombreMunicipio"));
  auto* codigo = ventana->findChild<QLineEdit*>(QStringLiteral("txtMuni"));
  auto* boton = ventana->findChild<QWidget*>(QStringLiteral("picMuni"));
  const Variant texto(provincia->text());
  // Compared as a number and not as text, so "020" counts as 20; the conversion is reached only
  // for numeric text.
  const bool porCodigo = texto.isNumeric() && !provincia->text().trimmed().isEmpty() && texto.toDouble() == 20;
  nombre->setEnabled(!porCodigo);
  ponerFondo(nombre, porCodigo ? AmarilloClaro : Blanco);
  codigo->setEnabled(porCodigo);
  ponerFondo(codigo, porCodigo ? Blanco : AmarilloClaro);
  boton->setEnabled(porCodigo);
  // Only the box in use keeps its content. With province 20 the name stays while a code is typed,
  // because it then belongs to that code.
  if (!porCodigo) codigo->clear();
  else if (codigo->text().isEmpty()) nombre->clear();
  return porCodigo;
}
