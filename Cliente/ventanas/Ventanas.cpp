/*
 * Shared helpers for the program's windows: checking typed amounts, showing boxes and buttons as
 * enabled or disabled, sizing and placing windows, and telling whether text fits its control.
 * Placement depends on how a window is nested, either directly in a child-window frame or in a
 * scroll area inside one, so sizing, centring and scrolling first look up that nesting. The text
 * checks measure with the control's own font and style, and CrecerAlTexto uses such a measurement
 * to enlarge a window up to a height limit. No results are kept between calls; the widgets are
 * read as they stand.
 */
#include "ventanas/Ventanas.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QLineEdit>
#include <algorithm>
#include <QTextLayout>
#include <QtMath>
#include <cmath>

#include "servicios/Cadenas.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Formulario.h"
#include "ventanas/frmZunoMsgBox.h"
#include "ventanas/Paleta.h"

using plataforma::Integer;
using plataforma::Long;

bool ComprobarMargen(double tecleado, double calculado, Integer, Integer, Long modo) {
  if (modo == 0 && tecleado <= calculado) return true;
  if (modo == 1 && tecleado >= calculado) return true;
  if (modo != 0 && modo != 1 && modo != 2) return true;
  // Modes 0 and 1 also get here when the amount falls on their unfavourable side, so a small
  // excess still passes. The fixed 15 governs up to a computed amount of 30000, where the relative
  // margin reaches 15 as well; for 100000 the margin is 50, so a distance of 40 passes.
  const double distancia = std::fabs(calculado - tecleado);
  return distancia < 15 || distancia < std::fabs(calculado * MargenRelativo);
}

bool ValidarDigitosCuota(QWidget* control, QWidget* foco) {
  QString texto;
  if (control->objectName().startsWith(QLatin1String("cnu"), Qt::CaseInsensitive))
    texto = control->property("Text").toString();
  else if (auto* etiqueta = qobject_cast<QLabel*>(control))
    texto = etiqueta->text();
  texto.remove(u'.').remove(u',');
  if (texto.size() > 13) {
    Aviso(CadenaIdioma(224));
    foco->setFocus();
  }
  return false;
}

// Ninguno is passed explicitly because leaving the icon out would make Mensaje choose the
// information icon.
void Aviso(const QString& texto) { Mensaje(texto, TituloAplicacion, true, avisos::Icono::Ninguno); }

void EstadoCaja(QWidget* caja, bool habilitada, bool blanca) {
  caja->setEnabled(habilitada);
  caja->setFocusPolicy(habilitada ? Qt::StrongFocus : Qt::NoFocus);
  QPalette colores = caja->palette();
  const QColor fondo(blanca ? paleta::Blanco : paleta::GrisCerrado);
  // A picture box shows its background where a text box shows its text's.
  const QPalette::ColorRole papel = qobject_cast<CajaImagen*>(caja) ? QPalette::Window : QPalette::Base;
  // Each colour group is set separately, so the background stays the same when the window loses
  // focus or the box is disabled.
  for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    colores.setColor(grupo, papel, fondo);
  // What a disabled box shows stays readable.
  colores.setColor(QPalette::Disabled, QPalette::Text, QColor(paleta::TextoCerrado));
  caja->setPalette(colores);
}

QMainWindow* ventanaPrincipal() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* principal = qobject_cast<QMainWindow*>(w)) return principal;
  return nullptr;
}

namespace {
// The scrolling frame a window shows in, or nullptr.
QScrollArea* desplazableDe(const QWidget* ventana) {
  // A QScrollArea keeps its widget inside its viewport, so the scroll area is the window's
  // grandparent, not its parent. The comparison with widget() rules out other widgets that merely
  // sit at that depth.
  QWidget* padre = ventana->parentWidget();
  auto* desplazable = padre ? qobject_cast<QScrollArea*>(padre->parentWidget()) : nullptr;
  return desplazable && desplazable->widget() == ventana ? desplazable : nullptr;
}
}  // namespace

QMdiSubWindow* MarcoDe(const QWidget* ventana) {
  if (auto* hija = qobject_cast<QMdiSubWindow*>(ventana->parentWidget())) return hija;
  QScrollArea* desplazable = desplazableDe(ventana);
  return desplazable ? qobject_cast<QMdiSubWindow*>(desplazable->parentWidget()) : nullptr;
}

void AlPrincipio(const QWidget* ventana) {
  if (QScrollArea* desplazable = desplazableDe(ventana)) {
    QEvent medir(QEvent::LayoutRequest);  // its scroll bars for the window as it is now
    // sendEvent delivers at once, so the scroll bars are already measured when they are set to 0;
    // a posted event would come too late.
    QCoreApplication::sendEvent(desplazable, &medir);
    desplazable->horizontalScrollBar()->setValue(0);
    desplazable->verticalScrollBar()->setValue(0);
  }
}

bool TomaFoco(const QWidget* w, const QWidget* dentro) {
  // isVisibleTo gives a useful answer even before the window is on screen, which isVisible would
  // not.
  return dentro->isAncestorOf(w) && w->isVisibleTo(dentro) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

QWidget* PrimerControl(QWidget* dentro) {
  // The focus chain is a ring through the whole window, so the walk ends on coming back to
  // `dentro`. It can pass through controls outside `dentro`, which TomaFoco turns down.
  for (QWidget* w = dentro->nextInFocusChain(); w != dentro; w = w->nextInFocusChain())
    if (TomaFoco(w, dentro)) return w;
  return nullptr;
}

int AnchoSinDesplazar(const QWidget* ventana, int alto) {
  QScrollArea* desplazable = desplazableDe(ventana);
  auto* marco = desplazable ? qobject_cast<QMdiSubWindow*>(desplazable->parentWidget()) : nullptr;
  if (!marco || !marco->isVisible() || !marco->mdiArea()) return 0;
  // The difference between frame and scroll area is what the borders and title take, and it is
  // subtracted from the area. With an area of 800 x 600 and borders of 10 x 30, the room is 790 x
  // 570; a window 700 high then needs a 17 pixel scroll bar, which leaves a width of 773.
  const QSize sitio = marco->mdiArea()->viewport()->size() - (marco->size() - desplazable->size());
  const int barra = desplazable->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, desplazable);
  return sitio.width() - (alto > sitio.height() ? barra : 0);
}

void RedimensionarMarco(QMdiSubWindow* marco, QSize tamano) {
  const QMdiArea* area = marco->mdiArea();
  const QSize cabe = area ? area->viewport()->size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // This first resize has to come before the measuring below, because the missing room is read
  // from the viewport it produces.
  marco->resize(tamano.boundedTo(cabe));
  // A window that scrolls one way gets the room of that scroll bar the other way, as far as the area allows.
  auto* desplazable = qobject_cast<QScrollArea*>(marco->widget());
  if (!desplazable || !desplazable->widget()) return;
  QEvent medir(QEvent::LayoutRequest);  // its scroll bars as they stand now
  QCoreApplication::sendEvent(desplazable, &medir);
  // A negative side means spare room and is raised to 0 before adding, so the frame never shrinks
  // here: a lack of (17, -40) adds 17 to the width and nothing to the height.
  const QSize falta = desplazable->widget()->minimumSize() - desplazable->viewport()->size();
  if (falta.width() > 0 || falta.height() > 0)
    marco->resize((marco->size() + falta.expandedTo(QSize(0, 0))).boundedTo(cabe));
}

void PosicionaFormulario(QWidget* formulario, Long ancho, Long alto) {
  QMdiSubWindow* hija = MarcoDe(formulario);
  QWidget* marco = hija ? static_cast<QWidget*>(hija) : formulario;
  const QSize tamano(ancho ? Pixeles(ancho) : marco->width(), alto ? Pixeles(alto) : marco->height());
  // The size is settled before centring, since RedimensionarMarco may give less or more than was
  // asked; the centring below reads the real size from the frame.
  if (hija) RedimensionarMarco(hija, tamano);
  else marco->resize(tamano);
  QRect zona;
  if (hija && hija->mdiArea()) {
    // A child window is placed in the coordinates of the area's viewport, while the other branches
    // work in screen coordinates for a window that stands alone.
    zona = hija->mdiArea()->viewport()->rect();
  } else if (QMainWindow* principal = ventanaPrincipal(); principal && principal != formulario) {
    zona = principal->geometry();
    if (auto* area = qobject_cast<QMdiArea*>(principal->centralWidget()))
      zona = QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
  } else {
    zona = formulario->screen()->availableGeometry();
  }
  // A window larger than the area keeps its top left corner in sight.
  const int left = std::max(zona.left(), zona.left() + (zona.width() - marco->width()) / 2);
  // In an area 600 high starting at 0, a window 700 high would centre at -50; the maximum puts it
  // at 0.
  const int top = std::max(zona.top(), zona.top() + (zona.height() - marco->height()) / 2);
  marco->move(left, top);
}

void HabilitarBoton(QWidget* caja, QLabel* imagen, const QPixmap& dibujo, QWidget* etiqueta, bool habilitar) {
  if (caja) caja->setEnabled(habilitar);
  auto* boton = qobject_cast<CajaImagen*>(caja);
  // When the label is the box's own, the picture is set through the box; any other label gets it
  // directly.
  if (boton && imagen && boton->imagen() == imagen) boton->ponerImagen(dibujo);
  else if (imagen) imagen->setPixmap(dibujo);
  if (etiqueta) etiqueta->setEnabled(habilitar);
}

bool TextoCortado(const QFontMetrics& medida, const QString& texto, int ancho) {
  // horizontalAdvance measures a single run of text, so each line is measured alone. A line
  // exactly as wide as the room counts as whole.
  const QStringList lineas = texto.split(u'\n');
  return std::any_of(lineas.begin(), lineas.end(), [&](const QString& linea) { return medida.horizontalAdvance(linea) > ancho; });
}

// The box's text stands in its contents, less its text margins and the two
// pixels the box keeps either side of its text.
bool TextoCortado(const QLineEdit* caja) {
  constexpr int MargenInterior = 2;
  QStyleOptionFrame opcion;
  opcion.initFrom(caja);
  // QLineEdit's own initStyleOption is protected, so the option is rebuilt here by hand; without a
  // frame the line width must be 0 or the contents would come out too narrow.
  opcion.lineWidth = caja->hasFrame() ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, caja) : 0;
  opcion.midLineWidth = 0;
  opcion.state |= QStyle::State_Sunken;
  const QRect zona =
      caja->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, caja).marginsRemoved(caja->textMargins());
  return TextoCortado(caja->fontMetrics(), caja->text(), zona.width() - 2 * MargenInterior);
}

QRect ZonaTexto(const QLabel* etiqueta) {
  const int margen = etiqueta->margin();
  QRect zona = etiqueta->contentsRect().adjusted(margen, margen, -margen, -margen);
  // A negative indent is half an "x" on a label with a frame, none without.
  int sangria = etiqueta->indent();
  if (sangria < 0)
    sangria = etiqueta->frameWidth() > 0 ? etiqueta->fontMetrics().horizontalAdvance(u'x') / 2 - margen : 0;
  // With an "x" 8 pixels wide and a margin of 1, a framed label gets an indent of 8 / 2 - 1 = 3. A
  // wide margin can bring it to 0 or below, and then no indent applies.
  if (sangria <= 0) return zona;
  // Alignment is resolved for the layout direction first, so the indent goes on the edge the text
  // really starts from. Centred text is not indented along that axis.
  const Qt::Alignment a = QStyle::visualAlignment(etiqueta->layoutDirection(), etiqueta->alignment());
  if (a & Qt::AlignLeft) zona.setLeft(zona.left() + sangria);
  else if (a & Qt::AlignRight) zona.setRight(zona.right() - sangria);
  if (a & Qt::AlignTop) zona.setTop(zona.top() + sangria);
  else if (a & Qt::AlignBottom) zona.setBottom(zona.bottom() - sangria);
  return zona;
}

bool TextoCortado(const QLabel* etiqueta) {
  const QRect zona = ZonaTexto(etiqueta);
  // On a label with a buddy the "&" marks a shortcut and is not drawn, so it must not be measured.
  const QString texto = etiqueta->buddy() ? SinMnemonico(etiqueta->text()) : etiqueta->text();
  if (!etiqueta->wordWrap()) return TextoCortado(etiqueta->fontMetrics(), texto, zona.width());
  // Wrapped lines may reach into the margin, not past the contents.
  const QRect ocupa = etiqueta->fontMetrics().boundingRect(zona, int(etiqueta->alignment()) | Qt::TextWordWrap, texto);
  // Even wrapped text can be too wide, when a single word is longer than the line.
  return ocupa.width() > zona.width() || ocupa.height() > etiqueta->contentsRect().height();
}

namespace {
// The height the box's text takes at the box's width, each paragraph laid
// out in lines as the box lays it out, within the document's margins.
int altoTexto(const QPlainTextEdit* caja) {
  const QTextDocument* documento = caja->document();
  const qreal margen = documento->documentMargin();
  qreal alto = 2 * margen;
  for (const QString& parrafo : caja->toPlainText().split(u'\n')) {
    QTextLayout lineas(parrafo, caja->font());
    // The document's option brings its wrap mode, so the lines break here as they do in the box.
    lineas.setTextOption(documento->defaultTextOption());
    lineas.beginLayout();
    // An empty paragraph still yields one line, so blank lines add their height.
    for (QTextLine l = lineas.createLine(); l.isValid(); l = lineas.createLine()) {
      l.setLeadingIncluded(true);
      l.setLineWidth(caja->contentsRect().width() - 2 * margen);
      alto += l.height();
    }
    lineas.endLayout();
  }
  return qCeil(alto) + 1;  // the box scrolls once its last line reaches its bottom pixel
}

}  // namespace

int CrecerAlTexto(QWidget* ventana, const Formulario& f, QPlainTextEdit* caja, int maximo) {
  const int falta = altoTexto(caja) - caja->contentsRect().height();
  // Growth is limited by what the window may still gain: if the text lacks 50 pixels in a window
  // 180 high with a maximum of 200, it grows by 20. With no lack or no room left, nothing is
  // touched.
  const int crece = std::min(falta, maximo - ventana->height());
  if (crece <= 0) return 0;
  // Positions are compared with the box as it was, so it is resized only after the loop.
  const QRect antes = caja->geometry();
  for (QWidget* w : f.controles()) {
    // Only direct children share the box's coordinates; deeper controls move along with their
    // parents.
    if (w->parentWidget() != ventana || w == caja) continue;
    const QRect g = w->geometry();
    if (g.top() > antes.bottom()) w->move(g.x(), g.y() + crece);
    else if (w->property("forma").toBool() && g.top() <= antes.top() && g.bottom() >= antes.bottom())
      w->resize(g.width(), g.height() + crece);
  }
  caja->resize(caja->width(), caja->height() + crece);
  ventana->setFixedSize(ventana->width(), ventana->height() + crece);
  return crece;
}
