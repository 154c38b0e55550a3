#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include "variant/Variant.h"

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Pick lists and list views. A list view is a QTreeWidget in report form;
// each item carries a key (data of column 0 under RolClave). The items of a
// pick list are keyed "c" + code for numeric codes, else by the code itself,
// and show the name. Positions are in pixels of the list's container.

constexpr int RolClave = Qt::UserRole;

QString Clave(const QTreeWidgetItem* elemento);
// Appends an item with that key and text.
QTreeWidgetItem* AnadirElemento(QTreeWidget* lista, const QString& clave, const QString& texto);

// Fills each list given (any may be null) from the read database: street
// types and provinces in the current language, municipalities.
void InicializarListas(QTreeWidget* calles, QTreeWidget* provincias, QTreeWidget* municipios);
// The library's result of a query text of the program on the read database:
// element (0, r) the code, (1, r) the name of row r, rows from 0.
plataforma::Variant CargarResultado(const QString& sql);
// One item per row of such a result.
void MostrarDatosLista(QTreeWidget* lista, const plataforma::Variant& resultado);

// Names by code, in upper case (provinces and street types in the current language).
QString ObtenerNombreProvincia(plataforma::Integer codigo);
QString ObtenerNombreMunicipio(plataforma::Integer codigo);
QString ObtenerNombreCalle(const QString& codigo);

// Places the list at (left, top) and shows it. With a right limit other than
// 0 a list that would reach it opens to the left of the anchor.
void ActivarLista(QTreeWidget* lista, int left, int top, int limite);
// Places and shows the list, selects the item whose key less its first
// character is the leading number of `valor` ("020" finds "c20"), else the
// first item, and gives the list the focus. Always true.
bool MostrarLista(QTreeWidget* lista, int left, int top, const plataforma::Variant& valor, int limite);
// The text of the first item whose key is exactly `clave`; "" when none.
QString ExisteValorLista(const QTreeWidget* lista, const QString& clave);

// Sorts the list by a column (0: unsorted) in ascending text order and moves
// the sort marker to the right end of that column's heading label: the
// controls named lblCol1, lblCol2 ... stand side by side from the list's left
// edge. The marker and the labels may be absent.
void OrdenarLista(QTreeWidget* lista, int columna, const QList<QWidget*>& controles, QWidget* marcador);

// Makes the item the list's current row and its one selected row. The current
// cell stands on the first column shown: on a hidden one the keys would move
// the current row and leave the selection behind.
void HacerActual(QTreeWidget* lista, QTreeWidgetItem* elemento);
// The first column the list shows (0 when it shows none).
int PrimeraVisible(const QTreeWidget* lista);

// What is typed in a list selects its first row whose text in a column begins
// with all that was typed within a short pause (QApplication's keyboard input
// interval), one that equals it before any other; while what was typed leads
// to no row, no row is selected. Backspace takes the last character back.
class BusquedaTecleada {
 public:
  // Selects and shows the row found for one more character in that column;
  // false when none is, and then no row is selected.
  bool buscar(QTreeWidget* lista, int columna, QChar caracter);
  // What comes next starts a search.
  void reiniciar() { buscado_.clear(); }

 private:
  QString buscado_;
  QElapsedTimer reloj_;
};

// Select the first, the last or the n-th item (from 1) and scroll it into view.
void SeleccionarPrimero(QTreeWidget* lista);
void SeleccionarUltimo(QTreeWidget* lista);
void SeleccionarElemento(QTreeWidget* lista, int indice);

// The declarant window's municipality: by code from the list for province 20
// (txtMuni and picMuni in use, the name box out of use and emptied while no
// code is typed), typed as a name for any other province (txtMuni emptied).
// Answers whether the municipality goes by code; when it does not, the
// caller clears the declarant's municipality code.
bool HabilitarMunicipio(QWidget* ventana);
