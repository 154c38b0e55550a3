#include "declarants/frmZunoDeclarante.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>
#include <utility>

#include "binding/CamposEnlazados.h"
#include "binding/ComprobarCambios.h"
#include "declarants/cZunoDeclarante.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "servicios/Filtros.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Errores.h"
#include "ventanas/Listas.h"
#include "ventanas/Puntero.h"
#include "ventanas/Selector.h"
#include "ventanas/Ventanas.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

constexpr int Ancho = 8900, Alto = 5800;
constexpr int ImagenNormal = 4;  // a picker button's picture
const QColor AmarilloClaro(0xFF, 0xFF, 0xC0);  // &HC0FFFF

const Control diseno[] = {
    {tipo::Etiqueta, "lblDatosDte", "", 240, 120, 4000, 285, 74},
    {tipo::Etiqueta, "lblNIF", "", 240, 615, 900, 225},
    {tipo::CajaTexto, "txtNIF", "NIF", 1200, 585, 1500, 285},
    {tipo::Etiqueta, "lblNombre", "", 2900, 615, 900, 225},
    {tipo::CajaTexto, "txtNombre", "Nombre", 3800, 585, 4800, 285},
    {tipo::Etiqueta, "lblSiglas", "", 240, 1020, 800, 225, 61},
    {tipo::CajaTexto, "txtSiglas", "Siglas", 240, 1260, 500, 285},
    {tipo::BotonLista, "picSiglas", "", 760, 1260, 285, 285},
    {tipo::CajaTexto, "txtNomVia", "", 1080, 1260, 1800, 285},
    {tipo::Etiqueta, "lblViaPub", "", 3000, 1020, 3000, 225, 62},
    {tipo::CajaTexto, "txtViaPub", "Domicilio", 3000, 1260, 3600, 285},
    {tipo::Etiqueta, "lblNumero", "", 6720, 1020, 800, 225, 63},
    {tipo::CajaTexto, "txtNumero", "Numero", 6720, 1260, 800, 285},
    {tipo::Etiqueta, "lblLetra", "", 240, 1680, 700, 225, "Letra"},
    {tipo::CajaTexto, "txtLetra", "LETRA", 240, 1920, 700, 285},
    {tipo::Etiqueta, "lblEscalera", "", 1080, 1680, 600, 225, 65},
    {tipo::CajaTexto, "txtEscalera", "Escal", 1080, 1920, 500, 285},
    {tipo::Etiqueta, "lblPiso", "", 1800, 1680, 600, 225, 66},
    {tipo::CajaTexto, "txtPiso", "Piso", 1800, 1920, 500, 285},
    {tipo::Etiqueta, "lblMano", "", 2520, 1680, 600, 225, 67},
    {tipo::CajaTexto, "txtMano", "Mano", 2520, 1920, 600, 285},
    {tipo::Etiqueta, "lblProvin", "", 240, 2340, 900, 225, 69},
    {tipo::CajaTexto, "txtProvin", "Provin", 240, 2580, 500, 285},
    {tipo::BotonLista, "picProvin", "", 760, 2580, 285, 285},
    {tipo::Etiqueta, "lblNombreProvincia", "", 1080, 2340, 2600, 225, 70},
    {tipo::CajaTexto, "txtNombreProv", "", 1080, 2580, 2600, 285},
    {tipo::Etiqueta, "lblCPost", "", 3840, 2340, 1400, 225, 68},
    {tipo::CajaTexto, "txtCPost", "CPost", 3840, 2580, 900, 285},
    {tipo::Etiqueta, "lblMuni", "", 240, 3000, 900, 225, 71},
    {tipo::CajaTexto, "txtMuni", "CODMUN", 240, 3240, 500, 285},
    {tipo::BotonLista, "picMuni", "", 760, 3240, 285, 285},
    {tipo::Etiqueta, "lblMunici", "", 1080, 3000, 3500, 225, 72},
    {tipo::CajaTexto, "txtNombreMunicipio", "Munici", 1080, 3240, 3600, 285},
    {tipo::Etiqueta, "lblTelNum", "", 240, 3660, 1200, 225, 73},
    {tipo::CajaTexto, "txtTelPre", "TELPRE", 240, 3900, 600, 285},
    {tipo::CajaTexto, "txtTelNum", "TELNUM", 900, 3900, 1300, 285},
    {tipo::BotonAceptar, "picAceptar", "", 5040, 4560, 1575, 285, 28},
    {tipo::BotonCancelar, "picCancelar", "", 6840, 4560, 1575, 285, 29},
    {tipo::Selector, "lsvSiglas", "", 760, 1545, 2600, 1500},
    {tipo::Selector, "lsvProvin", "", 760, 2865, 2600, 1500},
    {tipo::Selector, "lsvMunicipios", "", 760, 3525, 3600, 1500},
};

// The text boxes: maximum length (0 none) and key filter.
struct Caja {
  const char* nombre;
  int longitud;
  Filtro filtro;
};
constexpr Caja cajas[] = {
    {"txtNIF", 9, Filtro::Aceptable},      {"txtNombre", 40, Filtro::Aceptable},
    {"txtSiglas", 2, Filtro::Aceptable},   {"txtNomVia", 0, Filtro::Aceptable},
    {"txtViaPub", 20, Filtro::Aceptable},  {"txtNumero", 5, Filtro::Naturales},
    {"txtLetra", 5, Filtro::Aceptable},    {"txtEscalera", 2, Filtro::Aceptable},
    {"txtPiso", 2, Filtro::Aceptable},     {"txtMano", 3, Filtro::Aceptable},
    {"txtProvin", 2, Filtro::Naturales},   {"txtNombreProv", 16, Filtro::Aceptable},
    {"txtCPost", 5, Filtro::Naturales},    {"txtMuni", 2, Filtro::Naturales},
    {"txtNombreMunicipio", 25, Filtro::Aceptable}, {"txtTelPre", 3, Filtro::Naturales},
    {"txtTelNum", 7, Filtro::Naturales},
};

// Each pick list: its code box, its button, the name box it fills, the box
// the focus goes to after a pick (on Enter for street types: the street
// name), the record's code it is compared with (numeric codes: keys "c" +
// code, shown as "00") and what the record takes of a code typed that the
// list holds.
}  // namespace

struct frmZunoDeclarante::Picker {
  const char* lista;
  const char* codigo;
  const char* boton;
  const char* nombre;
  const char* siguiente;
  const char* siguienteEnter;
  plataforma::Variant (*registrado)();
  bool numerico;
  void (*tecleado)(const QString& codigo, const QString& nombre);
  const char* clic;  // the handlers: a click in the list, a key in it, leaving the code box
  const char* teclas;
  const char* salida;
};
namespace {

using Picker = frmZunoDeclarante::Picker;

constexpr Picker pickers[] = {
    {"lsvSiglas", "txtSiglas", "picSiglas", "txtNomVia", "txtNumero", "txtViaPub",
     [] { return gDeclarante().leer("Siglas"); }, false,
     [](const QString& codigo, const QString&) { gDeclarante().escribir("Siglas", codigo); }, "lsvSiglas_Click",
     "lsvSiglas_KeyPress", "txtSiglas_LostFocus"},
    {"lsvProvin", "txtProvin", "picProvin", "txtNombreProv", "txtCPost", "txtCPost",
     [] { return gDeclarante().leer("Provin"); }, true,
     [](const QString& codigo, const QString&) { gDeclarante().escribir("Provin", codigo); }, "lsvProvin_Click",
     "lsvProvin_KeyPress", "txtProvin_LostFocus"},
    {"lsvMunicipios", "txtMuni", "picMuni", "txtNombreMunicipio", "txtTelPre", "txtTelPre",
     [] { return gDeclarante().leer("CMuni"); }, true,
     [](const QString&, const QString& nombre) { gDeclarante().escribir("Munici", nombre); }, "lsvMunicipios_Click",
     "lsvMunicipios_KeyPress", "txtMuni_LostFocus"},
};

// The picker whose code box is `control`; nullptr for none.
const Picker* pickerDe(const QObject* control) {
  for (const Picker& p : pickers)
    if (control->objectName() == QLatin1String(p.codigo)) return &p;
  return nullptr;
}

QString nombreDe(const char* s) { return QString::fromLatin1(s); }


void ponerFondo(QWidget* control, QColor color) {
  QPalette paleta = control->palette();
  paleta.setColor(QPalette::Base, color);
  control->setPalette(paleta);
}

}  // namespace

frmZunoDeclarante* frmZunoDeclarante::abierta() { return VentanaZuno::abierta<frmZunoDeclarante>(); }

frmZunoDeclarante* frmZunoDeclarante::Abrir() { return AbrirUnica<frmZunoDeclarante>(Ancho, Alto); }

frmZunoDeclarante::frmZunoDeclarante() : VentanaZuno(QStringLiteral("frmZunoDeclarante"), diseno) {
  for (const Caja& c : cajas) {
    auto* caja = f_.control<QLineEdit>(nombreDe(c.nombre));
    if (c.longitud) caja->setMaxLength(c.longitud);
    FiltrarTeclas(caja, c.filtro);
  }
  for (const char* nombre : {"txtNomVia", "txtNombreProv"}) {
    QWidget* caja = f_.control(nombreDe(nombre));
    caja->setEnabled(false);
    ponerFondo(caja, AmarilloClaro);
  }
  for (const Picker& p : pickers) {
    Selector* l = lista(p);
    l->ponerColumnaUnica();
    connect(l, &Selector::elegida, this, [this, &p](const QString& clave, Selector::Gesto gesto) {
      const bool conEnter = gesto != Selector::Gesto::Clic;
      manejar(conEnter ? p.teclas : p.clic, [&] { Tomar(p, clave, conEnter); });
    });
    alPulsar(nombreDe(p.boton), "pic_Click", [this, &p] { MostrarPicker(p); });
  }
  alPulsarPendiente(u"picAceptar", "Aceptar", [this] { Aceptar(); });
  alPulsarPendiente(u"picCancelar", "Cancelar", [this] { CancelarConPregunta(); });
  for (QWidget* control : f_.controles()) control->installEventFilter(this);
  manejar("Form_Load", [this] { Form_Load(); });
}

void frmZunoDeclarante::Form_Load() {
  InicializarListas(lista(pickers[0]), lista(pickers[1]), lista(pickers[2]));
  AnadirCaptions();
  PresentarDatos();
  PresentaBotones();
  HabilitarMunicipio();
}

void frmZunoDeclarante::AnadirCaptions() {
  TrasUbicacion(QStringLiteral("frmZelDeclarante.AnadirCaptions"), [&] {
    f_.ponerTextos();
    setWindowTitle(CadenaIdioma(74));
    f_.control<QLabel>(u"lblNIF")->setText(CadenaIdioma(59) + u':');
    f_.control<QLabel>(u"lblNombre")->setText(CadenaIdioma(60) + u':');
  });
}

void frmZunoDeclarante::PresentarDatos() {
  TrasUbicacion(QStringLiteral("frmZunoDeclarante.PresentarDatos"), [&] {
    const cZunoDeclarante& d = gDeclarante();
    PresentarCampos(d.valores(), f_.controles());
    auto caja = [&](QStringView nombre) { return f_.control<QLineEdit>(nombre); };
    if (!caja(u"txtProvin")->text().isEmpty())
      caja(u"txtNombreProv")->setText(ObtenerNombreProvincia(d.leer("Provin").toInteger()));
    caja(u"txtNombreMunicipio")
        ->setText(caja(u"txtMuni")->text().isEmpty() ? d.leer("Munici").toString()
                                                      : ObtenerNombreMunicipio(d.leer("CMuni").toInteger()));
    if (!caja(u"txtSiglas")->text().isEmpty())
      caja(u"txtNomVia")->setText(ObtenerNombreCalle(d.leer("Siglas").toString()));
  });
}

void frmZunoDeclarante::PresentaBotones() {
  for (const Picker& p : pickers) f_.control<CajaImagen>(nombreDe(p.boton))->ponerImagen(ImagenMDI32(ImagenNormal));
}

void frmZunoDeclarante::Cambios() { ComprobarCambios(0, this, f_.controles()); }

void frmZunoDeclarante::HabilitarMunicipio() {
  if (!::HabilitarMunicipio(this)) gDeclarante().escribir("CMuni", Integer(0));
}

Selector* frmZunoDeclarante::lista(const Picker& p) const { return f_.control<Selector>(nombreDe(p.lista)); }

// The list opens at its button on the entry of the code box's code, else on its first.
void frmZunoDeclarante::MostrarPicker(const Picker& p) {
  auto* codigo = f_.control<QLineEdit>(nombreDe(p.codigo));
  Selector* l = lista(p);
  // Closed by a key, the list gives the focus back to the code box.
  l->abrirEn(f_.control(nombreDe(p.boton))->mapTo(l->parentWidget(), QPoint(0, 0)), codigo, codigo->objectName(),
             p.numerico ? ClaveDeCodigo(codigo->text()) : codigo->text());
}

// Takes a pick list's entry into the code and name boxes.
void frmZunoDeclarante::Tomar(const Picker& p, const QString& clave, bool conEnter) {
  const Variant registrado = p.registrado();
  const QString codigo = p.numerico ? Formato(Variant(clave.mid(1)), QStringLiteral("00")) : clave;
  const QString actual = p.numerico ? Formato(registrado, QStringLiteral("00")) : registrado.toString();
  if (codigo != actual) {
    f_.control<QLineEdit>(nombreDe(p.codigo))->setText(codigo);
    f_.control<QLineEdit>(nombreDe(p.nombre))->setText(lista(p)->celda(clave, 0).toUpper());
    if (&p == &pickers[1]) HabilitarMunicipio();
    Cambios();
  }
  f_.control(nombreDe(conEnter ? p.siguienteEnter : p.siguiente))->setFocus();
}

// A code typed into its box: the name of the entry with that code, taken by
// the record at once; with no such entry the pick list opens.
void frmZunoDeclarante::ComprobarCodigo(const Picker& p, QLineEdit* caja) {
  const QString nombre = lista(p)->celda(p.numerico ? ClaveDeCodigo(caja->text()) : caja->text(), 0).toUpper();
  f_.control<QLineEdit>(nombreDe(p.nombre))->setText(nombre);
  if (!nombre.isEmpty()) {
    p.tecleado(caja->text(), nombre);
    return;
  }
  if (p.numerico && caja->text() == u"00") caja->clear();
  MostrarPicker(p);
}

void frmZunoDeclarante::AlEntrar(QWidget* control) {
  if (qobject_cast<QLineEdit*>(control)) SeleccionarTexto(control);
}

// Leaving a code box looks its code up, unless Cancelar is acting, or the
// focus goes to Cancelar pressed with the mouse: then the look-up waits for
// the release, which may cancel.
void frmZunoDeclarante::AlSalir(QWidget* control, Qt::FocusReason razon) {
  if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) return;
  const Picker* p = pickerDe(control);
  if (!p) return;
  if (CancelarPulsado || (razon == Qt::MouseFocusReason && QApplication::focusWidget() == f_.control(u"picCancelar")))
    sinComprobar_ = p;
  else
    manejar(p->salida, [&] { ComprobarCodigo(*p, static_cast<QLineEdit*>(control)); });
}

// The look-up of the code box left for Cancelar, when it is still waiting.
void frmZunoDeclarante::ComprobarPendiente() {
  if (const Picker* p = std::exchange(sinComprobar_, nullptr))
    manejar(p->salida, [&] { ComprobarCodigo(*p, f_.control<QLineEdit>(nombreDe(p->codigo))); });
}

// A Cancel declined keeps the window: the code box left for it looks its code
// up now. While Cancel acts, the code boxes look nothing up.
void frmZunoDeclarante::CancelarConPregunta() {
  CancelarPulsado = true;
  const auto respondido = qScopeGuard([this] {
    CancelarPulsado = false;
    sinComprobar_ = nullptr;
  });
  Cancelar();
  ComprobarPendiente();  // none once the window unloads
}

bool frmZunoDeclarante::eventFilter(QObject* objeto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::KeyRelease:
      if (isVisible()) manejar("Form_KeyUp", [this] { Cambios(); });  // not the key that closed the window
      break;
    case QEvent::FocusIn:
      AlEntrar(static_cast<QWidget*>(objeto));
      break;
    case QEvent::FocusOut:
      AlSalir(static_cast<QWidget*>(objeto), static_cast<QFocusEvent*>(evento)->reason());
      break;
    case QEvent::MouseButtonRelease:
      // Released off Cancelar, the press cancels nothing.
      if (objeto == f_.control(u"picCancelar")) {
        auto* cancelar = static_cast<QWidget*>(objeto);
        if (!cancelar->rect().contains(cancelar->mapFromGlobal(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint())))
          ComprobarPendiente();
      }
      break;
    default:
      break;
  }
  return VentanaZuno::eventFilter(objeto, evento);
}

void frmZunoDeclarante::Aceptar() {
  EnBaseDatos enBase;
  cZunoDeclarante& d = gDeclarante();
  if (d.Modificado()) {
    if (!d.ValidarDatos()) return;
    d.escribir("CSDE", d.GuardarDeclarante());
  }
  if (QMainWindow* principal = ventanaPrincipal()) principal->raise();
  QApplication::processEvents();
  Descargar();
}

bool frmZunoDeclarante::Modificado() const { return gDeclarante().Modificado(); }

// Dropped changes: the declarant as stored, or an empty new one.
void frmZunoDeclarante::Descartar() {
  cZunoDeclarante& d = gDeclarante();
  if (d.Procedencia() == 3) {
    d.CargarDeclarante(d.leer("CSDE").toLong());
  } else {
    d.setModo(2);
    d.InicializaDatos();
  }
}

void frmZunoDeclarante::Form_Unload() {
  CancelarPulsado = false;
  sinComprobar_ = nullptr;
  cZunoDeclarante& d = gDeclarante();
  d.setModificado(false);
  if (d.Procedencia() == 3) frmZunoListaDeclaraciones::Abrir();
}
