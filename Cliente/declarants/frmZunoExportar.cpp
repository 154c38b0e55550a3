/*
 * Moves declarant rows between two tree lists, the upper one for those available and the lower one
 * for those to export, and passes on the codes gathered in the lower one. A row carries its code
 * as text in the hidden column 0, so the lists themselves are the only record of the choice until
 * Aceptar copies the codes into gExportaciones().vBufferDtes and opens the next window. Single
 * moves copy a row and delete its source, while the moves of all rows read the declarants again
 * through RellenarLista. PresentaBotones derives the button states from both lists and has to run
 * after a change to their contents; Click only enables a move button in between.
 */
#include "declarants/frmZunoExportar.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>

#include "declarants/Exportar.h"
#include "declarants/FilaDeclaracion.h"
#include "declarants/frmZunoExportarFichero.h"
#include "servicios/Cadenas.h"
#include "variant/VariantArray.h"
#include "ventanas/Errores.h"
#include "ventanas/Listas.h"
#include "ventanas/Puntero.h"
#include "ventanas/Ventanas.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

// Also fixes where the name headings stand: the lists start at 240, and 240 + 1800 gives the 2040
// written out in the table below. A change here needs that figure changed too.
constexpr int AnchoNumero = 1800;
constexpr int AnchoNombre = 4000;

const Control diseno[] = {
    {tipo::Etiqueta, "lblDecExis", "", 240, 120, 6000, 225, 31},
    {tipo::Etiqueta, "lblNumero", "", 240, 360, AnchoNumero, 225},
    {tipo::Etiqueta, "lblNombre", "", 2040, 360, 4200, 225},
    {tipo::ListaVista, "lsvDeclarantes", "", 240, 600, 6000, 2400},
    {tipo::BotonUnoF, "picUnoF", "", 1560, 3120, 480, 480},
    {tipo::BotonTodosF, "picTodosF", "", 2280, 3120, 480, 480},
    {tipo::BotonUnoB, "picUnoB", "", 3720, 3120, 480, 480},
    {tipo::BotonTodosB, "picTodosB", "", 4440, 3120, 480, 480},
    {tipo::Etiqueta, "lblDecAExp", "", 240, 3720, 6000, 225, 157},
    {tipo::Etiqueta, "lblNumeroExp", "", 240, 3960, AnchoNumero, 225},
    {tipo::Etiqueta, "lblNombreExp", "", 2040, 3960, 4200, 225},
    {tipo::ListaVista, "lsvDeclarantesExp", "", 240, 4200, 6000, 2400},
    {tipo::BotonAceptar, "picAceptar", "", 2880, 6780, 1575, 285, 28},
    {tipo::BotonCancelar, "picCancelar", "", 4665, 6780, 1575, 285, 29},
};

// The move buttons and Aceptar: pictures of the main window's image list when available and not.
struct Boton {
  const char* nombre;
  int disponible;
  int noDisponible;
};
constexpr Boton UnoF{"UnoF", 29, 28}, TodosF{"TodosF", 23, 22}, UnoB{"UnoB", 31, 30}, TodosB{"TodosB", 20, 21},
    BotonAceptar{"Aceptar", 27, 25};

// A row can be current without being selected, as a row just moved is, so both conditions are
// tested.
bool seleccionado(const QTreeWidget* lista) { return lista->currentItem() && lista->currentItem()->isSelected(); }

// The lists' 6000 plus a margin of 240 on each side.
constexpr int Ancho = 6480;
constexpr int Alto = 7200;

}  // namespace

void frmZunoExpDeclarantes::Abrir() { (new frmZunoExpDeclarantes)->Mostrar(Ancho, Alto); }

frmZunoExpDeclarantes::frmZunoExpDeclarantes()
    : VentanaZuno(QStringLiteral("frmZunoExpDeclarantes"), diseno, QStringLiteral("frmZelExportar")) {
  const std::pair<const char*, void (frmZunoExpDeclarantes::*)()> acciones[] = {
      {"picUnoF", &frmZunoExpDeclarantes::MoverUnoF},     {"picTodosF", &frmZunoExpDeclarantes::MoverTodosF},
      {"picUnoB", &frmZunoExpDeclarantes::MoverUnoB},     {"picTodosB", &frmZunoExpDeclarantes::MoverTodosB},
      {"picAceptar", &frmZunoExpDeclarantes::Aceptar},   {"picCancelar", &frmZunoExpDeclarantes::Cancelar},
  };
  // Skipping the three letters of "pic" leaves the procedure name, so "picUnoF" is reported as
  // "UnoF".
  for (auto [boton, accion] : acciones)
    alPulsar(QString::fromLatin1(boton), boton + 3, [this, accion] { (this->*accion)(); });
  for (QTreeWidget* l : {lista(u"lsvDeclarantes"), lista(u"lsvDeclarantesExp")}) {
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->installEventFilter(this);
    // A declarant chosen by the keys counts as one clicked.
    connect(l, &QTreeWidget::itemClicked, this, [this, l] { Click(l); });
    connect(l, &QTreeWidget::currentItemChanged, this, [this, l] { Click(l); });
    // The first press of the double click has already made the row current and selected, which is
    // what the move functions look for.
    connect(l, &QTreeWidget::itemDoubleClicked, this, [this, l] {
      if (l->topLevelItemCount() == 0) return;
      if (l == lista(u"lsvDeclarantes")) {
        if (!l->currentItem()->text(0).isEmpty()) actuar("MoverUnoF", [this] { MoverUnoF(); });
      } else {
        actuar("MoverUnoB", [this] { MoverUnoB(); });
      }
    });
  }
  // The columns must exist before the rows are added, and the buttons come last because their
  // state is read from the filled lists.
  manejar("Form_Load", [this] {
    AnadirCaptions();
    InicializarLista();
    RellenarLista(lista(u"lsvDeclarantes"));
    PresentaBotones();
  });
}

QTreeWidget* frmZunoExpDeclarantes::lista(QStringView nombre) const { return f_.control<QTreeWidget>(nombre); }

void frmZunoExpDeclarantes::AnadirCaptions() {
  setWindowTitle(CadenaIdioma(15));
  f_.ponerTextos();
}

void frmZunoExpDeclarantes::InicializarLista() {
  TrasUbicacion(QStringLiteral("frmZelExpDeclarantes.InicializarLista"), [this] {
    for (QTreeWidget* l : {lista(u"lsvDeclarantes"), lista(u"lsvDeclarantesExp")}) {
      l->clear();
      l->setColumnCount(3);
      l->setHeaderLabels({QString(), CadenaIdioma(35), CadenaIdioma(36)});
      // The labels above each list serve as its headings, so the list's own header is hidden.
      l->header()->hide();
      l->setColumnHidden(0, true);
      l->setColumnWidth(1, Pixeles(AnchoNumero));
      l->setColumnWidth(2, Pixeles(AnchoNombre));
    }
    for (const char* etiqueta : {"lblNumero", "lblNumeroExp"})
      f_.control<QLabel>(QString::fromLatin1(etiqueta))->setText(u' ' + CadenaIdioma(59));
    for (const char* etiqueta : {"lblNombre", "lblNombreExp"})
      f_.control<QLabel>(QString::fromLatin1(etiqueta))->setText(CadenaIdioma(60));
  });
}

// Fills the given list with every declarant obtained, and empties the export list whichever list
// is given. A caller filling the export list must therefore clear the other one itself, or its
// rows would appear in both.
void frmZunoExpDeclarantes::RellenarLista(QTreeWidget* l) {
  TrasUbicacion(QStringLiteral("frmZelExpDeclarantes.RellenarLista"), [&] {
    l->clear();
    lista(u"lsvDeclarantesExp")->clear();
    l->setSortingEnabled(false);
    const Variant declarantes =
        ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclarante"))
            .llamar(QStringLiteral("ObtenerDeclarantes"));
    // With a null result both the given list and the export list stay empty, and PresentaBotones
    // then disables all the buttons.
    if (declarantes.isNull()) return;
    // The first index is the field (code, number, name) and the second the row; rows are read from
    // 1 up to and including the upper bound.
    const plataforma::VariantArray& filas = declarantes.array();
    for (int r = 1; r <= filas.ubound(2); ++r)
      new QTreeWidgetItem(l, {filas(0, r).toString(), TextoGuardado(filas(1, r)), TextoGuardado(filas(2, r))});
    if (l->currentItem()) l->currentItem()->setSelected(false);
  });
}

void frmZunoExpDeclarantes::PresentaBotones() {
  const auto habilitar = [this](const Boton& b, bool disponible) {
    const QString nombre = QString::fromLatin1(b.nombre);
    QWidget* etiqueta = nullptr;
    // Compares addresses, not contents, so the Boton constants must be passed by reference and not
    // copied.
    if (&b == &BotonAceptar) etiqueta = f_.control(u"lblAceptar");
    HabilitarBoton(f_.control(QStringLiteral("pic") + nombre), f_.control<QLabel>(QStringLiteral("img") + nombre),
                   ImagenMDI32(disponible ? b.disponible : b.noDisponible), etiqueta, disponible);
  };
  QTreeWidget* origen = lista(u"lsvDeclarantes");
  QTreeWidget* destino = lista(u"lsvDeclarantesExp");
  const bool hayOrigen = origen->topLevelItemCount() > 0;
  habilitar(UnoF, hayOrigen && seleccionado(origen));
  habilitar(TodosF, hayOrigen);
  const bool hayDestino = destino->topLevelItemCount() > 0;
  habilitar(UnoB, hayDestino && seleccionado(destino));
  habilitar(BotonAceptar, hayDestino);
  habilitar(TodosB, hayDestino);
}

void frmZunoExpDeclarantes::MoverUnoF() {
  EnBaseDatos enBase;
  QTreeWidget* origen = lista(u"lsvDeclarantes");
  QTreeWidget* destino = lista(u"lsvDeclarantesExp");
  destino->setSortingEnabled(false);
  if (seleccionado(origen)) {
    QTreeWidgetItem* fuente = origen->currentItem();
    auto* movido = new QTreeWidgetItem(destino, {fuente->text(0), fuente->text(1), fuente->text(2)});
    HacerActual(destino, movido);
    OrdenarLista(destino, 1, {}, nullptr);
    // Deselected so that the row just moved doesn't leave UnoB enabled.
    movido->setSelected(false);
    // Taken before the deletion, after which the same index means the following row. Moving index
    // 4 of five rows leaves four, and min(4, 3) picks the new last one; moving index 2 picks the
    // old index 3.
    const int posicion = origen->indexOfTopLevelItem(fuente);
    delete fuente;
    if (origen->topLevelItemCount() > 0) {
      HacerActual(origen, origen->topLevelItem(std::min(posicion, origen->topLevelItemCount() - 1)));
      origen->setFocus();
    }
    PresentaBotones();
  }
}

void frmZunoExpDeclarantes::MoverUnoB() {
  EnBaseDatos enBase;
  QTreeWidget* origen = lista(u"lsvDeclarantesExp");
  QTreeWidget* destino = lista(u"lsvDeclarantes");
  if (seleccionado(origen)) {
    QTreeWidgetItem* fuente = origen->currentItem();
    destino->setSortingEnabled(false);
    auto* movido = new QTreeWidgetItem(destino, {fuente->text(0), fuente->text(1), fuente->text(2)});
    HacerActual(destino, movido);
    OrdenarLista(destino, 1, {}, nullptr);
    movido->setSelected(false);
    // Deleting the current row makes the list choose another and signal it, and Click would then
    // enable UnoB. With the signals held and no current row, PresentaBotones disables it until a
    // row is chosen again.
    const QSignalBlocker sinSenales(origen);
    delete fuente;
    origen->setCurrentItem(nullptr);
    PresentaBotones();
    QApplication::processEvents();
  }
}

void frmZunoExpDeclarantes::MoverTodosF() {
  EnBaseDatos enBase;
  // RellenarLista clears only the export list here, so the source is emptied separately.
  lista(u"lsvDeclarantes")->clear();
  RellenarLista(lista(u"lsvDeclarantesExp"));
  OrdenarLista(lista(u"lsvDeclarantesExp"), 1, {}, nullptr);
  PresentaBotones();
}

void frmZunoExpDeclarantes::MoverTodosB() {
  EnBaseDatos enBase;
  RellenarLista(lista(u"lsvDeclarantes"));
  OrdenarLista(lista(u"lsvDeclarantes"), 1, {}, nullptr);
  PresentaBotones();
}

// Runs on both a click and a change of current row, because clicking a row that is current but
// deselected changes no current row.
void frmZunoExpDeclarantes::Click(QTreeWidget* l) {
  if (l->topLevelItemCount() == 0 || !l->currentItem() || l->currentItem()->text(0).isEmpty()) return;
  const Boton& b = l == lista(u"lsvDeclarantes") ? UnoF : UnoB;
  const QString nombre = QString::fromLatin1(b.nombre);
  HabilitarBoton(f_.control(QStringLiteral("pic") + nombre), f_.control<QLabel>(QStringLiteral("img") + nombre), ImagenMDI32(b.disponible),
                 nullptr, true);
}

void frmZunoExpDeclarantes::Aceptar() {
  EnBaseDatos enBase;
  QTreeWidget* destino = lista(u"lsvDeclarantesExp");
  // Three chosen rows give bounds 0 to 2. Aceptar is disabled while the list is empty, which would
  // give an upper bound of -1.
  plataforma::VariantArray codigos(0, destino->topLevelItemCount() - 1);
  for (int i = 0; i < destino->topLevelItemCount(); ++i)
    if (const QString codigo = destino->topLevelItem(i)->text(0); !codigo.isEmpty())
      codigos(i) = Variant(codigo).toLong();
  // Stored before the window is unloaded, since the codes come from its list and the next window
  // is opened afterwards.
  gExportaciones().vBufferDtes = codigos;
  Relevo relevo;
  Descargar();
  QApplication::processEvents();
  frmZunoFicheroAExportar::Abrir();
}

void frmZunoExpDeclarantes::Cancelar() {
  EnBaseDatos enBase;
  Descargar();
}

// Every activation selects the first declarant of the first list.
void frmZunoExpDeclarantes::Form_Activate() {
  QApplication::processEvents();
  QTreeWidget* origen = lista(u"lsvDeclarantes");
  if (origen->topLevelItemCount() > 0) HacerActual(origen, origen->topLevelItem(0));
  // Called directly because a first row that was already current signals no change.
  Click(origen);
}

// Enter in a list moves its selected declarant.
bool frmZunoExpDeclarantes::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      // Any watched object other than the first list is taken for the export list, so a filter on
      // a further control needs its own branch.
      if (objeto == lista(u"lsvDeclarantes")) actuar("MoverUnoF", [this] { MoverUnoF(); });
      else actuar("MoverUnoB", [this] { MoverUnoB(); });
      // The key is consumed even when no row is selected and nothing moves.
      return true;
    }
  }
  return VentanaZuno::eventFilter(objeto, e);
}
