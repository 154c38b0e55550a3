/*
 * Shows the declarants in a sortable list and acts on the one accepted: in open mode it becomes
 * the current declarant and its returns window replaces this one, in delete mode it is removed.
 * The constructor wires the signals, then lays out the columns, fills the rows from
 * gListaDeclarantes().vBufferDeclarantes, sets the captions and refreshes the OK button, in that
 * order. Hidden column 0 holds the declarant's code, and Aceptar copies it into the shared
 * gDeclarante() before doing anything else. The mode is read from gListaDeclarantes(), not kept in
 * the window.
 */
#include "declarants/frmZunoListaDeclarantes.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>

#include "declarants/FilaDeclaracion.h"
#include "declarants/cZunoDeclarante.h"
#include "declarants/cZunoListaDeclaraciones.h"
#include "declarants/cZunoListaDeclarantes.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "variant/VariantArray.h"
#include "ventanas/Errores.h"
#include "ventanas/Listas.h"
#include "ventanas/Puntero.h"
#include "ventanas/Ventanas.h"
#include "ventanas/frmZunoMsgBox.h"

using plataforma::VariantArray;

namespace {

constexpr int Ancho = 10500, Alto = 6000;

constexpr Partes partesGuardar{"picSi", "lblGuardar", "shpGuardar"};
constexpr Partes partesCancelar{"picNo", "lblCancelar", "shpCancelar"};

// The four column widths, 1440 + 4500 + 2000 + 2000, add up to the 9940 of the list and its
// frames. Change them together with `columnas`: there is no horizontal scroll bar to reach a
// column that does not fit.
const Control diseno[] = {
    {tipo::Etiqueta, "lblDeclarantes", "", 120, 120, 4000, 285, 31},
    {tipo::Etiqueta, "lblCabecera", "", 120, 420, 9900, 225, 1},
    {tipo::Forma, "shpLista1", "", 120, 690, 9940, 285},
    {tipo::Etiqueta, "lblCol1", "", 130, 720, 1440, 225},
    {tipo::Etiqueta, "lblCol2", "", 1570, 720, 4500, 225},
    {tipo::Etiqueta, "lblCol3", "", 6070, 720, 2000, 225},
    {tipo::Etiqueta, "lblCol4", "", 8070, 720, 2000, 225},
    {tipo::Imagen, "picOrden", "", 1440, 735, 195, 195},
    {tipo::ListaVista, "lsvDeclarantes", "", 120, 990, 9940, 3600},
    {tipo::Forma, "shpLista2", "", 120, 975, 9940, 3630},
    {tipo::Forma, "shpLista3", "", 120, 690, 9940, 3915},
    {tipo::BotonAceptar, "picGuardar", "", 6600, 4800, 1575, 285, {}, nullptr, &partesGuardar},
    {tipo::BotonSalir, "picCancelar", "", 8400, 4800, 1575, 285, 20, nullptr, &partesCancelar},
};

// The columns: key, heading, width in twips (0 hidden; the NIF column keeps the default).
struct Columna {
  const char* clave;
  int titulo;
  int ancho;
};
// The index is the tree's column number and also the number in the heading label's name, so column
// 2 sits under lblCol2. Column 0, the hidden code, has no label.
constexpr Columna columnas[] = {
    {"Clave", 0, 0}, {"", 35, 1440}, {"", 36, 4500}, {"", 71, 2000}, {"", 69, 2000},
};
// With more rows than this the list is widened by AnchoBarra, so that the vertical scroll bar does
// not cover the last column.
constexpr int FilasSinBarra = 11;
constexpr int AnchoBarra = 240;

// Images of the OK button by mode (open, delete), enabled and disabled.
constexpr int ImagenHabilitado[] = {27, 3};
constexpr int ImagenDeshabilitado[] = {25, 15};

QTreeWidget* listaDe(const Formulario& f) { return f.control<QTreeWidget>(u"lsvDeclarantes"); }

// Any Modo other than 1 counts as open mode.
bool modoBorrar() { return gListaDeclarantes().Modo == 1; }

// A stored province code that is no 16-bit whole number names no province.
QString NombreProvincia(const Variant& codigo) {
  const std::optional<Long> entero = EnteroGuardado(codigo, 32767);
  return entero ? ObtenerNombreProvincia(plataforma::Integer(*entero)) : QString();
}

}  // namespace

frmZunoListaDeclarantes* frmZunoListaDeclarantes::abierta() {
  return VentanaZuno::abierta<frmZunoListaDeclarantes>();
}

// Shown, the window tells the returns that no declarant's list holds, their declarant not read.
frmZunoListaDeclarantes* frmZunoListaDeclarantes::Abrir() {
  frmZunoListaDeclarantes* w = AbrirUnica<frmZunoListaDeclarantes>(Ancho, Alto);
  // This sits here and not in the constructor, so it runs on each call, also when the window was
  // already open.
  w->manejar("Form_Load", [w] {
    if (const QStringList sinDeclarante = gListaDeclarantes().DeclaracionesSinDeclarante(); !sinDeclarante.isEmpty())
      Mensaje(CadenaIdioma(676).arg(sinDeclarante.join(u'\n')), w->windowTitle(), true);
  });
  return w;
}

frmZunoListaDeclarantes::frmZunoListaDeclarantes() : VentanaZuno(QStringLiteral("frmZunoListaDeclarantes"), diseno) {
  QTreeWidget* lista = listaDe(f_);
  lista->setHeaderHidden(true);
  lista->header()->setStretchLastSection(false);
  lista->setAllColumnsShowFocus(true);
  lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the columns fill the list exactly
  lista->installEventFilter(this);
  // Only the first two headings sort on a click; the other two get no filter.
  for (const char16_t* etiqueta : {u"lblCol1", u"lblCol2"}) f_.control(QStringView(etiqueta))->installEventFilter(this);
  auto* orden = f_.control<QLabel>(u"picOrden");
  orden->setPixmap(Icono(Dibujo::Orden).pixmap(orden->size()));
  orden->hide();
  // A single click only refreshes the OK button; the double click accepts the row.
  connect(lista, &QTreeWidget::itemClicked, this, [this] { manejar("lsvDeclarantes_Click", [this] { PresentaBotones(); }); });
  connect(lista, &QTreeWidget::itemDoubleClicked, this,
          [this] { actuar("lsvDeclarantes_DblClick", [this] { Aceptar(); }); });
  alPulsar(u"picGuardar", "Aceptar", [this] { Aceptar(); });
  alPulsar(u"picCancelar", "Cancelar", [this] { Cancelar(); });
  // The rows must be in the list before PresentaBotones, which enables the button by counting
  // them.
  manejar("Form_Load", [this] {
    InicializarDatos();
    AnadirCaptions();
    PresentaBotones();
  });
}

void frmZunoListaDeclarantes::AnadirCaptions() {
  TrasUbicacion(QStringLiteral("frmZunoListaDeclarantes.AnadirCaptions"), [&] {
    f_.ponerTextos();
    // Text numbers of the headings the user sees. The tree's own header, which takes the titles of
    // `columnas`, is hidden.
    const int etiquetas[] = {59, 60, 71, 69};
    for (int i = 0; i < 4; ++i)
      f_.control<QLabel>(QStringLiteral("lblCol%1").arg(i + 1))->setText(u' ' + CadenaIdioma(etiquetas[i]));
    setWindowTitle(CadenaIdioma(modoBorrar() ? 7 : 6));
    f_.control<QLabel>(u"lblGuardar")->setText(CadenaIdioma(modoBorrar() ? 30 : 28));
  });
}

void frmZunoListaDeclarantes::InicializarDatos() {
  TrasUbicacion(QStringLiteral("frmZunoListaDeclarantes.InicializarDatos"), [&] {
    InicializarLista();
    QWidget* orden = f_.control(u"picOrden");
    // The arrow is placed from the width of lblCol1, which InicializarLista has just set.
    orden->move(f_.control(u"lblCol1")->width(), orden->y());
    RellenarLista();
    SeleccionarPrimero(listaDe(f_));
  });
}

void frmZunoListaDeclarantes::InicializarLista() {
  TrasUbicacion(QStringLiteral("frmZunoListaDeclarantes.InicializarLista"), [&] {
    QTreeWidget* lista = listaDe(f_);
    lista->clear();
    lista->setColumnCount(int(std::size(columnas)));
    QStringList titulos;
    // Headings start 10 twips inside the list's edge, as in the design table (130 against 120).
    int left = lista->x() + Pixeles(10);
    for (int i = 0; i < int(std::size(columnas)); ++i) {
      const Columna& c = columnas[i];
      titulos << (c.titulo ? CadenaIdioma(c.titulo) : QString::fromLatin1(c.clave));
      lista->setColumnHidden(i, c.ancho == 0);
      if (!c.ancho) continue;
      lista->header()->resizeSection(i, Pixeles(c.ancho));
      QWidget* etiqueta = f_.control(QStringLiteral("lblCol%1").arg(i));
      etiqueta->setGeometry(left, etiqueta->y(), Pixeles(c.ancho), etiqueta->height());
      left += etiqueta->width();
    }
    lista->setHeaderLabels(titulos);
    // Rows are numbered from 1, so the upper bound of the second dimension is their count: 11 rows
    // leave the width alone, 12 add 240 twips. The addition is to the current width, so a second
    // call would widen the list again; the load calls it once.
    const Variant todos = gListaDeclarantes().ObtDecl();
    if (!todos.isNull() && todos.array().ubound(2) > FilasSinBarra)
      lista->resize(lista->width() + Pixeles(AnchoBarra), lista->height());
    // The frames follow the list's final width, so this comes after the widening.
    for (const char16_t* forma : {u"shpLista1", u"shpLista2", u"shpLista3"}) {
      QWidget* s = f_.control(QStringView(forma));
      s->resize(lista->width(), s->height());
    }
  });
}

void frmZunoListaDeclarantes::RellenarLista() {
  TrasUbicacion(QStringLiteral("frmZunoListaDeclarantes.RellenarLista"), [&] {
    QTreeWidget* lista = listaDe(f_);
    lista->clear();
    // Rows come from the stored buffer, not from the database, so whoever changes the data renews
    // the buffer first, as Aceptar does after a deletion. The first index is the field (0 the
    // code, 4 the province code), the second the row.
    const Variant& buffer = gListaDeclarantes().vBufferDeclarantes;
    if (buffer.isNull() || buffer.isEmpty()) return;
    const VariantArray& b = buffer.array();
    // A damaged declarant shows what can be read of it; one whose code cannot
    // be read, no code, and "DAÑADO" in place of its province.
    for (int fila = 1; fila <= b.ubound(2); ++fila) {
      // A code of 12 is shown as "0012". A code that cannot be read leaves column 0 empty, and
      // Aceptar refuses such a row by that mark.
      const std::optional<Long> codigo = EnteroGuardado(b(0, fila));
      new QTreeWidgetItem(lista, QStringList{codigo ? Formato(*codigo, QStringLiteral("0000")) : QString(),
                                             TextoGuardado(b(1, fila)).trimmed(), TextoGuardado(b(2, fila)).trimmed(),
                                             TextoGuardado(b(3, fila)).trimmed(),
                                             codigo ? NombreProvincia(b(4, fila)) : CadenaIdioma(546)});
    }
    Ordenar(1);
  });
}

void frmZunoListaDeclarantes::Ordenar(int columna) {
  QTreeWidget* lista = listaDe(f_);
  OrdenarLista(lista, columna, f_.controles(), f_.control(u"picOrden"));
  // Sorting by a visible column moves the selection to the first row; sorting by the hidden code
  // does not ask for it.
  if (columna != 0) SeleccionarPrimero(lista);
}

void frmZunoListaDeclarantes::PresentaBotones() {
  TrasUbicacion(QStringLiteral("frmZunoListaDeclarantes.PresentaBotones"), [&] {
    // Only the presence of rows counts here, not the selection; Aceptar itself returns when no row
    // is current.
    const bool habilitar = listaDe(f_)->topLevelItemCount() > 0;
    const int modo = modoBorrar() ? 1 : 0;
    HabilitarBoton(f_.control(u"picGuardar"), f_.control<QLabel>(u"picSi"),
                   ImagenMDI32(habilitar ? ImagenHabilitado[modo] : ImagenDeshabilitado[modo]),
                   f_.control(u"lblGuardar"), habilitar);
  });
}

void frmZunoListaDeclarantes::Aceptar() {
  TrasUbicacion(QStringLiteral("frmZunoListaDeclarantes.Aceptar"), [&] {
    QTreeWidgetItem* elemento = listaDe(f_)->currentItem();
    if (!elemento) return;
    if (elemento->text(0).isEmpty()) {  // a code that cannot be read: nothing to open or delete by
      Mensaje(CadenaIdioma(547).arg(CadenaIdioma(545)), windowTitle(), true);
      return;
    }
    EnBaseDatos enBase;
    cZunoDeclarante& d = gDeclarante();
    // The code goes back from its text to a number, "0012" to 12. Both branches work on the
    // declarant set here.
    d.escribir("CSDE", Variant(elemento->text(0)).toLong());
    if (!modoBorrar()) {
      d.setModo(0);
      d.InicializaDatos();
      Relevo relevo;
      // The row's code is already in gDeclarante(), so this window can unload before the returns
      // window opens.
      Descargar();
      gListaDeclaraciones().SelCSDC = 0;
      frmZunoListaDeclaraciones::Abrir();
      QApplication::processEvents();
    } else {
      cZunoListaDeclaraciones& declaraciones = gListaDeclaraciones();
      // Called before NumDecla is read, so that the test below concerns the declarant just set.
      declaraciones.NumeroDeDeclaraciones();
      if (declaraciones.NumDecla != 0) {
        Mensaje(CadenaIdioma(55), CadenaIdioma(7), true);
      } else if (Mensaje(CadenaIdioma(57) + elemento->text(1), windowTitle(), false) == 1) {
        d.EliminarDeclarante();
        // The buffer is read again before the rows are rebuilt, or the deleted declarant would
        // reappear. PresentaBotones goes last, because deleting the only declarant leaves an empty
        // list and must disable the button.
        gListaDeclarantes().vBufferDeclarantes = gListaDeclarantes().ObtenerDeclarantes();
        Ordenar(0);
        RellenarLista();
        PresentaBotones();
      }
    }
  });
}

void frmZunoListaDeclarantes::Cancelar() {
  TrasUbicacion(QStringLiteral("frmZunoListaDeclarantes.Cancelar"), [&] {
    EnBaseDatos enBase;
    cZunoDeclarante& d = gDeclarante();
    // The mode is set before InicializaDatos, as in Aceptar, but here it is 2 instead of 0.
    d.setModo(2);
    d.InicializaDatos();
    Descargar();
  });
}

bool frmZunoListaDeclarantes::eventFilter(QObject* objeto, QEvent* evento) {
  const QString nombre = objeto->objectName();
  if (evento->type() == QEvent::MouseButtonRelease && nombre.startsWith(QLatin1String("lblCol"))) {
    // The last character of the label's name is the column: "lblCol2" sorts by 2. This holds only
    // for one-digit column numbers.
    Ordenar(nombre.right(1).toInt());
  } else if (objeto == listaDe(f_) && (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease)) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    QTreeWidget* lista = listaDe(f_);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Enter is consumed on the press even when no row is selected, so the list never handles it
    // itself.
    if (evento->type() == QEvent::KeyPress && enter) {
      if (lista->currentItem() && lista->currentItem()->isSelected())
        actuar("lsvDeclarantes_KeyPress", [this] { Aceptar(); });
      return true;
    }
    // Qt numbers the arrow keys consecutively as Left, Up, Right, Down, so the range covers the
    // four.
    const bool marca = tecla->key() == Qt::Key_Space || (tecla->key() >= Qt::Key_Left && tecla->key() <= Qt::Key_Down);
    if (evento->type() == QEvent::KeyRelease && marca)
      manejar("lsvDeclarantes_KeyUp", [&] {
        // On the release the current row has already moved, and it is selected so that Enter will
        // accept it.
        if (lista->currentItem()) lista->currentItem()->setSelected(true);
        PresentaBotones();
      });
  }
  return VentanaZuno::eventFilter(objeto, evento);
}
