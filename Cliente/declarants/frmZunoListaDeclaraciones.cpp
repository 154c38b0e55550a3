/*
 * Lists the returns of the current declarant and starts what can be done with them: open, print,
 * delete, edit the CAE, create another or edit the declarant. The rows come from the shared
 * gListaDeclaraciones buffer; after a change the buffer is read again, InicializarLista sizes the
 * list and RellenarListaDeclaraciones fills it, in that order. A row's hidden first column holds
 * the return's code, by which Cabecera finds the full record in the buffer for AbrirDeclaracion.
 * The new-return panel works in turns with the list: its signals switch between ModoPanel and
 * ModoLista and report the return created. SelCSDC carries a code across reloads so that the same
 * return is selected again.
 */
#include "declarants/frmZunoListaDeclaraciones.h"

#include <QApplication>
#include <algorithm>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>

#include "declarants/cZunoDeclarante.h"
#include "declarants/cZunoListaDeclaraciones.h"
#include "declarants/FilaDeclaracion.h"
#include "declarants/ctrNuevaDeclaracion.h"
#include "declarants/frmZunoDeclarante.h"
#include "printing/frmZunoImp.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "servicios/Periodos.h"
#include "variant/VariantArray.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Errores.h"
#include "ventanas/Listas.h"
#include "ventanas/Puntero.h"
#include "ventanas/Ventanas.h"
#include "ventanas/frmZunoMsgBox.h"


using plataforma::VariantArray;

namespace {

// The open panel ends at 8385 + 3090 = 11475, inside this width with 225 to spare.
constexpr int Ancho = 11700, Alto = 6900;

// The picture buttons' parts: their focus frames are the window's shpBoton frames.
constexpr Partes partesDeclarante{"imgDeclte", "lblDeclte", "shpBotonDeclte"};
// The frame names must start with shpBoton: eventFilter and MarcarBoton find the frames by that
// prefix.
constexpr Partes partesDatos{"imgDatos", "lblDatos", "shpBotonDatos"};
constexpr Partes partesEdCAE{"imgEdCAE", "lblEdCAE", "shpBotonEdCAE"};
constexpr Partes partesEliminar{"imgEliminar", "lblEliminar", "shpBotonEliminar"};
constexpr Partes partesImprimir{"imgImp", "lblImp", "shpBotonImprimir"};
constexpr Partes partesNueva{"imgNueva", "lblNueva", "shpBotonNueva"};
constexpr Partes partesAtras{"imgAtras", "lblAtras", "shpBotonAtras"};

// The six buttons under the list are 1250 wide and start 1325 apart, which leaves gaps of 75. The
// widths of 8000 are starting values: InicializarLista sets those of the list, its frames and
// picAtras again from the columns.
const Control diseno[] = {
    {tipo::Etiqueta, "lblDatosDte", "", 120, 120, 3000, 285, 74},
    {tipo::Forma, "shpDeclarante", "", 120, 420, 8000, 570},
    {tipo::Etiqueta, "lblDeclarante", "", 240, 480, 900, 225},
    {tipo::Etiqueta, "lblDec", "", 1200, 480, 6800, 225},
    {tipo::Etiqueta, "lblNIF", "", 240, 720, 900, 225},
    {tipo::Etiqueta, "lblDNI", "", 1200, 720, 3000, 225},
    {tipo::Forma, "shpDeclaraciones", "", 120, 1005, 8000, 4335},
    {tipo::Forma, "shpColumn", "", 120, 1080, 8000, 285},
    {tipo::Etiqueta, "lblEjercicio", "", 130, 1110, 1000, 225, 37},
    {tipo::Etiqueta, "lblPeriodo", "", 1140, 1110, 1400, 225, 38},
    {tipo::Etiqueta, "lblPeriodicidad", "", 2540, 1110, 1700, 225, 17},
    {tipo::Etiqueta, "lblModelo", "", 4240, 1110, 800, 225, 34},
    {tipo::Etiqueta, "lblAIngresar", "", 5040, 1110, 1400, 225, 58},
    {tipo::Etiqueta, "lblListaCAE", "", 6440, 1110, 1695, 225, 215},
    {tipo::ListaVista, "lsvDeclaraciones", "", 120, 1380, 8000, 3900},
    {tipo::BotonDeclarante, "picDeclarante", "", 120, 5430, 1250, 285, 2, nullptr, &partesDeclarante},
    {tipo::BotonDatos, "picDatos", "", 1445, 5430, 1250, 285, 165, nullptr, &partesDatos},
    {tipo::BotonEditar, "picEdCAE", "", 2770, 5430, 1250, 285, 223, nullptr, &partesEdCAE},
    {tipo::BotonBorrar, "picEliminar", "", 4095, 5430, 1250, 285, 30, nullptr, &partesEliminar},
    {tipo::BotonImprimir, "picImprimir", "", 5420, 5430, 1250, 285, 14, nullptr, &partesImprimir},
    {tipo::BotonNueva, "picNueva", "", 6745, 5430, 1250, 285, 164, nullptr, &partesNueva},
    {tipo::BotonSalir, "picAtras", "", 120, 5880, 8000, 285, 20, nullptr, &partesAtras},
};

// Where the new-return panel goes, in twips on the window.
constexpr int PanelLeft = 8385, PanelTop = 885, PanelAncho = 3090, PanelAlto = 4440;

// The picture buttons: the picture box, its handler and its action.
struct Boton {
  const char* caja;
  const char* procedimiento;
  // A pointer to member, so the constructor can connect the buttons in one loop.
  void (frmZunoListaDeclaraciones::*accion)();
};

// The columns of the list: key, heading, width in twips, alignment. The
// amount holds 13 whole digits with their signs.
struct Columna {
  // Serves as heading text when titulo is empty.
  const char* clave;
  Texto titulo;
  // 0 hides the column, but its text can still be read from the row.
  int ancho;
  Qt::Alignment alineacion;
};
// The order is a contract with LeerFilaDeclaracion, whose texts fill the columns by position, and
// with the code that reads them by index: 0 the code, 1 the year, 2 the period, 4 the model, 6 the
// CAE. The visible widths add up to 900 + 1400 + 1500 + 800 + 1800 + 1600 = 8000, the list's width
// in the layout.
const Columna columnas[] = {
    {"Clave", {}, 0, Qt::AlignLeft},        {"", 37, 900, Qt::AlignHCenter},
    {"", 38, 1400, Qt::AlignHCenter},       {"", 17, 1500, Qt::AlignHCenter},
    {"", 34, 800, Qt::AlignHCenter},        {"", 8, 1800, Qt::AlignRight},
    {"CAE", "CAE", 1600, Qt::AlignHCenter}, {"TTA", "TTA", 0, Qt::AlignLeft},
    {"ADMCOM", "ADMCOM", 0, Qt::AlignLeft},
};

// The heading labels over columns 2 to 7.
constexpr const char* etiquetasColumnas[] = {"lblEjercicio", "lblPeriodo", "lblPeriodicidad",
                                             "lblModelo",    "lblAIngresar", "lblListaCAE"};

// The first heading's text starts this many pixels further in, its right edge
// kept, so that its first letter stands clear of shpColumn's left line.
constexpr int EntradaEjercicio = 2;

// The width of the returns' frame while the new-return panel is open, in twips.
constexpr int AnchoDeclaracionesConPanel = 11355;

// Must agree with the list's height: 16 returns keep the width of 8000, the 17th brings the scroll
// bar and makes it 8240.
constexpr int ListaLlena = 16;    // rows the list shows without its scroll bar
constexpr int AnchoBarra = 240;   // the scroll bar, in twips

}  // namespace

frmZunoListaDeclaraciones* frmZunoListaDeclaraciones::abierta() {
  return VentanaZuno::abierta<frmZunoListaDeclaraciones>();
}

frmZunoListaDeclaraciones* frmZunoListaDeclaraciones::Abrir() {
  return AbrirUnica<frmZunoListaDeclaraciones>(Ancho, Alto);
}

void frmZunoListaDeclaraciones::Volver() {
  // While FinPrograma is active the list is not opened again.
  if (!FinPrograma::activo()) Abrir();
}

frmZunoListaDeclaraciones::frmZunoListaDeclaraciones()
    : VentanaZuno(QStringLiteral("frmZunoListaDeclaraciones"), diseno) {
  static const Boton botones[] = {
      {"picAtras", "picAtras_Click", &frmZunoListaDeclaraciones::Salir},
      {"picDeclarante", "picDeclarante_Click", &frmZunoListaDeclaraciones::EditarDeclarante},
      {"picDatos", "picDatos_Click", &frmZunoListaDeclaraciones::VerDatos},
      {"picEdCAE", "picEdCAE_Click", &frmZunoListaDeclaraciones::EditarCAE},
      {"picEliminar", "picEliminar_Click", &frmZunoListaDeclaraciones::BorrarSeleccionada},
      {"picImprimir", "picImprimir_Click", &frmZunoListaDeclaraciones::ImprimirDeclaracion},
      {"picNueva", "picNueva_Click", &frmZunoListaDeclaraciones::NuevaDeclaracion},
  };
  // The event filter is what lets a box show its focus frame when the keyboard reaches it.
  for (const Boton& b : botones) {
    const QString caja = QString::fromLatin1(b.caja);
    f_.control(caja)->installEventFilter(this);
    // accion is copied into the lambda, which runs long after the loop variable b has gone.
    alPulsar(caja, b.procedimiento, [this, accion = b.accion] { (this->*accion)(); });
  }
  QTreeWidget* l = lista();
  l->setHeaderHidden(true);
  // The last section must keep its own width, or it would stretch and the headings above would no
  // longer match the columns.
  l->header()->setStretchLastSection(false);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setAllColumnsShowFocus(true);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the columns fill the list exactly
  l->installEventFilter(this);
  connect(l, &QTreeWidget::itemDoubleClicked, this,
          [this] { actuar("lsvDeclaraciones_DblClick", [this] { lsvDeclaraciones_DblClick(); }); });
  // The signal covers keyboard, mouse and selection from code alike. The current item may be null,
  // for instance after a clear, and both functions allow for that.
  connect(l, &QTreeWidget::currentItemChanged, this, [this] {
    manejar("lsvDeclaraciones_ItemClick", [this] {
      ComprobarCAE564();
      CaptionEditar();
    });
  });

  // The name must not start with cmd, pic or lsv: ModoPanel disables widgets with those prefixes,
  // and a disabled container would take the panel inside it along.
  auto* contenedor = new QWidget(this);
  contenedor->setObjectName(QStringLiteral("fraNuevaDeclaracion"));
  contenedor->setAutoFillBackground(true);  // over the frame that holds list and panel
  contenedor->setGeometry(Pixeles(PanelLeft), Pixeles(PanelTop), Pixeles(PanelAncho), Pixeles(PanelAlto));
  panel_ = new ctrNuevaDeclaracion(contenedor);
  connect(panel_, &ctrNuevaDeclaracion::abierto, this, &frmZunoListaDeclaraciones::ModoPanel);
  connect(panel_, &ctrNuevaDeclaracion::cerrado, this, &frmZunoListaDeclaraciones::ModoLista);
  // The panel hands over just the code of the return; DeclaracionCreada looks the rest up in the
  // list's buffer.
  connect(panel_, &ctrNuevaDeclaracion::declaracionCreada, this,
          [this](Long secdec) { manejar("Aceptar", [&] { DeclaracionCreada(secdec); }); });
  manejar("Form_Load", [this] { Form_Load(); });
}

QTreeWidget* frmZunoListaDeclaraciones::lista() const { return f_.control<QTreeWidget>(u"lsvDeclaraciones"); }

void frmZunoListaDeclaraciones::Form_Load() {
  // The columns must exist before rows are added, and the buffer must be read before
  // RellenarListaDeclaraciones copies it. The captions come before the rows because ponerTextos
  // sets the button texts, and CaptionEditar, run at the end of the filling, has the last word on
  // lblEdCAE.
  InicializarLista();
  gListaDeclaraciones().RellenarDeclaraciones();
  AnadirCaptions();
  RellenarListaDeclaraciones();
  f_.control(u"shpDeclaraciones")->resize(lista()->width(), f_.control(u"shpDeclaraciones")->height());
}

void frmZunoListaDeclaraciones::InicializarLista() {
  TrasUbicacion(QStringLiteral("frmZunoListaDeclaraciones.InicializarLista\r\n"), [&] {
    QTreeWidget* l = lista();
    l->clear();
    // The column count comes from the table, so a column added there needs no change here.
    l->setColumnCount(int(std::size(columnas)));
    int ancho = 0;
    QStringList titulos;
    for (int i = 0; i < int(std::size(columnas)); ++i) {
      const Columna& c = columnas[i];
      titulos << (c.titulo.vacio() ? QString::fromLatin1(c.clave) : c.titulo.texto());
      l->setColumnHidden(i, c.ancho == 0);
      if (c.ancho) l->header()->resizeSection(i, Pixeles(c.ancho));
      // The total is a sum of widths already converted to pixels, so it carries the same rounding
      // as the sections and the list fits them exactly.
      ancho += Pixeles(c.ancho);
    }
    l->setHeaderLabels(titulos);
    // The labels stand in for the hidden header and are laid edge to edge from the list's left
    // side.
    int left = l->x() + Pixeles(10);
    for (int k = 0; k < int(std::size(etiquetasColumnas)); ++k) {
      QWidget* etiqueta = f_.control(QString::fromLatin1(etiquetasColumnas[k]));
      // Label k belongs to column k + 1, since column 0 is hidden.
      const int anchoColumna = columnas[k + 1].ancho;
      // The last label, k = 5, is 5 twips narrower than its column: 1600 - 5 = 1595.
      etiqueta->setGeometry(left, etiqueta->y(), Pixeles(k == 5 ? anchoColumna - 5 : anchoColumna), etiqueta->height());
      left = etiqueta->x() + etiqueta->width() + (k == 0 ? Pixeles(10) : 0);
    }
    QWidget* ejercicio = f_.control(u"lblEjercicio");
    // Done after the loop, so the label beside it is not shifted. The loop sets the geometry
    // afresh on each call, so repeated calls do not add up.
    ejercicio->setGeometry(ejercicio->geometry().adjusted(EntradaEjercicio, 0, 0, 0));
    // The count is asked for here because in Form_Load this runs before RellenarDeclaraciones has
    // filled the buffer.
    gListaDeclaraciones().NumeroDeDeclaraciones();
    if (gListaDeclaraciones().NumDecla > ListaLlena) ancho += Pixeles(AnchoBarra);
    l->resize(ancho, l->height());
    for (const char* forma : {"shpColumn", "shpDeclarante", "shpDeclaraciones"}) {
      QWidget* s = f_.control(QString::fromLatin1(forma));
      s->resize(ancho, s->height());
    }
    f_.control(u"shpDeclarante")->move(l->x(), f_.control(u"shpDeclarante")->y());
    QWidget* atras = f_.control(u"picAtras");
    // Ends the button at the list's right edge, wherever its left side stands.
    atras->resize(l->x() + ancho - atras->x(), atras->height());
  });
}

void frmZunoListaDeclaraciones::AnadirCaptions() {
  f_.ponerTextos();
  setWindowTitle(CadenaIdioma(75));
  f_.control<QLabel>(u"lblDeclarante")->setText(CadenaIdioma(60) + u':');
  f_.control<QLabel>(u"lblNIF")->setText(CadenaIdioma(59) + u':');
  // Name and NIF come from the shared declarant, which must be the owner of the returns listed.
  f_.control<QLabel>(u"lblDec")->setText(gDeclarante().leer("Nombre").toString());
  f_.control<QLabel>(u"lblDNI")->setText(gDeclarante().leer("NIF").toString());
}

void frmZunoListaDeclaraciones::RellenarListaDeclaraciones() {
  TrasUbicacion(QStringLiteral("frmZunoListaDeclaraciones.RellenarListaDeclaraciones\r\n"), [&] {
    QTreeWidget* l = lista();
    l->clear();
    cZunoListaDeclaraciones& g = gListaDeclaraciones();
    // A null buffer means no returns: the list stays empty and the buttons that need a selected
    // one are turned off.
    if (g.BufferDeclaraciones.isNull()) {
      HabilitarBotones(false);
      return;
    }
    for (const char* forma : {"shpColumn", "shpDeclarante"}) {
      QWidget* s = f_.control(QString::fromLatin1(forma));
      s->resize(l->width(), s->height());
    }
    // Comes before ComprobarCAE564 at the end, which may turn some of these buttons off again.
    HabilitarBotones(true);
    const VariantArray& b = g.BufferDeclaraciones.array();
    // Rows are the second dimension and are read from index 1; the first dimension holds the
    // fields.
    for (int fila = 1; fila <= b.ubound(2); ++fila) {
      const FilaDeclaracion f = LeerFilaDeclaracion(b, fila);
      auto* elemento = new QTreeWidgetItem(l, f.textos);
      // Keeps the names of the unreadable fields with the row, out of sight in the first column.
      // Danada reads them back, and an empty text means the row is sound.
      elemento->setData(0, Qt::UserRole, f.danado);
      for (int i = 0; i < int(std::size(columnas)); ++i)
        elemento->setTextAlignment(i, columnas[i].alineacion | Qt::AlignVCenter);
    }
    // SelCSDC is a request to select one return, left by opening or creating it; with 0 the last
    // row is selected.
    if (g.SelCSDC != 0) {
      for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(0) == QString::number(g.SelCSDC)) {
          // The position counts from 1, the tree's index from 0.
          SeleccionarElemento(l, i + 1);
          // The request is used up once met, so a later refill goes back to selecting the last
          // row.
          g.SelCSDC = 0;
          MarcarBoton(QStringLiteral("shpBotonDatos"));
          break;
        }
    } else {
      SeleccionarUltimo(l);
    }
    // Both read the current item, so they have to follow the selection.
    ComprobarCAE564();
    CaptionEditar();
  });
}

namespace {
void ponerBoton(QWidget* caja, bool habilitar) { HabilitarBoton(caja, nullptr, QPixmap(), nullptr, habilitar); }
}  // namespace

void frmZunoListaDeclaraciones::CaptionEditar() {
  const QTreeWidgetItem* elemento = lista()->currentItem();
  // With no current item the usual text, 223, is shown. A production model, judged by the text of
  // column 4, gets 435.
  const bool produccion = elemento && EsModeloProduccion(elemento->text(4)) == 1;
  f_.control<QLabel>(u"lblEdCAE")->setText(CadenaIdioma(produccion ? 435 : 223));
}

namespace {
// That the selected return is damaged, naming the fields that cannot be read.
QString DichoDanada(const QString& danado) {
  return IDI(QStringLiteral("La declaración seleccionada está dañada: no se puede leer su %1."),
             QStringLiteral("Hautatutako aitorpena hondatuta dago: ezin da irakurri bere %1."))
      .arg(danado);
}
}  // namespace

// The unreadable fields of the selected return, or an empty text when it has none or nothing is
// selected.
QString frmZunoListaDeclaraciones::Danada() const {
  const QTreeWidgetItem* elemento = lista()->currentItem();
  return elemento ? elemento->data(0, Qt::UserRole).toString() : QString();
}

// True means the return is damaged and the user has been told, so the caller must stop; false lets
// it go on.
bool frmZunoListaDeclaraciones::AvisarDanada() {
  const QString danado = Danada();
  // Past this point there is a current item, because Danada gives an empty text without one; the
  // code below relies on that.
  if (danado.isEmpty()) return false;
  // A return whose code cannot be read cannot be deleted by it either.
  const bool sinCodigo = lista()->currentItem()->text(0).isEmpty();
  Mensaje(DichoDanada(danado) + u' ' +
              (sinCodigo ? CadenaIdioma(549)
                         : IDI(QStringLiteral("No se puede abrir ni imprimir; puede eliminarla."),
                               QStringLiteral("Ezin da ireki ez inprimatu; ezaba dezakezu."))),
          windowTitle(), true);
  lista()->setFocus();
  return true;
}

// Decides, for a return of model 564, whether Imprimir and the CAE button can be used, from its
// period, its CAE and whether ExisteDeclaracion564 finds it.
void frmZunoListaDeclaraciones::ComprobarCAE564() {
  const QTreeWidgetItem* elemento = lista()->currentItem();
  if (lista()->topLevelItemCount() == 0 || !elemento || elemento->text(4).trimmed() != u"564" || !Danada().isEmpty())
    return;
  // The values are taken back from the texts shown, so the period has to be turned into its number
  // first. Damaged rows have been turned away above, as their texts may be incomplete.
  const Long ejercicio = Variant(elemento->text(1)).toLong();
  const Long periodo = Variant(ObtenerPeriodo(elemento->text(2))).toLong();
  // The new layout starts with period 10 of 2005: 2005 with period 9 is old, 2005 with period 10
  // is new, and so is 2006 with period 1.
  const bool disenoNuevo = (ejercicio == 2005 && periodo >= 10) || ejercicio > 2005;
  if (!disenoNuevo || !elemento->text(6).trimmed().isEmpty()) {
    ponerBoton(f_.control(u"picImprimir"), true);
    ponerBoton(f_.control(u"picEdCAE"), true);
    return;
  }
  // A return of the new layout with no CAE cannot be printed. Its CAE button stays usable only
  // while ExisteDeclaracion564 is false for its code.
  ponerBoton(f_.control(u"picImprimir"), false);
  ponerBoton(f_.control(u"picEdCAE"), !ExisteDeclaracion564(Variant(elemento->text(0)).toLong()));
}

// The buttons that act on the selected return.
void frmZunoListaDeclaraciones::HabilitarBotones(bool habilitar) {
  for (const char16_t* caja : {u"picImprimir", u"picDatos", u"picEdCAE", u"picEliminar"})
    ponerBoton(f_.control(QStringView(caja)), habilitar);
}

void frmZunoListaDeclaraciones::ModoPanel() {
  QWidget* marco = f_.control(u"shpDeclaraciones");
  // Widens the frame to take in the panel: from 120 it reaches 120 + 11355 = 11475, the panel's
  // right edge.
  marco->resize(Pixeles(AnchoDeclaracionesConPanel), marco->height());
  // The search goes down through the children of children, so the panel's own controls turn up too
  // and have to be left out by isAncestorOf.
  for (QWidget* w : findChildren<QWidget*>()) {
    const QString nombre = w->objectName();
    // The list of returns too: the keys typed in the panel act on the panel alone.
    if (!panel_->isAncestorOf(w) && (nombre.startsWith(QLatin1String("cmd")) || nombre.startsWith(QLatin1String("pic")) ||
                                     nombre.startsWith(QLatin1String("lsv"))))
      w->setEnabled(false);
  }
}

void frmZunoListaDeclaraciones::ModoLista() {
  // Enabled for both branches, since the one for an empty list does not go through the widgets by
  // name.
  lista()->setEnabled(true);
  // Without returns only creating one, going back and editing the declarant make sense.
  if (gListaDeclaraciones().NumDecla < 1) {
    for (const char16_t* caja : {u"picNueva", u"picAtras", u"picDeclarante"}) ponerBoton(f_.control(QStringView(caja)), true);
    for (const char16_t* caja : {u"picDatos", u"picEliminar", u"picImprimir"})
      ponerBoton(f_.control(QStringView(caja)), false);
  } else {
    for (QWidget* w : findChildren<QWidget*>()) {
      const QString nombre = w->objectName();
      if (nombre.startsWith(QLatin1String("cmd")) || nombre.startsWith(QLatin1String("lsv"))) w->setEnabled(true);
      else if (nombre.startsWith(QLatin1String("pic"))) ponerBoton(w, true);
    }
    QTreeWidget* l = lista();
    // The row that was current before the panel opened is brought into view and made current
    // again.
    if (QTreeWidgetItem* elemento = l->currentItem()) {
      l->scrollToItem(elemento);
      HacerActual(l, elemento);
    }
    l->setFocus();
    CaptionEditar();
  }
  // Must follow the loop, which has just enabled every picture button, including those a 564
  // return may not use.
  ComprobarCAE564();
  f_.control(u"shpDeclaraciones")->resize(lista()->width(), f_.control(u"shpDeclaraciones")->height());
}

// Leaves at most one focus frame visible: the one named is shown and the others are hidden. Names
// are compared without regard to case, and a name that matches none hides them all.
void frmZunoListaDeclaraciones::MarcarBoton(const QString& forma) {
  for (QWidget* w : findChildren<QWidget*>())
    if (w->objectName().toUpper().startsWith(QLatin1String("SHPBOTON")))
      w->setVisible(w->objectName().toUpper() == forma.toUpper());
}

// Fills c from the buffer row with this code and returns true; without such a row it returns false
// and c keeps what it had.
bool frmZunoListaDeclaraciones::Cabecera(Long secdec, CabeceraDeclaracion& c) const {
  const Variant& buffer = gListaDeclaraciones().BufferDeclaraciones;
  // A buffer that is null or was never filled holds no array, so this test has to come before
  // array().
  if (buffer.isNull() || buffer.isEmpty()) return false;
  const VariantArray& b = buffer.array();
  for (int fila = 1; fila <= b.ubound(2); ++fila) {
    const auto campo = [&](int ranura) { return b(ranura, fila); };
    if (campo(EnLista("SECDEC")).toLong() != secdec) continue;
    c.Modelo = campo(EnLista("MODELO")).toString();
    c.Ejercicio = campo(EnLista("EJER")).toLong();
    // The period's text is made from two stored numbers, the period and its periodicity.
    c.Periodo = DameStringPeriodo(campo(EnLista("PERNUM")).toInteger(), campo(EnLista("PERDAD")).toInteger());
    c.SECDEC = secdec;
    c.CAE = TextoLista(campo(EnLista("CAE")));
    c.TTA = TextoLista(campo(EnLista("TTA")));
    c.ADMCOM = TextoGuardado(campo(EnLista("ADMCOM")));
    c.NESTAB = TextoGuardado(campo(EnLista("NESTAB")));
    c.DIRESTAB = TextoGuardado(campo(EnLista("DIRESTAB")));
    return true;
  }
  return false;
}

// False means the model has no window, or no print routine when printing, and callers answer it
// with ModeloNoDisponible. Callers pass estado 0 for a return just created and 1 for an existing
// one.
bool frmZunoListaDeclaraciones::AbrirDeclaracion(const CabeceraDeclaracion& c, Long estado, bool imprimir) {
  const catalogo::Modelo* diseno = DisenoApertura(c, estado);
  const VentanaModelo* ventana = BuscarVentana(diseno);
  const RutinaImpresion* rutina = imprimir ? BuscarImpresion(diseno) : nullptr;
  // Both lookups are settled before the record is prepared, so an unsupported model changes
  // nothing.
  if (!ventana || (imprimir && !rutina)) return false;
  com::Objeto& registro = PrepararRegistro(*ventana, c);
  if (imprimir) {
    cZunoDeclarante& declarante = gDeclarante();
    // A declarant whose data cannot be read prints nothing until they are corrected.
    if (const QStringList ilegibles = declarante.Ilegibles(); !ilegibles.isEmpty()) {
      Mensaje(CadenaIdioma(532).arg(ilegibles.join(QStringLiteral(", "))), CadenaIdioma(140), true);
      // True although nothing is printed: the user already has the reason, and false would add the
      // wrong message about the model.
      return true;
    }
    // The print job takes its data from the shared gImprimir, so these fields must be set before
    // Imprimir is called. The record is passed by address, not copied, and has to outlive the
    // printing.
    gImprimir().ClaseModelo = ClaseImpresion(c.Modelo, diseno);
    gImprimir().ClaseModeloObjeto = &registro;
    gImprimir().Declarante = &declarante;
    // A production return prints only when its check passes.
    frmZunoImp::Imprimir(*rutina, declarante.leer("NIF").toString(), diseno->familia == catalogo::Familia::Produccion);
  } else {
    ventana->mostrar(registro);
  }
  return true;
}

void frmZunoListaDeclaraciones::ModeloNoDisponible(const QString& modelo) {
  Mensaje(IDI(QStringLiteral("El modelo %1 todavía no se puede abrir en este programa."),
              QStringLiteral("%1 eredua ezin da oraindik programa honetan ireki."))
              .arg(modelo),
          windowTitle(), true);
}

void frmZunoListaDeclaraciones::lsvDeclaraciones_DblClick() {
  EnBaseDatos enBase;
  QTreeWidgetItem* elemento = lista()->currentItem();
  CabeceraDeclaracion c;
  // The order matters: without an item nothing is asked of it, and a damaged return is reported
  // before its code is turned into a number.
  if (!elemento || AvisarDanada() || !Cabecera(Variant(elemento->text(0)).toLong(), c)) return;
  QApplication::processEvents();
  if (!AbrirDeclaracion(c, 1)) {
    ModeloNoDisponible(c.Modelo);
    return;
  }
  // Set once the return has opened and before this window goes, so that the next filling of the
  // list selects it again.
  gListaDeclaraciones().SelCSDC = c.SECDEC;
  Descargar();
}

void frmZunoListaDeclaraciones::VerDatos() { lsvDeclaraciones_DblClick(); }

void frmZunoListaDeclaraciones::ImprimirDeclaracion() {
  QTreeWidgetItem* elemento = lista()->currentItem();
  CabeceraDeclaracion c;
  if (!elemento || AvisarDanada() || !Cabecera(Variant(elemento->text(0)).toLong(), c)) return;
  cZunoImprimir& impresion = gImprimir();
  // Set before AbrirDeclaracion, which starts the printing.
  impresion.Ejercicio = Variant(elemento->text(1)).toInteger();
  impresion.Periodo = Variant(ObtenerPeriodo(elemento->text(2))).toInteger();
  impresion.Periodicidad = elemento->text(2);
  // Unlike opening a return, printing keeps the list on screen, so the focus goes back to it.
  if (!AbrirDeclaracion(c, 1, true)) ModeloNoDisponible(c.Modelo);
  lista()->setFocus();
}

void frmZunoListaDeclaraciones::BorrarSeleccionada() {
  EnBaseDatos enBase;
  cZunoListaDeclaraciones& g = gListaDeclaraciones();
  QTreeWidgetItem* elemento = lista()->currentItem();
  // A damaged return can still be deleted as long as its code is readable; AvisarDanada is called,
  // and stops the deletion, only when the code is empty.
  if (g.BufferDeclaraciones.isNull() || !elemento || (elemento->text(0).isEmpty() && AvisarDanada())) return;
  const QString danado = Danada();
  const QString pregunta =
      danado.isEmpty()
          ? CadenaIdioma(100)
          : DichoDanada(danado) + IDI(QStringLiteral(" ¿Desea eliminarla?"), QStringLiteral(" Ezabatu nahi duzu?"));
  // Only the answer 1 deletes; any other returns to the list with nothing changed.
  if (Mensaje(pregunta, windowTitle(), false) != 1) {
    lista()->setFocus();
    return;
  }
  // The library finds the model row by the return's code; a model the catalogue does not know passes 0.
  const Long tipologia = std::max<Long>(ObtenerTipologia(elemento->text(4), 0), 0);
  // A failure is reported, but the list is still reloaded below, so that it shows what is really
  // stored.
  if (!g.EliminarDeclaracion(Variant(elemento->text(0)).toLong(), tipologia))
    Mensaje(CadenaIdioma(56), CadenaIdioma(102), true);
  // The buffer first, then the sizes, then the rows. The sizes matter because the count may have
  // crossed the limit: going from 17 returns to 16 takes the scroll bar's 240 twips away again.
  g.RellenarDeclaraciones();
  InicializarLista();
  RellenarListaDeclaraciones();
  QApplication::processEvents();
}

void frmZunoListaDeclaraciones::NuevaDeclaracion() {
  // Remembered for DeclaracionCreada, which gets the same signal for a new return and an edited
  // CAE; it must be set before the panel opens.
  panelNuevo_ = true;
  panel_->NuevaDeclaracion();
}

void frmZunoListaDeclaraciones::EditarCAE() {
  const QTreeWidgetItem* elemento = lista()->currentItem();
  if (!elemento || AvisarDanada()) return;
  panelNuevo_ = false;
  // The panel is given the code alone, so a damaged return, whose code may be missing, is turned
  // away first.
  panel_->EditarCAE(Variant(elemento->text(0)).toLong());
}

void frmZunoListaDeclaraciones::DeclaracionCreada(Long secdec) {
  EnBaseDatos enBase;
  cZunoListaDeclaraciones& g = gListaDeclaraciones();
  // Asks for this return to be selected, whether the list is refilled below or opened again later.
  g.SelCSDC = secdec;
  // Cabecera searches the buffer, which does not hold the new return until it is read again.
  g.RellenarDeclaraciones();
  CabeceraDeclaracion c;
  // Once the return's window is open the list closes; otherwise it stays, showing the return, and
  // the user is told that the model cannot be opened.
  if (Cabecera(secdec, c) && AbrirDeclaracion(c, panelNuevo_ ? 0 : 1)) {
    Descargar();
  } else {
    InicializarLista();
    RellenarListaDeclaraciones();
    ModeloNoDisponible(c.Modelo);
  }
}

void frmZunoListaDeclaraciones::EditarDeclarante() {
  EnBaseDatos enBase;
  cZunoDeclarante& d = gDeclarante();
  // Origin and mode are set before InicializaDatos, so they are in place when it runs and when the
  // declarant's window opens.
  d.setProcedencia(3);
  d.setModo(0);
  d.InicializaDatos();
  frmZunoDeclarante::Abrir();
  QApplication::processEvents();
  // Last, so the declarant's window is already up when the list goes.
  Descargar();
}

// Leaving the list, by Salir or by closing it: the current declarant becomes empty.
void frmZunoListaDeclaraciones::Descartar() {
  cZunoDeclarante& d = gDeclarante();
  // Set first, so that InicializaDatos runs in this mode and not in the 0 that EditarDeclarante
  // uses to keep working with the declarant.
  d.setModo(2);
  d.InicializaDatos();
}

void frmZunoListaDeclaraciones::Salir() { Cancelar(); }

// Handles the list's Delete and Enter keys and the focus of the picture buttons, then passes
// whatever it did not consume to the base class.
bool frmZunoListaDeclaraciones::eventFilter(QObject* objeto, QEvent* evento) {
  const bool soltada = evento->type() == QEvent::KeyRelease, pulsada = evento->type() == QEvent::KeyPress;
  // The event type is checked before the cast below, which is valid for key events only.
  if (objeto == lista() && (soltada || pulsada)) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Delete acts on release, so holding the key down does not ask again and again by repeated
    // presses.
    if (soltada && tecla == Qt::Key_Delete)
      actuar("lsvDeclaraciones_KeyUp", [this] { BorrarSeleccionada(); });
    else if (pulsada && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
      QTreeWidgetItem* elemento = lista()->currentItem();
      if (lista()->topLevelItemCount() > 0 && elemento && elemento->isSelected())
        actuar("lsvDeclaraciones_KeyPress", [this] { VerDatos(); });
      // Consumed even when no row is selected, so the tree does not act on Enter by itself.
      return true;
    }
  } else if (auto* caja = qobject_cast<CajaImagen*>(objeto); caja && evento->type() == QEvent::FocusIn) {
    // The focus frame is a child of its picture box, so the box that gains the focus leads to its
    // own frame by name.
    for (QObject* parte : caja->children())
      if (parte->objectName().startsWith(QLatin1String("shpBoton"))) MarcarBoton(parte->objectName());
  }
  return VentanaZuno::eventFilter(objeto, evento);
}
