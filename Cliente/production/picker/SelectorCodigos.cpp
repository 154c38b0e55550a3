/*
 * Fills the key boxes of a page's columns from one shared pick list. Clicks and keys on a box or
 * its button lead to Abrir, which hands the list the box's object name; when a row is picked or
 * the list closes, columnaServida turns that name back into a column number. Elegir then refuses
 * the code or writes it and tells the page. No copy of the chosen codes is kept: the texts of the
 * key boxes are the state that the duplicate check reads. The constructor adds no rows, so
 * Rellenar has to run before there is anything to pick.
 */
#include "production/picker/SelectorCodigos.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "servicios/cZunoGeneral.h"
#include "variant/VariantArray.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Errores.h"
#include "ventanas/Selector.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

constexpr int LargoPrimeraParte = 50;

// Columns of the code table's rows: the code, the Spanish and the Basque description.
constexpr int ColumnaCodigoTabla = 2, ColumnaCastellano = 3, ColumnaEuskera = 4;

constexpr int AnchoCodigo = 500;

}  // namespace

// With 60 characters and the last early blank at index 44, the cut is 45: the first part keeps its
// trailing blank and 15 characters go on. A text of exactly 50 characters is cut the same way,
// leaving 5.
std::pair<QString, QString> PartirDescripcion(const QString& descripcion) {
  qsizetype corte = 0;
  // With no blank lastIndexOf gives -1, so the cut comes out as 0 and the next line turns it into
  // 50.
  if (descripcion.size() >= LargoPrimeraParte) corte = descripcion.left(LargoPrimeraParte).lastIndexOf(u' ') + 1;
  // Shorter texts get 50 too: left() then returns the whole text and mid() an empty one.
  if (corte == 0) corte = LargoPrimeraParte;
  const QString resto = descripcion.mid(corte);
  if (resto.trimmed().isEmpty()) return {descripcion.left(corte), QString()};
  return {descripcion.left(corte), resto};
}

// The list is the parent, so the picker is destroyed with it. Each column needs its key box,
// button and first control, which are used without a null check; only `pareja` may be null.
SelectorCodigos::SelectorCodigos(Selector* lista, const ListaCodigos& ajustes, std::vector<ColumnaCodigo> columnas)
    : QObject(lista), lista_(lista), ajustes_(ajustes), columnas_(std::move(columnas)) {
  if (ajustes_.fondo) {
    QPalette paleta = lista_->palette();
    paleta.setColor(QPalette::Base, QColor(ajustes_.fondo));
    lista_->setPalette(paleta);
  }
  for (int n = 1; n <= static_cast<int>(columnas_.size()); ++n) {
    const ColumnaCodigo& c = columnas_[n - 1];
    // Typing is shut out, so the user changes a key by a pick or by Delete, which the event filter
    // handles.
    c.clave->setReadOnly(true);
    c.clave->installEventFilter(this);
    // The button stays over its key box, whichever comes first in the tab order.
    c.boton->raise();
    c.boton->installEventFilter(this);
    // Only a CajaImagen has its click connected here; the number is captured by value because the
    // loop variable changes.
    if (auto* boton = qobject_cast<CajaImagen*>(c.boton))
      connect(boton, &CajaImagen::pulsado, this, [this, n] { Abrir(n); });
  }
  connect(lista_, &Selector::elegida, this, [this](const QString& codigo) {
    ManejarEvento(lista_->window()->objectName(), lista_->objectName() + QStringLiteral("_Click"),
                  [&] { Elegir(codigo); });
  });
  connect(lista_, &Selector::cerrada, this, &SelectorCodigos::Cerrada);
  ponerColumnas();
}

void SelectorCodigos::ponerColumnas() {
  const Selector::Columna columnas[] = {
      {{}, AnchoCodigo}, {ajustes_.encabezado ? TituloDescripcion : Texto(), ajustes_.descripcion}};
  lista_->ponerColumnas(columnas, ajustes_.anchoMaximo);
}

void SelectorCodigos::Rellenar() {
  ponerColumnas();
  // A list with its own codes never asks the database, so its model and kinds are not used.
  if (!ajustes_.fijos.empty()) {
    for (const CodigoFijo& c : ajustes_.fijos) anadirEntrada(QLatin1String(c.codigo), CadenaIdioma(c.descripcion));
    return;
  }
  QStringList tipos;
  for (const char* t : ajustes_.tipos) tipos << QLatin1String(t);
  const plataforma::Variant filas = gGeneral().CargarListasProd(QLatin1String(ajustes_.modelo), tipos);
  if (!filas.isArray()) return;
  const plataforma::VariantArray& a = filas.array();
  const int columnaDescripcion = contexto().BaseIdioma == 0 ? ColumnaCastellano : ColumnaEuskera;
  // The second dimension runs over the rows, counted from 1, and the first over the fields.
  for (int i = 1; i <= a.ubound(2); ++i)
    anadirEntrada(a(ColumnaCodigoTabla, i).toString(), a(columnaDescripcion, i).toString());
}

// Every row of an entry carries its code as its key; a continuation row shows no code.
void SelectorCodigos::anadirEntrada(const QString& codigo, const QString& descripcion) {
  if (!ajustes_.continuacion) {
    lista_->anadirFila(codigo, {codigo, descripcion});
    return;
  }
  const auto [primera, resto] = PartirDescripcion(descripcion);
  lista_->anadirFila(codigo, {codigo, primera});
  if (!resto.isEmpty()) lista_->anadirFila(codigo, {QString(), resto});
}

void SelectorCodigos::Abrir(int columna, const QString& actual) {
  if (columna < 1 || columna > static_cast<int>(columnas_.size())) return;
  QWidget* boton = columnas_[columna - 1].boton;
  const QWidget* contenedor = lista_->parentWidget();
  // The position is given in the coordinates of the list's parent, which must therefore be an
  // ancestor of the button. The key box's name is how the column is found again later, so the
  // names must differ between columns.
  lista_->abrirEn(boton->mapTo(contenedor, QPoint(0, 0)), boton, columnas_[columna - 1].clave->objectName(), actual,
                  contenedor->width());
}

void SelectorCodigos::Vaciar(int columna) {
  if (columna < 1 || columna > static_cast<int>(columnas_.size())) return;
  QLineEdit* clave = columnas_[columna - 1].clave;
  if (clave->text().trimmed().isEmpty()) return;
  // Cleared before the signal, so that the page finds the box already empty.
  clave->clear();
  emit vaciada(columna);
}

int SelectorCodigos::columnaDe(const QObject* control) const {
  for (int n = 1; n <= static_cast<int>(columnas_.size()); ++n)
    if (columnas_[n - 1].clave == control || columnas_[n - 1].boton == control) return n;
  return 0;
}

int SelectorCodigos::columnaServida() const {
  for (int n = 1; n <= static_cast<int>(columnas_.size()); ++n)
    if (columnas_[n - 1].clave->objectName() == lista_->servido()) return n;
  return 0;
}

// A single code counts in every key box, the column's own included; a pair
// only in the other columns.
bool SelectorCodigos::usada(const QString& codigo, int columna) const {
  // The column must be valid, as it indexes unchecked; Elegir has ruled out 0. If another column
  // shows code A with grade 1, A is refused here while this column's other box shows 1, and
  // accepted while it shows 2. When this column has a pair, the others must have one too.
  const QLineEdit* pareja = columnas_[columna - 1].pareja;
  for (int n = 1; n <= static_cast<int>(columnas_.size()); ++n) {
    const ColumnaCodigo& otra = columnas_[n - 1];
    if ((!pareja || n != columna) && MismoCodigo(otra.clave->text(), codigo) &&
        (!pareja || MismoCodigo(otra.pareja->text(), pareja->text())))
      return true;
  }
  return false;
}

void SelectorCodigos::Elegir(const QString& codigo) {
  const int columna = columnaServida();
  if (columna == 0) return;
  const ColumnaCodigo& c = columnas_[columna - 1];
  if (usada(codigo, columna)) {
    Mensaje(CadenaIdioma(ajustes_.mensaje), CadenaIdioma(ajustes_.titulo), true);
    // The key box still holds its former code, and no signal has been sent.
    Abrir(columna, codigo);
    return;
  }
  // Only a key of two codes can get here with the code it already shows; for a single code that
  // counted as used above.
  if (!MismoCodigo(c.clave->text(), codigo)) {
    c.clave->setText(codigo);
    emit elegida(columna);
  }
  // Tested after the signal, because the page opens the column in answer to it and the box may be
  // disabled until then.
  if (c.primera->isEnabled()) c.primera->setFocus();
}

// The list has given the focus back to the button of the column served, or
// left it where it went. A list that closes on the first amount box sends
// the focus there either way, while the box takes input.
void SelectorCodigos::Cerrada() {
  const int columna = columnaServida();
  if (columna == 0 || !ajustes_.cerrarEnPrimera) return;
  if (QWidget* primera = columnas_[columna - 1].primera; primera->isEnabled()) primera->setFocus();
}

bool SelectorCodigos::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Consumed for a box or button of ours, even when there was nothing to clear; other keys go on
    // to the control.
    if (const int columna = columnaDe(objeto); columna != 0 && tecla == Qt::Key_Delete) {
      ManejarEvento(lista_->window()->objectName(), objeto->objectName() + QStringLiteral("_KeyDown"),
                    [&] { Vaciar(columna); });
      return true;
    }
  } else if (evento->type() == QEvent::MouseButtonPress) {
    // Only the key box is handled here: a press on the button passes through and opens the list by
    // its own click signal.
    if (const int columna = columnaDe(objeto); columna != 0 && objeto == columnas_[columna - 1].clave) {
      Abrir(columna);
      return true;
    }
  }
  return QObject::eventFilter(objeto, evento);
}
