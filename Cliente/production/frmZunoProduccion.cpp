/*
 * Shows one return at a time: a fixed header filled from the typology's record and the declarant,
 * and below it a page built to fit that record. Abrir is the way in; it fills the header, puts in
 * page 0 and shows the window. From then on the page drives the window through its signals, which
 * save, cancel or ask for another page. The window remembers the typology and looks the record up
 * again in each method that needs it. The page is also published through gGeneral(), so every
 * change of page has to update both pointers.
 */
#include "production/frmZunoProduccion.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <algorithm>
#include <map>

#include "declarants/cZunoDeclarante.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "production/ColumnasPagina.h"
#include "servicios/Cadenas.h"
#include "servicios/cZunoGeneral.h"
#include "ventanas/Cabecera.h"
#include "ventanas/Dato.h"
#include "ventanas/Ventanas.h"
#include "ventanas/Paleta.h"

namespace {

// The header over the page, and the frame that holds the page.
const Control diseno[] = {
    {tipo::Forma, "Shape3", "", 45, 0, 11610, 675},
    {tipo::Imagen, "ImgCabecera", "", 255, 60, 390, 585},
    {tipo::Etiqueta, "lblNIF", "", 735, 120, 1005, 195, 59},
    {tipo::Etiqueta, "lblDNI", "", 1815, 120, 3255, 195},
    {tipo::Etiqueta, "lblDeclarante", "", 735, 435, 1185, 195, 60},
    {tipo::Etiqueta, "lblDec", "", 1815, 435, 3150, 240},
    {tipo::Forma, "Line1", "", 5085, 150, 15, 450},
    {tipo::Imagen, "Image1", "", 5115, 135, 390, 435},
    {tipo::Etiqueta, "lblEstablecimiento", "", 5565, 15, 1410, 195, 243},
    {tipo::Etiqueta, "lblEstablecimientoDato", "", 7035, 15, 3735, 180},
    {tipo::Etiqueta, "lblDomicilio", "", 5565, 225, 855, 195, 9},
    {tipo::Etiqueta, "lblDomicilioDato", "", 6510, 225, 4770, 180},
    {tipo::Etiqueta, "lblEjercicio", "", 5565, 450, 855, 195, 37},
    {tipo::Etiqueta, "lblEjer", "", 6510, 450, 555, 180},
    {tipo::Etiqueta, "lblPeriodo", "", 7065, 450, 840, 195, 38},
    {tipo::Etiqueta, "lblPer", "", 7965, 450, 1425, 210},
    {tipo::Etiqueta, "lblTitCAE", "", 9180, 450, 570, 195, "CAE:"},
    {tipo::Etiqueta, "lblCAE", "", 9750, 450, 1860, 210},
    {tipo::Forma, "shpMarcoFrame", "", 45, 660, 11385, 6690},
    {tipo::Contenedor, "fraContenedor", "", 60, 675, 11565, 6645},
};

constexpr int Ancho = 11760, Alto = 7500;

// The window caption of the typologies 8 to 14: strings 270 to 276.
constexpr int TituloPrimero = 270;
// The first typology is also the one whose header shows the establishment.
constexpr Long PrimeraTipologia = 8, UltimaTipologia = 14;

// The captions of the header's data in blue.
const char16_t* const titulos[] = {u"lblNIF", u"lblDeclarante", u"lblEstablecimiento", u"lblDomicilio", u"lblEjercicio",
                                   u"lblPeriodo", u"lblTitCAE"};

const QColor Gris(paleta::GrisCerrado), Azul(paleta::Azul);

}  // namespace

frmZunoProduccion::frmZunoProduccion() : VentanaZuno(QStringLiteral("frmZunoProduccion"), diseno) {
  Rellenar(f_.control(u"Shape3"), Gris);
  Rellenar(f_.control(u"shpMarcoFrame"), Gris);
  Rellenar(f_.control(u"Line1"), Azul);
  PonerImagenesCabecera(this);
  for (const char16_t* titulo : titulos) {
    auto* etiqueta = f_.control<QLabel>(QStringView(titulo));
    QPalette p = etiqueta->palette();
    p.setColor(QPalette::WindowText, Azul);
    etiqueta->setPalette(p);
  }
  // Hidden until DatosCabecera finds a record of typology 8; with no record the pair stays hidden.
  f_.control(u"lblEstablecimiento")->hide();
  f_.control(u"lblEstablecimientoDato")->hide();
}

// The guarded pointer gives null when no page is left, and deleting null does nothing.
frmZunoProduccion::~frmZunoProduccion() { delete pagina_.data(); }

frmZunoProduccion* frmZunoProduccion::Abrir(Long tipologia) {
  frmZunoProduccion* v = abierta<frmZunoProduccion>();
  // With a window already open the argument is ignored: that window keeps the typology and page it
  // has.
  if (v) {
    v->raise();
    return v;
  }
  v = new frmZunoProduccion;
  // Set before anything else, because Modificado and Form_Unload find the record through it.
  v->tipologia_ = tipologia;
  v->DatosCabecera(tipologia);
  v->InsertarControl(tipologia, 0);
  v->AnadirCaptions();
  v->Mostrar(Ancho, Alto);
  if (QMdiSubWindow* marco = v->marco()) marco->showMaximized();
  return v;
}

void frmZunoProduccion::DatosCabecera(Long tipologia) {
  // Without a record these fields and the window caption stay as they are; the declarant's data
  // below are filled all the same.
  if (const cZunoProduccion* r = RegistroProduccionDe(tipologia)) {
    const bool conEstablecimiento = tipologia == PrimeraTipologia;
    f_.control(u"lblEstablecimiento")->setVisible(conEstablecimiento);
    f_.control(u"lblEstablecimientoDato")->setVisible(conEstablecimiento);
    if (conEstablecimiento) PonerDato(f_.control<QLabel>(u"lblEstablecimientoDato"), r->NESTAB());
    PonerDato(f_.control<QLabel>(u"lblDomicilioDato"), r->DIRESTAB());
    PonerDato(f_.control<QLabel>(u"lblEjer"), QString::number(r->Ejercicio()));
    PonerDato(f_.control<QLabel>(u"lblPer"), r->Periodo());
    PonerDato(f_.control<QLabel>(u"lblCAE"), r->CAE());
    // The range check keeps the string id between 270 and 276: typology 10 gives 270 + (10 - 8) =
    // 272.
    if (tipologia >= PrimeraTipologia && tipologia <= UltimaTipologia)
      setWindowTitle(CadenaIdioma(TituloPrimero + int(tipologia - PrimeraTipologia)));
  }
  const cZunoDeclarante& d = gDeclarante();
  PonerDato(f_.control<QLabel>(u"lblDNI"), d.leer("NIF").toString());
  PonerNombreDeclarante(f_.control<QLabel>(u"lblDec"), d.leer("Nombre").toString());
}

// The captions of the data carry no colon.
void frmZunoProduccion::AnadirCaptions() { f_.ponerTextos(); }

void frmZunoProduccion::InsertarControl(Long tipologia, int pagina) {
  // Cleared before the old page goes, so the shared pointer does not stay on a page about to be
  // destroyed, even when the method returns early with no new one.
  gGeneral().setCtlZunoProduccion(nullptr);
  // The page that asks for the change goes once its handler has returned.
  if (pagina_) {
    pagina_->hide();
    // The old page exists until the event loop deletes it; without its name it cannot be mistaken
    // for the new "ctrdatos".
    pagina_->setObjectName(QString());
    pagina_->deleteLater();
    // The guarded pointer would clear itself only on the actual deletion; until then
    // PresentarDatos would still reach the outgoing page.
    pagina_ = nullptr;
  }
  cZunoProduccion* registro = RegistroProduccionDe(tipologia);
  const DisenoPagina* diseno = registro ? PaginaDe(tipologia, pagina, registro->Ejercicio()) : nullptr;
  if (!diseno) return;
  QWidget* marco = f_.control(u"fraContenedor");
  // Hidden while the page is built and the sizes change, and shown again once both fit.
  marco->hide();
  pagina_ = new PaginaProduccion(*diseno, *this, *registro);
  connect(pagina_, &PaginaProduccion::guardar, this, &frmZunoProduccion::GuardarDatos);
  connect(pagina_, &PaginaProduccion::cancelar, this, &frmZunoProduccion::Cancelar);
  // This signal comes back into this very method while the emitting page is still running, hence
  // deleteLater above and not a plain delete.
  connect(pagina_, &PaginaProduccion::paginaPedida, this, &frmZunoProduccion::InsertarControl);
  pagina_->setObjectName(QStringLiteral("ctrdatos"));
  gGeneral().setCtlZunoProduccion(pagina_);
  pagina_->move(0, Pixeles(10));
  // The page starts 10 down, so the frame needs those 10 on top of the page's height or it would
  // cut off the page's bottom.
  marco->resize(marco->width(), pagina_->height() + Pixeles(10));
  QWidget* borde = f_.control(u"shpMarcoFrame");
  // The border starts 15 left of and above the frame in the design, so 40 more in each direction
  // leaves 25 showing at the right and bottom.
  borde->resize(marco->width() + Pixeles(40), marco->height() + Pixeles(40));
  pagina_->show();
  marco->show();
  f_.encajar();
  // The page that comes in takes the keys, shown from the window's top.
  AlPrincipio(this);
  if (QWidget* primero = PrimerControl(pagina_)) primero->setFocus(Qt::OtherFocusReason);
}

void frmZunoProduccion::PresentarDatos() {
  if (pagina_) pagina_->PresentarDatos();
}

bool frmZunoProduccion::Modificado() const {
  const cZunoProduccion* r = RegistroProduccionDe(tipologia_);
  return r && r->Modificado();
}

void frmZunoProduccion::GuardarDatos(Long tipologia) {
  // A return that is neither modified nor in mode 2 skips validation and writing, and the window
  // just closes.
  if (cZunoProduccion* r = RegistroProduccionDe(tipologia); r && (r->Modificado() || r->Modo() == 2)) {
    // A failed validation leaves the window open with the data as typed.
    if (!r->ValidarDatos()) return;
    // Lives to the end of this block, so it spans the write and is gone before the window unloads.
    EnBaseDatos enBase;
    r->GuardarDeclaracion();
  }
  Descargar();
}

void frmZunoProduccion::Cancelar(Long) { VentanaZuno::Cancelar(); }

void frmZunoProduccion::Form_Unload() {
  // The record does not belong to the window, so a flag left set after abandoned changes would
  // still be there when the return is next looked up.
  if (cZunoProduccion* r = RegistroProduccionDe(tipologia_)) r->setModificado(false);
  frmZunoListaDeclaraciones::Volver();
}
