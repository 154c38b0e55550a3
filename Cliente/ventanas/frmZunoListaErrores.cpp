/*
 * Shows validation errors as a numbered list in a modal window. MostrarListaErrores hands the
 * window an array of order keys and codes, has it filled, and waits until the user closes it.
 * Filling looks up the message of each code, orders the entries by key and splits long messages
 * into several rows. The array must be in place before the list is filled; ListaDeErrores builds
 * one from plain codes.
 */
#include "ventanas/frmZunoListaErrores.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <QTreeWidget>

#include "servicios/Cadenas.h"
#include "variant/VariantArray.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Puntero.h"
#include "ventanas/Paleta.h"

namespace {

const Control diseno[] = {
    {tipo::Forma, "Shape1", "", 60, 60, 8400, 4020},
    {tipo::Forma, "Shape2", "", 225, 525, 8130, 3030},
    {tipo::Etiqueta, "lblListaErrores", "", 240, 150, 6000, 285, 226},
    {tipo::ListaVista, "lstListaErrores", "", 240, 540, 8100, 3000},
    {tipo::BotonAceptar, "picAceptar", "", 6765, 3720, 1575, 285, 28},
};

// String ids of the validation error codes 0 to 36.
constexpr int IdMensaje[] = {44,  45,  46,  52,  47,  48,  49,  50,  51,  78,  46,  91,  92,
                             93,  34,  43,  17,  12,  142, 211, 212, 213, 214, 268, 269, 352,
                             353, 354, 379, 384, 390, 391, 392, 393, 394, 411, 415};

// Blanks removed from both ends (blanks only, as the lines are built).
QString recortar(const QString& s) {
  // Tabs and line breaks stay, unlike with trimmed(). A text of blanks alone ends with i equal to
  // j and gives an empty result.
  qsizetype i = 0, j = s.size();
  while (i < j && s[i] == u' ') ++i;
  while (j > i && s[j - 1] == u' ') --j;
  return s.mid(i, j - i);
}

// 1-based position of the first blank at or after character `desde`; 0 when none.
qsizetype blancoDesde(const QString& s, qsizetype desde) {
  // indexOf counts from 0, hence the shift by one on the way in and out; a start beyond the end
  // finds nothing and gives 0.
  const qsizetype p = s.indexOf(u' ', desde - 1);
  return p < 0 ? 0 : p + 1;
}

}  // namespace

frmZunoListaErrores::frmZunoListaErrores() : f_(this, diseno) {
  setObjectName(QStringLiteral("frmZunoListaErrores"));
  setWindowTitle(QStringLiteral("Errores en la introducción de datos"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(Pixeles(8580), Pixeles(4200));
  // Without a title bar, a line marks where the list ends over the window below.
  setStyleSheet(QStringLiteral("frmZunoListaErrores { border: 1px solid %1; }").arg(QColor(paleta::Gris).name()));
  setAttribute(Qt::WA_StyledBackground);
  auto* lista = f_.control<QTreeWidget>(u"lstListaErrores");
  lista->setFont(QFont(QStringLiteral("Courier New")));
  lista->setHeaderHidden(true);
  lista->setColumnCount(1);
  lista->setFrameShape(QFrame::NoFrame);
  lista->setWordWrap(true);
  connect(f_.control<CajaImagen>(u"picAceptar"), &CajaImagen::pulsado, this, [this] {
    PunteroReloj();
    accept();
    PunteroNormal();
  });
}

void frmZunoListaErrores::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Done after the base class has handled the event, so the button has the focus rather than the
  // list.
  f_.control(u"picAceptar")->setFocus();
}

QString frmZunoListaErrores::ObtenerMensajeError(Integer codigo) {
  // A code outside the table gives an empty message rather than a read past its end; its entry
  // then shows just its number, such as "3-".
  if (codigo < 0 || codigo >= Integer(std::size(IdMensaje))) return QString();
  return CadenaIdioma(IdMensaje[codigo]);
}

QStringList frmZunoListaErrores::LineasDeError(int n, const QString& mensaje) {
  const QString numero = QString::number(n) + QStringLiteral("- ");
  // Lines break at the first blank from position 50 and from position 100. With blanks at 52 and
  // 103, the lines hold characters 1 to 52, 52 to 102 and 103 to the end, and trimming drops the
  // blanks at the breaks. Only the first line carries the number, which is not counted in the
  // positions.
  const qsizetype p1 = blancoDesde(mensaje, 50);
  if (p1 == 0) return {recortar(numero + mensaje)};
  const qsizetype p2 = blancoDesde(mensaje, 100);
  QStringList lineas{recortar(numero + recortar(mensaje.left(p1)))};
  if (p2 > 0) {
    lineas << recortar(mensaje.mid(p1 - 1, p2 - p1)) << recortar(mensaje.mid(p2 - 1));
  } else {
    lineas << recortar(mensaje.mid(p1 - 1));
  }
  return lineas;
}

void frmZunoListaErrores::RellenarListaDeErrores() {
  const Variant errores = vBufferErrores;
  // `e` refers into `errores`, so that local must live as long as the loops below use it.
  const plataforma::VariantArray& e = errores.array();
  const int primero = e.lbound(2), ultimo = e.ubound(2);
  QStringList mensajes;
  Long maximo = 0;
  for (int j = primero; j <= ultimo; ++j) {
    // Messages are stored from index 0 whatever the array's lower bound, which is why they are
    // read back with j - primero.
    mensajes << ObtenerMensajeError(e(1, j).toInteger());
    maximo = std::max(maximo, e(0, j).toLong());
  }
  auto* lista = f_.control<QTreeWidget>(u"lstListaErrores");
  lista->clear();
  int n = 0;
  // One pass per key value from 0 to the highest, so entries with equal keys keep their array
  // order. Keys 2, 0, 2 list the second entry as 1, the first as 2 and the third as 3. Large keys
  // cost many passes, and a negative key is never reached.
  for (Long k = 0; k <= maximo; ++k)
    for (int j = primero; j <= ultimo; ++j) {
      if (e(0, j).toLong() != k) continue;
      for (const QString& linea : LineasDeError(++n, mensajes[j - primero]))
        lista->addTopLevelItem(new QTreeWidgetItem(QStringList{linea}));
    }
  lista->clearSelection();
}

void MostrarListaErrores(const Variant& errores) {
  frmZunoListaErrores ventana;
  // Centred over the window whose data it lists, not over the screen.
  if (QWidget* sobre = QApplication::activeWindow()) {
    // Passing the flags again keeps this a frameless dialog; setParent without them would turn it
    // into a plain child inside the other window.
    ventana.setParent(sobre, ventana.windowFlags());
  }
  ventana.vBufferErrores = errores;
  PunteroNormal();
  ventana.RellenarListaDeErrores();
  ventana.exec();
}

Variant ListaDeErrores(const std::vector<Integer>& codigos) {
  if (codigos.empty()) return {};
  // Both bounds are inclusive, so the last entry is the count less one; without the check above,
  // no codes would give an upper bound of -1.
  plataforma::VariantArray a(0, 1, 0, int(codigos.size()) - 1);
  for (int k = 0; k < int(codigos.size()); ++k) {
    a(0, k) = Integer(0);
    a(1, k) = codigos[std::size_t(k)];
  }
  return a;
}
