#pragma once

#include <QList>
#include <QString>

#include "variant/Variant.h"
#include "ventanas/ClaveElemento.h"

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class Selector;

// Pick lists and list views. A list view is a QTreeWidget in report form;
// each item carries a key (ClaveElemento.h). The items of a
// pick list are keyed "c" + code for numeric codes, else by the code itself,
// and show the name. Positions are in pixels of the list's container.

// Fills each pick list given (any may be null) from the read database:
// street types and provinces in the current language, municipalities.
void InicializarListas(Selector* calles, Selector* provincias, Selector* municipios);
// The library's result of a query text of the program on the read database:
// element (0, r) the code, (1, r) the name of row r, rows from 0.
plataforma::Variant CargarResultado(const QString& sql);
// One row per row of such a result.
void MostrarDatosLista(Selector* lista, const plataforma::Variant& resultado);

// Names by code, in upper case (provinces and street types in the current language).
QString ObtenerNombreProvincia(plataforma::Integer codigo);
QString ObtenerNombreMunicipio(plataforma::Integer codigo);
QString ObtenerNombreCalle(const QString& codigo);

// The key of a numeric code's row for a value: "c" followed by the decimal
// text of the value's leading number ("020" and " 2 0" give "c20", a value
// without one "c0"); "" for an empty text.
QString ClaveDeCodigo(const plataforma::Variant& valor);

// Sorts the list by a column (0: unsorted) in ascending text order and moves
// the sort marker to the right end of that column's heading label: the
// controls named lblCol1, lblCol2 ... stand side by side from the list's left
// edge. The marker and the labels may be absent.
void OrdenarLista(QTreeWidget* lista, int columna, const QList<QWidget*>& controles, QWidget* marcador);

// Makes the item the list's current row and its one selected row. The current
// cell stands on the first column shown: on a hidden one the keys would move
// the current row and leave the selection behind.
void HacerActual(QTreeWidget* lista, QTreeWidgetItem* elemento);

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
