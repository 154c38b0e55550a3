#include "ventanas/Selector.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "servicios/Filtros.h"
#include "ventanas/ClaveElemento.h"
#include "ventanas/Ventanas.h"

namespace {

constexpr int RolNoDisponible = RolClave + 1;
constexpr int RolTextoEntero = RolClave + 2;  // the text of a cell shown over several lines

// The text of a cell, whole when it is shown over several lines.
QString textoEntero(const QTreeWidgetItem& elemento, int columna) {
  const QVariant entero = elemento.data(columna, RolTextoEntero);
  return entero.isValid() ? entero.toString() : elemento.text(columna);
}

// The text broken at its blanks into lines no wider than `ancho`; a word
// wider than that stands on a line of its own.
QString enLineas(const QFontMetrics& medida, const QString& texto, int ancho) {
  QStringList lineas;
  QString linea;
  for (const QString& palabra : texto.split(u' ')) {
    const QString mas = linea.isEmpty() ? palabra : linea + u' ' + palabra;
    if (!linea.isEmpty() && medida.horizontalAdvance(mas) > ancho) {
      lineas << linea;
      linea = palabra;
    } else {
      linea = mas;
    }
  }
  lineas << linea;
  return lineas.join(u'\n');
}

}  // namespace

Selector::Selector(QWidget* padre) : QTreeWidget(padre) {
  setRootIsDecorated(false);
  setProperty(PropiedadSuperpuesto, true);
  // A row whose last text is broken over several lines is as tall as they are.
  setUniformRowHeights(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAllColumnsShowFocus(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header()->setSectionsMovable(false);
  // Typed characters search the list as the text fields' filter lets them through.
  FiltrarTeclas(this, Filtro::Aceptable);
  connect(this, &QTreeWidget::itemClicked, this, [this] { elegir(Gesto::Clic); });
  connect(this, &QTreeWidget::itemSelectionChanged, this, &Selector::seleccionarEntrada);
}

void Selector::seleccionarEntrada() {
  QTreeWidgetItem* actual = currentItem();
  if (!actual || !actual->isSelected()) return;
  const QString clave = Clave(actual);
  const int fila = indexOfTopLevelItem(actual);
  for (const int paso : {-1, 1})
    for (int i = fila + paso; i >= 0 && i < topLevelItemCount() && Clave(topLevelItem(i)) == clave; i += paso)
      topLevelItem(i)->setSelected(true);
}

void Selector::ponerColumnas(std::span<const Columna> columnas, int anchoMaximo) {
  clear();
  setColumnCount(static_cast<int>(columnas.size()));
  QStringList titulos;
  bool conTitulos = false;
  int ancho = 0;
  for (const Columna& c : columnas) {
    titulos << c.titulo.texto();
    conTitulos = conTitulos || !c.titulo.vacio();
  }
  setHeaderLabels(titulos);
  setHeaderHidden(!conTitulos);
  for (int i = 0; i < static_cast<int>(columnas.size()); ++i) {
    const int pixeles = Pixeles(columnas[i].ancho);
    setColumnHidden(i, pixeles == 0);
    setColumnWidth(i, pixeles);
    ancho += pixeles;
  }
  header()->setStretchLastSection(false);
  anchoMaximo_ = Pixeles(anchoMaximo);
  resize(alMaximo(ancho + 2 * frameWidth() + verticalScrollBar()->sizeHint().width()), height());
}

void Selector::ponerColumnaUnica() {
  const int ancho = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
  const Columna una[] = {{{}, ancho * TwipsPorPixel}};
  ponerColumnas(una);
}

int Selector::ultimaVisible() const {
  int ultima = columnCount() - 1;
  while (ultima > 0 && isColumnHidden(ultima)) --ultima;
  return ultima;
}

int Selector::alMaximo(int ancho) {
  const int sobra = ancho - anchoMaximo_;
  if (anchoMaximo_ == 0 || sobra <= 0) return ancho;
  const int ultima = ultimaVisible();
  setColumnWidth(ultima, std::max(0, columnWidth(ultima) - sobra));
  return anchoMaximo_;
}

void Selector::vaciar() { clear(); }

void Selector::anadirFila(const QString& clave, const QStringList& celdas) {
  auto* elemento = new QTreeWidgetItem(this, celdas);
  elemento->setData(0, RolClave, clave);
  ajustarColumnas(*elemento);
}

void Selector::ajustarColumnas(QTreeWidgetItem& elemento) {
  const int ultima = ultimaVisible();
  const int margen = margenCelda();
  const QString texto = elemento.text(ultima);
  if (cortada(elemento, ultima)) {
    elemento.setData(ultima, RolTextoEntero, texto);
    elemento.setText(ultima, enLineas(fontMetrics(), texto, columnWidth(ultima) - margen));
  }
  int crecido = 0;
  for (int c = 0; c < ultima; ++c) {
    if (isColumnHidden(c)) continue;
    const int necesario = fontMetrics().horizontalAdvance(elemento.text(c)) + margen;
    if (necesario <= columnWidth(c)) continue;
    crecido += necesario - columnWidth(c);
    setColumnWidth(c, necesario);
  }
  if (crecido > 0) resize(alMaximo(width() + crecido), height());
}

int Selector::margenCelda() const {
  return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
}

bool Selector::cortada(const QTreeWidgetItem& elemento, int columna) const {
  return TextoCortado(fontMetrics(), elemento.text(columna), columnWidth(columna) - margenCelda());
}

QTreeWidgetItem* Selector::fila(const QString& clave) const {
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (Clave(topLevelItem(i)) == clave) return topLevelItem(i);
  return nullptr;
}

void Selector::marcarDisponible(const QString& clave, bool disponible) {
  QTreeWidgetItem* elemento = fila(clave);
  if (!elemento) return;
  elemento->setData(0, RolNoDisponible, !disponible);
  const QBrush color = disponible ? palette().brush(QPalette::Text) : palette().brush(QPalette::Disabled, QPalette::Text);
  for (int c = 0; c < columnCount(); ++c) elemento->setForeground(c, color);
}

bool Selector::disponible(const QString& clave) const {
  const QTreeWidgetItem* elemento = fila(clave);
  return elemento && !elemento->data(0, RolNoDisponible).toBool();
}

bool Selector::contiene(const QString& clave) const { return fila(clave) != nullptr; }

QStringList Selector::claves() const {
  QStringList todas;
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (todas.isEmpty() || todas.last() != Clave(topLevelItem(i))) todas << Clave(topLevelItem(i));
  return todas;
}

QString Selector::celda(const QString& clave, int columna) const {
  const QTreeWidgetItem* elemento = fila(clave);
  return elemento ? textoEntero(*elemento, columna) : QString();
}

void Selector::hacerActual(QTreeWidgetItem* elemento) {
  setCurrentItem(elemento, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QString Selector::seleccionada() const {
  const QTreeWidgetItem* elemento = currentItem();
  return elemento && elemento->isSelected() ? Clave(elemento) : QString();
}

// The part of the parent that shows on the screen: inside every widget that
// holds it (a scrolled frame shows only some of it) and inside the screen.
QRect Selector::zonaVisible() const {
  const QWidget* padre = parentWidget();
  QRect zona = padre->rect();
  for (const QWidget* w = padre->parentWidget(); w; w = w->parentWidget())
    zona &= QRect(padre->mapFrom(w, QPoint(0, 0)), w->size());
  if (const QScreen* pantalla = screen()) {
    const QRect disponible = pantalla->availableGeometry();
    zona &= QRect(padre->mapFromGlobal(disponible.topLeft()), disponible.size());
  }
  return zona;
}

void Selector::abrirEn(QPoint punto, QWidget* vuelta, const QString& servido, const QString& actual, int limite) {
  servido_ = servido;
  vuelta_ = vuelta;
  if (limite != 0 && punto.x() + width() >= limite) punto.rx() -= width();
  if (parentWidget()) {
    QRect zona = zonaVisible();
    if (zona.isEmpty()) zona = parentWidget()->rect();  // not shown yet
    punto = {std::max(zona.left(), std::min(punto.x(), zona.right() + 1 - width())),
             std::max(zona.top(), std::min(punto.y(), zona.bottom() + 1 - height()))};
  }
  move(punto);
  show();
  raise();
  busqueda_.reiniciar();
  if (topLevelItemCount() == 0) return;
  QTreeWidgetItem* elemento = fila(actual);
  if (!elemento) elemento = topLevelItem(ajustes_.filaInicial - 1);
  if (!elemento) elemento = topLevelItem(0);
  hacerActual(elemento);
  scrollToItem(elemento);
  setFocus(Qt::OtherFocusReason);
}

QTreeWidgetItem* Selector::Busqueda::buscar(const QTreeWidget& lista, QChar caracter) {
  if (!reloj_.isValid() || reloj_.elapsed() >= QApplication::keyboardInputInterval()) buscado_.clear();
  reloj_.start();
  if (caracter == QChar(8)) buscado_.chop(1);
  else buscado_ += caracter;
  QTreeWidgetItem* primera = nullptr;
  for (int i = 0; !buscado_.isEmpty() && i < lista.topLevelItemCount(); ++i) {
    QTreeWidgetItem* e = lista.topLevelItem(i);
    if (e->text(0).compare(buscado_, Qt::CaseInsensitive) == 0) return e;
    if (!primera && e->text(0).startsWith(buscado_, Qt::CaseInsensitive)) primera = e;
  }
  return primera;
}

// Typed characters search the first column, the code, by all that was typed.
void Selector::keyboardSearch(const QString& texto) {
  for (const QChar c : texto) {
    QTreeWidgetItem* elegido = busqueda_.buscar(*this, c);
    if (!elegido) {
      clearSelection();
      continue;
    }
    hacerActual(elegido);
    scrollToItem(elegido);
  }
}

void Selector::cerrar() { ocultar(); }

void Selector::ocultar() {
  QScopedValueRollback<bool> guarda(ocultando_, true);
  hide();
}

// The focus goes back before the list hides, so that it never passes to the
// next control of the window on the way.
void Selector::cerrarPorUsuario(Cierre motivo) {
  {
    QScopedValueRollback<bool> guarda(ocultando_, true);
    if (motivo != Cierre::Foco && vuelta_) vuelta_->setFocus(Qt::OtherFocusReason);
    hide();
  }
  emit cerrada(motivo);
}

void Selector::elegir() { elegir(Gesto::Intro); }

void Selector::elegir(Gesto gesto) {
  QTreeWidgetItem* elemento = currentItem();
  if (!elemento || !elemento->isSelected()) {
    cerrarPorUsuario(Cierre::SinFila);
    return;
  }
  const QString clave = Clave(elemento);
  if (!disponible(clave)) {
    clearSelection();
    emit rechazada(clave);
    return;
  }
  ocultar();
  emit elegida(clave, gesto);
}

// Tab and Shift+Tab reach the list before the focus moves on: they pick,
// for a list whose settings say so, or close it.
bool Selector::event(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QTreeWidget::event(e);
  const auto* tecla = static_cast<QKeyEvent*>(e);
  if (tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Backtab) return QTreeWidget::event(e);
  const bool atras = tecla->key() == Qt::Key_Backtab || (tecla->modifiers() & Qt::ShiftModifier);
  if (ajustes_.tabElige) elegir(atras ? Gesto::TabAtras : Gesto::Tab);
  else cerrarPorUsuario(Cierre::Tab);
  return true;
}

// A cell whose text its column cuts shows it whole as its tooltip; any other shows none.
bool Selector::viewportEvent(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QTreeWidget::viewportEvent(e);
  const auto* ayuda = static_cast<QHelpEvent*>(e);
  const QModelIndex indice = indexAt(ayuda->pos());
  const QTreeWidgetItem* elemento = itemFromIndex(indice);
  if (elemento && cortada(*elemento, indice.column()))
    QToolTip::showText(ayuda->globalPos(), textoEntero(*elemento, indice.column()), viewport(), visualRect(indice));
  else
    QToolTip::hideText();
  return true;
}

void Selector::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      cerrarPorUsuario(Cierre::Escape);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      elegir();
      return;
    case Qt::Key_Backspace:  // takes the last character typed back
      keyboardSearch(QString(QChar(8)));
      return;
    default:
      QTreeWidget::keyPressEvent(e);
  }
}

// A click on a row picks it (itemClicked); one on an empty list picks nothing and closes it.
void Selector::mouseReleaseEvent(QMouseEvent* e) {
  QTreeWidget::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && topLevelItemCount() == 0) elegir(Gesto::Clic);
}

// A double click picks its row too: the list may have stayed open after its first click (a row refused).
void Selector::mouseDoubleClickEvent(QMouseEvent* e) {
  QTreeWidgetItem* elemento = itemAt(e->position().toPoint());
  if (!elemento) return;
  hacerActual(elemento);
  elegir(Gesto::Clic);
}

void Selector::focusOutEvent(QFocusEvent* e) {
  QTreeWidget::focusOutEvent(e);
  const bool fuera = e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
  if (fuera && !ocultando_ && isVisible()) cerrarPorUsuario(Cierre::Foco);
}

namespace tipo {

QWidget* Selector(QWidget* padre) {
  auto* s = new ::Selector(padre);
  s->setFocusPolicy(Qt::ClickFocus);
  s->hide();
  return s;
}

}  // namespace tipo
