#include "selfassessment/VentanaAutoliquidacion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "binding/ComprobarCambios.h"
#include "cajanum/CajaNum.h"
#include "declarants/NuevaDeclaracion.h"
#include "declarants/cZunoDeclarante.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "servicios/Filtros.h"
#include "variant/VariantArray.h"
#include "ventanas/Cabecera.h"
#include "ventanas/Dato.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Selector.h"
#include "ventanas/Ventanas.h"
#include "ventanas/Paleta.h"

using cajanum::CajaNum;

namespace {

bool esNumerica(const QWidget* w) { return w->objectName().left(3).toUpper() == u"CNU"; }

// A digit key that marks a base, whatever the shift state: 1 to 9, and 0 when the design counts it.
bool esDigito(const QKeyEvent& tecla, bool conCero) {
  const std::optional<int> digito = DigitoDeTecla(tecla);
  return digito && (*digito != 0 || conCero);
}

// The message of a typed quota too far from the computed one, always in Spanish.
constexpr int IdMensajeMargen = 450;

// A cell narrower than its text shows it whole as its tooltip: decided
// again whenever its text or its width changes (a window that closes up).
// A button standing over the cell's right end keeps the text clear of it.
class AyudaSiCortada : public QObject {
 public:
  AyudaSiCortada(QLineEdit* caja, const QWidget* boton) : QObject(caja), caja_(caja), boton_(boton) {
    caja->installEventFilter(this);
    connect(caja, &QLineEdit::textChanged, this, [this] { decidir(); });
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) decidir();
    return false;
  }

 private:
  void decidir() {
    const QRect caja = caja_->geometry(), boton = boton_->geometry();
    const bool encima = boton_->parentWidget() == caja_->parentWidget() && boton.left() > caja.left() &&
                        boton.left() <= caja.right() && boton.intersects(caja);
    QMargins margenes = caja_->textMargins();
    margenes.setRight(encima ? caja.right() - boton.left() + 1 : 0);
    if (margenes != caja_->textMargins()) caja_->setTextMargins(margenes);
    caja_->setToolTip(TextoCortado(caja_) ? caja_->text() : QString());
  }

  QLineEdit* caja_;
  const QWidget* boton_;
};

QString tag(const QObject* control) { return control->property("Tag").toString(); }

// The back colour of an open line (white) and of a closed one (light grey).
const QColor Abierta(paleta::Blanco), Cerrada(paleta::GrisCerrado);

void ponerFondo(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(grupo, QPalette::Base, color);
    p.setColor(grupo, QPalette::Window, color);
  }
  w->setPalette(p);
  if (qobject_cast<QLabel*>(w)) w->setAutoFillBackground(true);
}

// The CAE's place of the electricity establishments ("LE" from its 6th character).
bool esCIE(const QString& cae) { return cae.mid(5, 2) == u"LE"; }
// An enabled box is white and a tab stop; a disabled one is grey.
void habilitar(QWidget* caja, bool si) {
  caja->setEnabled(si);
  ponerFondo(caja, si ? Abierta : Cerrada);
}

// Whether a quota typed over gives way to the computed one, by the rule.
bool daPasoACalculada(CuotaTecleada regla, double tecleada) {
  return tecleada > 0 || (regla == CuotaTecleada::SoloCero && tecleada < 0);
}

bool contiene(std::span<const char* const> nombres, const char* nombre) {
  return std::any_of(nombres.begin(), nombres.end(), [&](const char* n) { return std::string_view(n) == nombre; });
}

// The pick list's columns: the code and its description.
const Selector::Columna columnasEpigrafes[] = {{{}, 500}, {TituloDescripcion, 5000}};

}  // namespace

VentanaAutoliquidacion* VentanaAutoliquidacion::Abrir(const DisenoAutoliquidacion& diseno) {
  for (VentanaZuno* w : VentanaZuno::existentes())
    if (auto* v = qobject_cast<VentanaAutoliquidacion*>(w);
        v && v->isVisible() && v->objectName() == QLatin1String(diseno.nombre)) {
      v->raise();
      return v;
    }
  auto* v = diseno.crear ? diseno.crear(diseno) : new VentanaAutoliquidacion(diseno);
  // Loaded once built whole, so that the model's own window takes part.
  v->manejar("Form_Load", [v] { v->Form_Load(); });
  v->Mostrar(diseno.ancho, diseno.alto);
  return v;
}

VentanaAutoliquidacion::VentanaAutoliquidacion(const DisenoAutoliquidacion& diseno)
    : VentanaZuno(QString::fromLatin1(diseno.nombre), diseno.diseno), diseno_(diseno), registro_(diseno.registro()) {
  for (const com::Campo& c : registro_.datos().campos())
    for (QWidget* w : f_.controles())
      if (c.tag && tag(w).compare(QLatin1String(c.tag), Qt::CaseInsensitive) == 0) {
        controlesDeCampo_.emplace(c.nombre, w);
        break;
      }
  for (QWidget* w : f_.controles())
    if (auto* caja = qobject_cast<CajaNum*>(w); caja && !caja->isReadOnly()) Conectar(caja);
  for (const CeldaCodigo& celda : diseno.celdas) ConectarCelda(celda);
  if (findChild<Selector*>(QStringLiteral("lsvEpigrafes"))) ConectarLista();
  // Lines that follow their boxes open as designed.
  if (diseno.condicionadas && diseno.condicionadas->alSalir) HabilitarLineas(true);
  PonerImagenesCabecera(this);
  alPulsarPendiente(u"picGuardar", "PulsarGuardar", [this] { Guardar(); });
  alPulsarPendiente(u"picCancelar", "PulsarCancelar", [this] { Cancelar(); });
}

void VentanaAutoliquidacion::Conectar(CajaNum* caja) {
  const QByteArray nombre = caja->objectName().toLatin1();
  connect(caja, &CajaNum::entrada, this,
          [this, caja, nombre] { manejar((nombre + "_GotFocus").constData(), [&] { Entrar(caja); }); });
  connect(caja, &CajaNum::salida, this, [this, caja, nombre](Qt::FocusReason razon) {
    manejar((nombre + "_LostFocus").constData(), [&] { Salir(caja, razon); });
  });
  if (lineaDe(caja, &LineaImpuesto::cuota))
    connect(caja, &CajaNum::clic, this,
            [this, caja, nombre] { manejar((nombre + "_Click").constData(), [&] { SeleccionarTexto(caja); }); });
  if (const LineaImpuesto* l = lineaDe(caja, &LineaImpuesto::base); l && !contiene(diseno_.basesSinMarca, l->base))
    caja->installEventFilter(this);
}

void VentanaAutoliquidacion::ConectarCelda(const CeldaCodigo& celda) {
  auto* caja = f_.control<QLineEdit>(QString::fromLatin1(celda.caja));
  caja->setReadOnly(true);
  caja->installEventFilter(this);
  const QByteArray boton = QByteArray(celda.boton) + "_Click";
  auto* botonCelda = f_.control<CajaImagen>(QString::fromLatin1(celda.boton));
  new AyudaSiCortada(caja, botonCelda);
  connect(botonCelda, &CajaImagen::pulsado, this,
          [this, &celda, boton] { manejar(boton.constData(), [&] { AbrirCelda(celda); }); });
}

// Delete empties the cell, its line's boxes and the description (and degree
// flag) of a line whose code it holds.
void VentanaAutoliquidacion::Suprimir(const CeldaCodigo& celda) {
  AlSuprimir(celda);
  auto* caja = f_.control<QLineEdit>(QString::fromLatin1(celda.caja));
  caja->clear();
  for (const char* nombre : celda.vaciar)
    if (nombre) f_.control<QLineEdit>(QString::fromLatin1(nombre))->clear();
  if (const LineaImpuesto* l = lineaDeCaja(QString::fromLatin1(celda.caja))) {
    if (l->descripcion) registro_.asignarCampo(l->descripcion, QString());
    if (l->marcaGrado) registro_.asignarCampo(l->marcaGrado, QStringLiteral("N"));
  }
  Cambios();
}

void VentanaAutoliquidacion::ConectarLista() {
  lista_ = f_.control<Selector>(u"lsvEpigrafes");
  connect(lista_, &Selector::elegida, this,
          [this](const QString& clave) { manejar("lsvEpigrafes_Click", [&] { Elegir(clave); }); });
  connect(lista_, &Selector::cerrada, this, [this] { manejar("lsvEpigrafes_LostFocus", [&] { CerrarLista(); }); });
  for (const LineaImpuesto& l : registro_.lineas())
    if (QWidget* caja = controlDe(l.epigrafe)) static_cast<QLineEdit*>(caja)->setAlignment(Qt::AlignCenter);
}

// One row for each row of the rate list, keyed by its number, in its order.
void VentanaAutoliquidacion::RellenarLista() {
  epigrafes_ = registro_.BufferEpi();
  const plataforma::VariantArray& l = epigrafes_.array();
  const int descripcion = registro_.columnaDescripcion();
  lista_->ponerColumnas(columnasEpigrafes);
  for (int fila = 1; fila <= l.ubound(2); ++fila)
    lista_->anadirFila(QString::number(fila), {l(cZunoAutoliquidacion::ColumnaEpigrafe, fila).toString(),
                                               l(descripcion, fila).toString()});
}

const LineaImpuesto* VentanaAutoliquidacion::lineaDeCaja(const QString& caja) const {
  for (const LineaImpuesto& l : registro_.lineas())
    if (const QWidget* c = controlDe(l.epigrafe); c && c->objectName() == caja) return &l;
  return nullptr;
}

const CeldaCodigo* VentanaAutoliquidacion::celdaDeLinea(const LineaImpuesto& linea) const {
  for (const CeldaCodigo& celda : diseno_.celdas)
    if (lineaDeCaja(QString::fromLatin1(celda.caja)) == &linea) return &celda;
  return nullptr;
}

// The list opens on the cell's button (or at the height its cell names), for the cell's box.
void VentanaAutoliquidacion::AbrirCelda(const CeldaCodigo& celda) {
  if (!lista_ || !lineaDeCaja(QString::fromLatin1(celda.caja))) return;
  QWidget* boton = f_.control(QString::fromLatin1(celda.boton));
  const auto esquina = [this](const QWidget* control) { return control->mapTo(lista_->parentWidget(), QPoint(0, 0)); };
  QPoint sitio = esquina(boton);
  if (celda.alturaLista) sitio.setY(esquina(f_.control(QString::fromLatin1(celda.alturaLista))).y());
  lista_->abrirEn(sitio, boton, QString::fromLatin1(celda.caja));
}

// The row picked for the line the list serves; the line's own epigraph changes nothing.
void VentanaAutoliquidacion::Elegir(const QString& clave) {
  const LineaImpuesto* linea = lineaDeCaja(lista_->servido());
  const plataforma::VariantArray& l = epigrafes_.array();
  bool numero = false;
  const int fila = clave.toInt(&numero);
  if (!linea || !numero || fila < 1 || fila > l.ubound(2)) return;
  const QString codigo = l(cZunoAutoliquidacion::ColumnaEpigrafe, fila).toString();
  if (MismoCodigo(registro_.epigrafe(*linea), codigo)) return CerrarLista();
  static_cast<QLineEdit*>(controlDe(linea->epigrafe))->setText(codigo);
  if (linea->grado) static_cast<QLineEdit*>(controlDe(linea->grado))->setText(QStringLiteral("0"));
  registro_.asignarCampo(linea->tipo, l(cZunoAutoliquidacion::ColumnaTipo, fila));
  registro_.asignarCampo(linea->descripcion, l(registro_.columnaDescripcion(), fila));
  if (linea->marcaGrado)
    registro_.asignarCampo(linea->marcaGrado, l(cZunoAutoliquidacion::ColumnaMarcaGrado, fila));
  Cambios();
  if (QWidget* base = controlDe(linea->base); base->isEnabled()) base->setFocus();
}

// The focus goes back to the button of the line the list served.
void VentanaAutoliquidacion::CerrarLista() {
  if (const LineaImpuesto* l = lineaDeCaja(lista_->servido()))
    if (const CeldaCodigo* celda = celdaDeLinea(*l)) f_.control(QString::fromLatin1(celda->boton))->setFocus();
}

// A line without an epigraph takes no base and its epigraph box is no tab
// stop; a degree opens for an epigraph taxed by degree or a degree held.
void VentanaAutoliquidacion::HabilitarEpigrafes() {
  for (const LineaImpuesto& l : registro_.lineas()) {
    QWidget* epigrafe = controlDe(l.epigrafe);
    const bool vacia = registro_.epigrafe(l).trimmed().isEmpty();
    epigrafe->setFocusPolicy(vacia ? Qt::ClickFocus : Qt::StrongFocus);
    habilitar(controlDe(l.base), !vacia);
    if (l.grado)
      habilitar(controlDe(l.grado),
                registro_.leerCampo(l.marcaGrado).toString() == u"S" || registro_.leerCampo(l.grado).toDouble() > 0);
  }
}

void VentanaAutoliquidacion::Form_Load() {
  FormatearCajaNums();
  const std::vector<Variant> cifras = registro_.Cifras();
  std::vector<const char*> exentas;
  for (const LineaImpuesto& l : registro_.lineas())
    if (registro_.Exenta(l)) exentas.push_back(l.base);
  const std::vector<LineaImpuesto> cambiadas = registro_.ActualizarTipos();
  AnadirCaptions();
  if (lista_) RellenarLista();
  PresentarDatos();
  // A stored line whose code or rate is no longer the one in force is
  // recomputed at once, unless the user exempted it; the return counts as
  // modified only when that changes one of its figures.
  QStringList bases;
  for (const LineaImpuesto& l : cambiadas)
    if (std::ranges::find(exentas, l.base) == exentas.end()) bases << tagDe(l.base);
  if (!bases.isEmpty()) {
    Cambios(bases);
    if (registro_.Cifras() == cifras) registro_.setModificado(false);
  }
  Cargado();
}

void VentanaAutoliquidacion::FormatearCajaNums() {
  const com::Valores& datos = registro_.datos();
  for (QWidget* w : f_.controles()) {
    if (auto* caja = qobject_cast<CajaNum*>(w); caja && esNumerica(caja)) {
      const auto i = com::buscarTag(datos.campos(), tag(caja));
      const bool grado = i && datos.campos()[*i].formato == std::string_view(campo::FormatoGrado);
      caja->setAppearance(0);
      caja->setFontBold(true);
      caja->setFormato(QLatin1String(grado ? campo::FormatoGrado : campo::FormatoBase));
      // A minus may be typed in every amount, or, by the design, in every amount but the bases.
      const bool sinSigno = diseno_.basesSinSigno && lineaDe(caja, &LineaImpuesto::base);
      caja->setSigno(sinSigno ? QString() : QStringLiteral("-"));
      caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // A computed amount is framed on the window's colour, as the labels of amounts are.
      if (caja->isReadOnly())
        caja->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); border: 1px solid palette(window-text); }"));
    } else if (auto* etiqueta = qobject_cast<QLabel*>(w)) {
      // A label showing a number aligns it right; one showing an amount is framed as a box is.
      const auto i = com::buscarTag(datos.campos(), tag(etiqueta));
      if (!i || datos.campos()[*i].tipo != com::Tipo::Double) continue;
      etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      const com::Escala& e = datos.campos()[*i].escala;
      if ((e.divisor == campo::Centesimas.divisor && e.decimales == campo::Centesimas.decimales) ||
          std::ranges::count(diseno_.enmarcadas, etiqueta->objectName(), [](const char* n) { return QLatin1String(n); })) {
        etiqueta->setFrameShape(QFrame::Box);
        etiqueta->setMargin(1);
      }
    }
  }
}

void VentanaAutoliquidacion::AnadirCaptions() {
  f_.ponerTextos();
  setWindowTitle(CadenaIdioma(diseno_.titulo));
  if (diseno_.cie && esCIE(registro_.CAE())) f_.control<QLabel>(u"lblTitCAE")->setText(CadenaIdioma(417));
  if (auto* administracion = findChild<QLabel*>(QStringLiteral("lblAdmComValue")))
    PonerDato(
        administracion,
        gNuevaDec()
            .CargaAdmComDes(registro_.ADMCOM(), contexto().BaseIdioma != 0 ? QStringLiteral("E") : QStringLiteral("C"))
            .toString());
  // A line's epigraph shown in a label (the record sets it) has the line's description as its tooltip.
  const com::Valores& datos = registro_.datos();
  for (const LineaImpuesto& l : registro_.lineas())
    if (auto* epigrafe = l.epigrafe && l.descripcion ? qobject_cast<QLabel*>(controlDe(l.epigrafe)) : nullptr)
      epigrafe->setToolTip(datos.texto(*com::buscarNombre(datos.campos(), QLatin1String(l.descripcion))));
}

void VentanaAutoliquidacion::PresentarDatos() {
  PresentarCampos(registro_.datos(), f_.controles(), registro_.rotulos());
  for (const LineaImpuesto& l : registro_.lineas())
    if (auto* tipo = qobject_cast<QLabel*>(controlDe(l.tipo)); tipo && l.epigrafe && registro_.epigrafe(l).trimmed().isEmpty())
      tipo->clear();
  const cZunoDeclarante& d = gDeclarante();
  const std::pair<const char16_t*, QString> cabecera[] = {
      {u"lblEjer", QString::number(registro_.Ejercicio())}, {u"lblPer", registro_.Periodo()},
      {u"lblCAE", registro_.CAE()},                         {u"lblDNI", d.leer("NIF").toString()},
  };
  for (const auto& [etiqueta, texto] : cabecera) PonerDato(f_.control<QLabel>(QStringView(etiqueta)), texto);
  PonerNombreDeclarante(f_.control<QLabel>(u"lblDec"), d.leer("Nombre").toString());
  if (diseno_.condicionadas && !diseno_.condicionadas->alSalir) HabilitarLineas(CamposPositivos(false));
  if (lista_) HabilitarEpigrafes();
  Presentado();
}

void VentanaAutoliquidacion::Form_Activate() {
  if (!diseno_.presentarAlActivar) return;
  const auto* tecleada = qobject_cast<const QLineEdit*>(focusWidget());
  if (tecleada && tecleada->isModified()) return;
  PresentarDatos();
}

bool VentanaAutoliquidacion::LineasAbiertas() const {
  return diseno_.condicionadas->alSalir ? abiertas_ : CamposPositivos(false);
}

bool VentanaAutoliquidacion::CamposPositivos(bool enCajas) const {
  for (const char* campo : diseno_.condicionadas->campos) {
    const auto* caja = enCajas ? qobject_cast<const QLineEdit*>(controlDe(campo)) : nullptr;
    if ((caja ? BC(caja->text()) : registro_.leerCampo(campo)).toDouble() > 0) return true;
  }
  return false;
}

bool VentanaAutoliquidacion::SigueA(const QWidget* caja) const {
  if (!diseno_.condicionadas || !diseno_.condicionadas->alSalir) return false;
  const auto campos = diseno_.condicionadas->campos;
  return std::any_of(campos.begin(), campos.end(), [&](const char* campo) { return controlDe(campo) == caja; });
}

void VentanaAutoliquidacion::HabilitarLineas(bool abiertas) {
  abiertas_ = abiertas;
  for (const char* nombre : diseno_.condicionadas->controles) {
    QWidget* w = f_.control(QString::fromLatin1(nombre));
    ponerFondo(w, abiertas ? Abierta : Cerrada);
    if (qobject_cast<CajaNum*>(w)) w->setEnabled(abiertas);
  }
}

// Tab took the focus past the lines while they were closed: it comes back to their first box.
void VentanaAutoliquidacion::EntrarEnLineas() {
  const QList<QWidget*>& controles = f_.controles();
  qsizetype primera = controles.size();
  for (const char* nombre : diseno_.condicionadas->controles)
    if (auto* caja = qobject_cast<CajaNum*>(f_.control(QString::fromLatin1(nombre))))
      primera = std::min(primera, controles.indexOf(caja));
  if (primera < controles.size() && controles.indexOf(QApplication::focusWidget()) > primera)
    controles[primera]->setFocus(Qt::TabFocusReason);
}

void VentanaAutoliquidacion::Entrar(CajaNum* caja) {
  if (lineaDe(caja, &LineaImpuesto::cuota)) ValorAnterior = BC(caja->text()).toDouble();
  SeleccionarTexto(caja);
}

// A base, a degree or the deductions: bound, shown as the record holds it; a
// base or a degree then checks that its line's quota has no more than 13
// digits, the focus going back to the line's base when it has. A box of
// lines that follow their boxes opens or closes them first. Left by Tab
// for a control past the lines it opened, the focus goes into them; left
// by a click or an access key, it stays where the user sent it.
void VentanaAutoliquidacion::Salir(CajaNum* caja, Qt::FocusReason razon) {
  if (const LineaImpuesto* l = lineaDe(caja, &LineaImpuesto::cuota)) return SalirCuota(caja, *l);
  const bool cerradas = diseno_.condicionadas && !LineasAbiertas();
  if (diseno_.condicionadas && controlDe(diseno_.condicionadas->anulaSiCero) == caja && BC(caja->text()).toDouble() == 0)
    Anular();
  if (SigueA(caja)) HabilitarLineas(CamposPositivos(true));
  Cambios();
  const com::Valores& datos = registro_.datos();
  if (const auto i = com::buscarTag(datos.campos(), tag(caja))) caja->setText(datos.texto(*i));
  if (cerradas && razon == Qt::TabFocusReason && LineasAbiertas()) EntrarEnLineas();
  const LineaImpuesto* l = lineaDe(caja, &LineaImpuesto::base);
  if (!l) l = lineaDe(caja, &LineaImpuesto::grado);
  if (l) ValidarDigitosCuota(controlDe(l->cuota), controlDe(l->base));
  Salido(caja);
}

// A quota typed over: the computed one comes back, or the line's quota is 0
// and the design's boxes that hang on it are set to 0, by the design's rule.
void VentanaAutoliquidacion::SalirCuota(CajaNum* caja, const LineaImpuesto& linea) {
  if (diseno_.cuota == CuotaTecleada::Margen) return SalirCuotaMargen(caja, linea);
  const double x = BC(caja->text()).toDouble();
  if (x == ValorAnterior) return PresentarDatos();
  if (daPasoACalculada(diseno_.cuota, x)) return Cambios({tagDe(linea.base)});
  registro_.asignarCampo(linea.cuota, 0.0);
  Anular();
  registro_.setModificado(true);
  Cambios();
}

// A quota typed near the one computed from what the line shows (its base
// times its rate) stands; one too far is refused, and the stored quota shows
// again with the focus back in its box. Left unchanged, the box is checked too.
void VentanaAutoliquidacion::SalirCuotaMargen(CajaNum* caja, const LineaImpuesto& linea) {
  const auto numero = [this](const char* campo) {
    const auto* caja = qobject_cast<const QLineEdit*>(controlDe(campo));
    return caja ? BC(caja->text()).toDouble() : 0.0;
  };
  const double tecleado = BC(caja->text()).toDouble();
  if (!ComprobarMargen(tecleado, numero(linea.base) * numero(linea.tipo), 0, 0, 2)) {
    Aviso(Cadena(IdMensajeMargen));
    PresentarDatos();
    caja->setFocus();
    return;
  }
  const double antes = registro_.leerCampo(linea.cuota).toDouble();
  registro_.asignarCampo(linea.cuota, tecleado * 100);
  if (registro_.leerCampo(linea.cuota).toDouble() != antes) registro_.setModificado(true);
  Cambios();
}

void VentanaAutoliquidacion::Anular() {
  for (const char* nombre : diseno_.anuladasConCuota) {
    f_.control<QLineEdit>(QString::fromLatin1(nombre))->setText(QStringLiteral("0"));
    apartadas_.remove(QLatin1String(nombre));
  }
}

// Lines closed by the walk are emptied and bound again, out of the record;
// lines that keep what they held get it back, bound, when they reopen.
void VentanaAutoliquidacion::Cambios(QStringList recalcular) {
  recalcular += std::exchange(marcadas_, {});
  ComprobarCambios(registro_.tipologia(), this, f_.controles(), recalcular);
  if (diseno_.condicionadas && ApartarLineas()) ComprobarCambios(registro_.tipologia(), this, f_.controles());
}

bool VentanaAutoliquidacion::ApartarLineas() {
  const bool abiertas = LineasAbiertas();
  bool cambiada = false;
  for (const char* nombre : diseno_.condicionadas->controles) {
    auto* caja = qobject_cast<CajaNum*>(f_.control(QString::fromLatin1(nombre)));
    if (!caja) continue;
    if (abiertas) {
      if (const QString tenia = apartadas_.take(caja->objectName()); !tenia.isEmpty()) {
        caja->setText(tenia);
        cambiada = true;
      }
    } else if (BC(caja->text()).toDouble() != 0) {
      if (diseno_.condicionadas->guardan) apartadas_.insert(caja->objectName(), caja->text());
      caja->setText({});
      cambiada = true;
    }
  }
  return cambiada;
}

// A return not modified is not written; one with validation errors stays open.
void VentanaAutoliquidacion::Guardar() {
  if (registro_.Modificado()) {
    if (!registro_.ValidarDatos()) return;
    EnBaseDatos enBase;
    registro_.GuardarDeclaracion();
  }
  Descargar();
}

void VentanaAutoliquidacion::Form_Unload() {
  registro_.setModificado(false);
  frmZunoListaDeclaraciones::Volver();
}

// A digit typed in a base marks its line to be recomputed; Delete released in
// a code cell empties its line; a code cell left shows its text from the start.
bool VentanaAutoliquidacion::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusOut)
    for (const CeldaCodigo& celda : diseno_.celdas)
      if (objeto->objectName() == QLatin1String(celda.caja)) static_cast<QLineEdit*>(objeto)->setCursorPosition(0);
  if (evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete)
    for (const CeldaCodigo& celda : diseno_.celdas)
      if (celda.suprimir && objeto->objectName() == QLatin1String(celda.caja)) {
        manejar((QByteArray(celda.caja) + "_KeyUp").constData(), [&] { Suprimir(celda); });
        return true;
      }
  if (evento->type() == QEvent::KeyPress && esDigito(*static_cast<QKeyEvent*>(evento), diseno_.ceroMarca) &&
      !marcadas_.contains(tag(objeto)))
    marcadas_ << tag(objeto);
  return VentanaZuno::eventFilter(objeto, evento);
}

void VentanaAutoliquidacion::HabilitarCaja(QWidget* caja, bool abierta) { habilitar(caja, abierta); }

void VentanaAutoliquidacion::TabTrasBotones(const QStringList& nombres) {
  QWidget* anterior = f_.control(u"picCancelar");
  for (const QString& nombre : nombres) {
    QWidget* w = f_.control(nombre);
    setTabOrder(anterior, w);
    anterior = w;
  }
}

void VentanaAutoliquidacion::RotulosDeMarco(const char* marco) {
  const auto rectangulo = [](const Control& c) { return QRect(c.left, c.top, c.width, c.height); };
  const auto fila = std::ranges::find_if(diseno_.diseno, [&](const Control& c) { return std::string_view(c.nombre) == marco; });
  const QRect dentro = rectangulo(*fila);
  for (const Control& c : diseno_.diseno)
    if (c.tipo == tipo::Etiqueta && !c.texto.vacio() && dentro.contains(rectangulo(c)))
      RotuloDeMarco(f_.control<QLabel>(QString::fromLatin1(c.nombre)));
}

QString VentanaAutoliquidacion::tagDe(const char* campo) const {
  const auto campos = registro_.datos().campos();
  return QLatin1String(campos[*com::buscarNombre(campos, QLatin1String(campo))].tag);
}

QWidget* VentanaAutoliquidacion::controlDe(const char* campo) const {
  if (!campo) return nullptr;
  const auto c = controlesDeCampo_.find(campo);
  return c == controlesDeCampo_.end() ? nullptr : c->second;
}

const LineaImpuesto* VentanaAutoliquidacion::lineaDe(const QWidget* control, const char* LineaImpuesto::*campo) const {
  for (const LineaImpuesto& l : registro_.lineas())
    if (l.*campo && controlDe(l.*campo) == control) return &l;
  return nullptr;
}
