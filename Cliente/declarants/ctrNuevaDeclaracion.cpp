/*
 * Runs the panel where a new return is entered or an existing return's CAE data are edited. The
 * values live in the shared gNuevaDec(): handlers write to it, and PresentarNuevaDec copies it
 * back into the boxes and picks one of two layouts by model. NuevaDeclaracion sets Estado 0 and
 * EditarCAE sets 1; each fills the object, presents it and only then calls MostrarPanel. Aceptar
 * validates, saves and announces the return, Cerrar discards it, and both leave Estado 2 and an
 * emptied object.
 */
#include "declarants/ctrNuevaDeclaracion.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "cajanum/CajaNum.h"
#include "declarants/NuevaDeclaracion.h"
#include "declarants/cZunoListaDeclaraciones.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "servicios/Filtros.h"
#include "servicios/Periodos.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Listas.h"
#include "ventanas/Puntero.h"
#include "ventanas/VentanaZuno.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

// The panel's two buttons carry the focus frames the list window marks.
constexpr Partes partesCerrar{"imgCerrar", "lblCerrar", "shpBotonCerrar"};
constexpr Partes partesAceptar{"imgAceptar", "lblAceptar", "shpBotonAceptar"};

// Places in twips from the panel's corner, which stands at (8385, 885) of the window.
const Control diseno[] = {
    {tipo::Forma, "shpNueva2", "", 0, 0, 3090, 4440},
    {tipo::Forma, "shpNueva1", "", 0, 15, 3090, 330},
    {tipo::Etiqueta, "lblNuevaDec", "", 120, 60, 2850, 255, 81},
    {tipo::Etiqueta, "lblEjer", "", 120, 1005, 900, 255, 37},
    {tipo::CajaTexto, "txtEjercicio", "", 1035, 1005, 800, 285},
    {tipo::Etiqueta, "lblMod", "", 120, 1335, 900, 255, 34},
    {tipo::CajaTexto, "txtModelo", "", 1035, 1335, 1650, 285},
    {tipo::BotonLista, "picModelo", "", 2700, 1335, 285, 285},
    {tipo::Etiqueta, "lblPer", "", 120, 1665, 900, 255, 38},
    {tipo::CajaTexto, "txtPeriodo", "", 1035, 1665, 1650, 285},
    {tipo::BotonLista, "picPeriodo", "", 2700, 1665, 285, 285},
    // The administration's title 15 above the design's, a clear pixel above its box.
    {tipo::Etiqueta, "lblAdmCom", "", 120, 2070, 2850, 255, 377},
    {tipo::CajaTexto, "txtAdmCom", "", 120, 2280, 2565, 285},
    {tipo::BotonListaConMarco, "picAdmCom", "", 2700, 2280, 285, 285},
    {tipo::Casilla, "chkTarifa", "", 120, 2625, 2850, 255},
    {tipo::Etiqueta, "lblEstablecimiento", "", 120, 2535, 2850, 255, 243},
    // The establishment box 15 above the design's, a clear pixel above the address title.
    {tipo::CajaTexto, "txtEstablecimiento", "", 120, 2745, 2850, 285},
    {tipo::Etiqueta, "lblTipoCAE", "", 120, 2955, 900, 255, 418},
    {tipo::CajaTexto, "txtTipoCAE", "", 1035, 2955, 1650, 285},
    {tipo::BotonLista, "picCAE", "", 2700, 2955, 285, 285},
    {tipo::Etiqueta, "lblDomicilio", "", 120, 3030, 2850, 255, 244},
    {tipo::CajaTexto, "txtDomicilio", "", 120, 3255, 2850, 285},
    {tipo::Etiqueta, "lblCAE", "", 120, 3570, 900, 255, 418},
    {tipo::CajaTexto, "txtCAE", "", 1035, 3570, 1950, 285},
    {tipo::BotonCerrar, "picCerrar", "", 120, 3930, 1350, 330, 220, nullptr, &partesCerrar},
    {tipo::BotonAceptar, "picAceptar", "", 1620, 3930, 1350, 330, 219, nullptr, &partesAceptar},
    {tipo::Selector, "lsvModelo", "", 1185, 1590, 1800, 900},
    {tipo::Selector, "lsvPeriodos", "", 1185, 1935, 1800, 900},
    {tipo::Selector, "lsvAdmCom", "", 45, 2550, 2940, 900},
    {tipo::Selector, "lsvCAE", "", 1035, 3240, 1950, 900},
};
constexpr int AnchoPanel = 3090;
constexpr int AltoPanel = 4440;
constexpr int ElementoAdmComInicial = 17;

// The keyboard order of the panel.
const char* const ordenTeclado[] = {"txtEjercicio",       "picModelo",    "picPeriodo", "picAdmCom",
                                    "chkTarifa",          "picCAE",       "txtEstablecimiento",
                                    "txtDomicilio",       "txtCAE",       "picAceptar", "picCerrar"};

// The later-tariff rule: the first row that matches the fiscal year, period and model.
struct Tarifa {
  Long ejercicio;
  Integer periodo;
  // The models the row applies to; one that is not listed gets no tariff box for that year and
  // period.
  std::initializer_list<const char*> modelos;
  // The number of the check box's text, passed to CadenaIdioma.
  int caption;
};
// Each pair of year and period stands in one row only, so the order of the rows does not matter
// now. A second row for the same pair would be reached only by models the first one leaves out.
const Tarifa tarifas[] = {
    {2005, 9, {"561", "562", "563", "566"}, 225}, {2006, 1, {"566"}, 228},
    {2006, 2, {"566"}, 229},                      {2005, 11, {"564"}, 227},
    {2006, 11, {"566"}, 345},                     {2009, 6, {"564", "566"}, 373},
    {2010, 12, {"566"}, 374},                     {2012, 3, {"566"}, 375},
    {2012, 7, {"566"}, 376},                      {2013, 6, {"562", "563", "566"}, 409},
    {2013, 7, {"566"}, 410},                      {2014, 3, {"582"}, 414},
    {2016, 12, {"562", "563", "566"}, 419},
};

// Year 2013, period 6 and model 563 give the row with caption 409; the same model in period 7
// gives nullptr, as that row lists only 566. The periodicity is not compared. The pointer leads
// into the constant table and is not to be freed.
const Tarifa* tarifaDe(const cZunoNuevaDec& d) {
  for (const Tarifa& t : tarifas)
    if (t.ejercicio == d.Ejercicio() && t.periodo == d.Periodo())
      for (const char* m : t.modelos)
        if (d.Modelo() == QLatin1String(m)) return &t;
  return nullptr;
}

// The test is made on the wording of the CAE kind, so changing the texts of that list can change
// whether the code box appears. An empty text gives false.
bool conCAE(const QString& texto) { return texto.contains(QLatin1String("CAE"), Qt::CaseInsensitive); }

// The panel's pickers: list, button and field.
struct Partes {
  const char* lista;
  const char* boton;
  const char* caja;
};
// lista, boton and caja index this table with the integer value of Lista, so the rows must keep
// the order of that enumeration. A moved row would tie a picker to another one's button and box.
constexpr Partes partes[] = {
    {"lsvModelo", "picModelo", "txtModelo"},
    {"lsvPeriodos", "picPeriodo", "txtPeriodo"},
    {"lsvCAE", "picCAE", "txtTipoCAE"},
    {"lsvAdmCom", "picAdmCom", "txtAdmCom"},
};

}  // namespace

ctrNuevaDeclaracion::ctrNuevaDeclaracion(QWidget* padre) : QWidget(padre), f_(this, diseno) {
  setObjectName(QStringLiteral("ctrNuevaDeclaracion"));
  resize(Pixeles(AnchoPanel), Pixeles(AltoPanel));
  auto* ejercicio = f_.control<QLineEdit>(u"txtEjercicio");
  ejercicio->setMaxLength(4);
  FiltrarTeclas(ejercicio, Filtro::Naturales);
  // The filter sees the year's key releases and its loss of focus, the two moments when
  // ComprobarEjercicio runs.
  ejercicio->installEventFilter(this);
  for (auto [nombre, largo] : {std::pair{u"txtEstablecimiento", 25}, {u"txtDomicilio", 50}, {u"txtCAE", 13}}) {
    auto* caja = f_.control<QLineEdit>(QStringView(nombre));
    caja->setMaxLength(largo);
    FiltrarTeclas(caja, Filtro::Aceptable);
  }
  for (Lista s : {Lista::Modelo, Lista::Periodo, Lista::CAE, Lista::AdmCom}) {
    auto* c = static_cast<QLineEdit*>(caja(s));
    // These boxes take their text only from the lists. Being read-only and out of the focus order,
    // they leave the keyboard to their buttons, while a mouse press on them still reaches the
    // event filter.
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->installEventFilter(this);
    Selector* l = lista(s);
    l->ponerColumnaUnica();
    l->ponerAjustes({s == Lista::AdmCom ? ElementoAdmComInicial : 1, true});
    boton(s)->installEventFilter(this);
    // The pick buttons keep the grey of the list side's buttons, enabled or not.
    static_cast<CajaImagen*>(boton(s))->ponerSiempreGris();
    connect(static_cast<CajaImagen*>(boton(s)), &CajaImagen::pulsado, this,
            [this, s] { manejar("AbrirSelector", [this, s] { AbrirSelector(s); }); });
    connect(l, &Selector::elegida, this, [this, s](const QString& clave, Selector::Gesto gesto) {
      manejar("TomarElemento", [&] { TomarElemento(s, clave, gesto); });
    });
  }
  for (std::ptrdiff_t i = 0; i + 1 < std::ssize(ordenTeclado); ++i)
    setTabOrder(f_.control(QString::fromLatin1(ordenTeclado[i])), f_.control(QString::fromLatin1(ordenTeclado[i + 1])));
  // toggled also fires when FormatoAutoliquidacion changes the box by code, so the object's tariff
  // then follows the box: N when ticked, empty when not.
  connect(f_.control<QCheckBox>(u"chkTarifa"), &QCheckBox::toggled, this,
          [](bool marcada) { gNuevaDec().setTipoTarifa(marcada ? QStringLiteral("N") : QString()); });
  // textEdited fires for typing but not for setText, so PresentarNuevaDec can refill these boxes
  // without writing back into the object. With textChanged, the trimmed text would replace the
  // stored one.
  connect(f_.control<QLineEdit>(u"txtCAE"), &QLineEdit::textEdited, this,
          [](const QString& t) { gNuevaDec().setNoCAE(t); });
  connect(f_.control<QLineEdit>(u"txtEstablecimiento"), &QLineEdit::textEdited, this,
          [](const QString& t) { gNuevaDec().setNESTAB(t); });
  connect(f_.control<QLineEdit>(u"txtDomicilio"), &QLineEdit::textEdited, this,
          [](const QString& t) { gNuevaDec().setDIRESTAB(t); });
  connect(f_.control<CajaImagen>(u"picAceptar"), &CajaImagen::pulsado, this, [this] {
    if (EnBaseDatos::activo()) return;  // a second click while the first one saves
    // Moves the focus out of the year box before saving; the event filter recognises this button
    // as the destination and skips the forced check of the year.
    f_.control(u"picAceptar")->setFocus();
    manejar("Aceptar", [this] { Aceptar(); });
  });
  connect(f_.control<CajaImagen>(u"picCerrar"), &CajaImagen::pulsado, this, [this] { manejar("Cerrar", [this] { Cerrar(); }); });
  OcultarControles();
  // The administrations are loaded once, here, since AbrirSelector does not load them.
  // PresentarNuevaDec needs the list already filled to find the text of a stored administration.
  manejar("Form_Load", [this] { gNuevaDec().CargaAdmCom(this); });
}

// The panel's handlers report as the list window's own.
template <class F>
void ctrNuevaDeclaracion::manejar(const char* procedimiento, F&& manejador) {
  const QString ventana = QStringLiteral("frmZunoListaDeclaraciones");
  Manejar(ventana, ventana, procedimiento, std::forward<F>(manejador));
}

Selector* ctrNuevaDeclaracion::lista(Lista s) const {
  return f_.control<Selector>(QString::fromLatin1(partes[static_cast<int>(s)].lista));
}
QWidget* ctrNuevaDeclaracion::boton(Lista s) const {
  return f_.control(QString::fromLatin1(partes[static_cast<int>(s)].boton));
}
QWidget* ctrNuevaDeclaracion::caja(Lista s) const {
  return f_.control(QString::fromLatin1(partes[static_cast<int>(s)].caja));
}

void ctrNuevaDeclaracion::OcultarControles() {
  // Only direct children are hidden. A part nested in a button would otherwise keep its own hidden
  // state and stay missing when the button is shown again.
  for (QWidget* w : f_.controles())
    if (w->parentWidget() == this) w->hide();
}

void ctrNuevaDeclaracion::Terminar() {
  OcultarControles();
  emit cerrado();
}

void ctrNuevaDeclaracion::NuevaDeclaracion() {
  manejar("NuevaDeclaracion", [this] {
    EnBaseDatos enBase;
    cZunoNuevaDec& d = gNuevaDec();
    d.setEstado(0);
    // The object is emptied before Sugerencia puts its proposals in; the other way round they
    // would be wiped.
    d.InicializaDatos();
    d.Sugerencia();
    PresentarNuevaDec();
    MostrarPanel();
  });
}

void ctrNuevaDeclaracion::EditarCAE(Long csdc) {
  manejar("EditarCAE", [this, csdc] {
    cZunoNuevaDec& d = gNuevaDec();
    d.setCSDC(csdc);
    // Has the list select this same return when it is next filled, because Aceptar sets the
    // selection only for a new one.
    gListaDeclaraciones().SelCSDC = csdc;
    d.ObtenerDeclaracion();
    d.setEstado(1);
    PresentarNuevaDec();
    MostrarPanel();
  });
}

void ctrNuevaDeclaracion::MostrarPanel() {
  emit abierto();
  show();
  const bool nuevo = gNuevaDec().Estado() != 1;
  for (const char* c : {"picCerrar", "picAceptar", "txtEjercicio", "txtModelo", "picModelo", "shpNueva1", "shpNueva2",
                        "lblNuevaDec", "lblEjer", "lblMod"})
    f_.control(QString::fromLatin1(c))->show();
  f_.control(u"picCerrar")->setEnabled(true);
  f_.control(u"picAceptar")->setEnabled(true);
  // Without a model there is nothing to choose a period or administration for, so both stay hidden
  // until TomarElemento receives a model.
  const bool sinModelo = f_.control<QLineEdit>(u"txtModelo")->text().isEmpty();
  if (sinModelo) {
    for (const char* c : {"txtPeriodo", "picPeriodo", "lblPer", "lblAdmCom", "txtAdmCom", "picAdmCom"})
      f_.control(QString::fromLatin1(c))->hide();
  } else {
    // This only shows the administration for 581. For other models it is hidden by TomarElemento
    // when the model is chosen, or by OcultarControles when the panel closes.
    if (gNuevaDec().Modelo() == u"581")
      for (const char* c : {"lblAdmCom", "txtAdmCom", "picAdmCom"}) f_.control(QString::fromLatin1(c))->show();
    for (const char* c : {"txtPeriodo", "picPeriodo", "lblPer"}) f_.control(QString::fromLatin1(c))->show();
  }
  // What identifies an existing return is locked: year, model, period, administration and tariff.
  // The button of the CAE kind is enabled further down in either case.
  for (const char* c : {"txtAdmCom", "txtEjercicio", "txtPeriodo", "txtModelo", "picAdmCom", "picModelo", "picPeriodo",
                        "chkTarifa"})
    f_.control(QString::fromLatin1(c))->setEnabled(nuevo);
  // The year proposed is selected, as in a box entered by Tab: a year typed replaces it.
  if (nuevo) {
    auto* ejercicio = f_.control<QLineEdit>(u"txtEjercicio");
    ejercicio->setFocus(Qt::TabFocusReason);
    ejercicio->selectAll();
  }
  f_.control(u"picCAE")->setEnabled(true);
}

void ctrNuevaDeclaracion::PresentarNuevaDec() {
  cZunoNuevaDec& d = gNuevaDec();
  // Period 0 means none chosen and shows as an empty box.
  f_.control<QLineEdit>(u"txtPeriodo")->setText(d.Periodo() ? DameStringPeriodo(d.Periodo(), d.Periodicidad()) : QString());
  auto* tipoCAE = f_.control<QLineEdit>(u"txtTipoCAE");
  tipoCAE->setText(d.TipoCAE());
  tipoCAE->setCursorPosition(0);  // a longer text shows from its start
  // TomarElemento stores a single space as the code when a kind with a code is picked; trimming
  // shows it as an empty box.
  f_.control<QLineEdit>(u"txtCAE")->setText(d.NoCAE().trimmed());
  f_.control<QLineEdit>(u"txtModelo")->setText(d.Modelo());
  auto* admCom = f_.control<QLineEdit>(u"txtAdmCom");
  if (d.ADMCOM().isEmpty()) {
    admCom->clear();
  } else {
    // The object keeps only the last two characters of the list key, so the row is found by the
    // end of its key and its visible text is taken from column 0.
    const Selector* l = lista(Lista::AdmCom);
    for (const QString& clave : l->claves())
      if (clave.endsWith(d.ADMCOM())) admCom->setText(l->celda(clave, 0));
  }
  f_.control<QLineEdit>(u"txtEjercicio")->setText(d.Ejercicio() ? QString::number(d.Ejercicio()) : QString());
  // The layout comes last because both format methods read boxes filled above: txtTipoCAE in one,
  // txtModelo in the other.
  if (EsModeloProduccion(d.Modelo()) == 1) FormatoProduccion();
  else FormatoAutoliquidacion();
}

// The two layouts share the same area of the panel: the tariff box overlaps the establishment
// title, and the CAE kind overlaps the address title. Each format method must therefore hide the
// other's controls as well as show its own.
void ctrNuevaDeclaracion::FormatoAutoliquidacion() {
  cZunoNuevaDec& d = gNuevaDec();
  for (const char* c : {"lblDomicilio", "lblEstablecimiento", "txtDomicilio", "txtEstablecimiento"})
    f_.control(QString::fromLatin1(c))->hide();
  for (const char* c : {"lblTipoCAE", "txtTipoCAE", "picCAE"}) f_.control(QString::fromLatin1(c))->show();
  auto* tarifa = f_.control<QCheckBox>(u"chkTarifa");
  if (const Tarifa* t = tarifaDe(d)) {
    tarifa->setText(CadenaIdioma(t->caption));
    tarifa->show();
  } else {
    tarifa->hide();
    // Drops a tariff ticked for an earlier choice of year, period or model, which would otherwise
    // be kept with the box out of sight.
    d.setTipoTarifa(QString());
  }
  tarifa->setChecked(!d.TipoTarifa().trimmed().isEmpty());
  const bool codigo = conCAE(f_.control<QLineEdit>(u"txtTipoCAE")->text());
  f_.control(u"lblCAE")->setVisible(codigo);
  f_.control(u"txtCAE")->setVisible(codigo);
}

void ctrNuevaDeclaracion::FormatoProduccion() {
  cZunoNuevaDec& d = gNuevaDec();
  f_.control(u"lblDomicilio")->show();
  f_.control(u"txtDomicilio")->show();
  f_.control(u"chkTarifa")->hide();
  d.setTipoTarifa(QString());
  // Only model 553 asks for the establishment; other models in this layout show just the address
  // and the CAE code.
  const bool establecimiento = f_.control<QLineEdit>(u"txtModelo")->text() == u"553";
  f_.control(u"lblEstablecimiento")->setVisible(establecimiento);
  f_.control(u"txtEstablecimiento")->setVisible(establecimiento);
  f_.control(u"lblCAE")->show();
  f_.control(u"txtCAE")->show();
  for (const char* c : {"lblTipoCAE", "txtTipoCAE", "picCAE"}) f_.control(QString::fromLatin1(c))->hide();
  f_.control<QLineEdit>(u"txtDomicilio")->setText(d.DIRESTAB());
  f_.control<QLineEdit>(u"txtEstablecimiento")->setText(d.NESTAB());
}

// Called with Forzar false after each key and true when the box is left with fewer than four
// digits. An incomplete year is thus only stored while typing, and is refused with a message on
// leaving. A refusal empties the box, sets the year to 0 and returns the focus to it.
void ctrNuevaDeclaracion::ComprobarEjercicio(bool Forzar) {
  cZunoNuevaDec& d = gNuevaDec();
  const QString texto = f_.control<QLineEdit>(u"txtEjercicio")->text();
  if (texto.size() != 4 && !Forzar) {
    d.setEjercicio(BC(texto).toLong());
    OtroEjercicio();
    return;
  }
  const QString titulo = CadenaIdioma(210);
  const auto rechazar = [&](const QString& mensaje) {
    Mensaje(mensaje, titulo, true);
    BorrarEjercicio();
  };
  // Reached only with Forzar, as an empty text has already left above when the call comes from a
  // key.
  if (texto.isEmpty()) return rechazar(CadenaIdioma(209));
  const Long ejercicio = Variant(texto).toLong();
  const catalogo::Ejercicios programa = LimitesNuevasDeclaraciones().ejercicios;
  if (!catalogo::EsEjercicio(ejercicio, programa)) {
    // After the last year, or before the first.
    const bool posterior = ejercicio > programa.ultimo;
    const Long limite = posterior ? programa.ultimo : programa.primero;
    const int cadena = posterior ? 84 : 82;
    // With BaseIdioma other than 0 the year goes before the text, whose number is 1000 higher: a
    // year past the last one uses string 1084 there, and string 84 followed by the year otherwise.
    return rechazar(contexto().BaseIdioma != 0 ? QStringLiteral("Ekitaldia %1").arg(limite) + Cadena(1000 + cadena)
                                               : Cadena(cadena) + u' ' + QString::number(limite));
  }
  // Arrow keys and Tab also release a key in the box. Without this return, each of them would
  // reach OtroEjercicio and clear the chosen model though the year is the same.
  if (ejercicio == d.Ejercicio()) return;
  d.setEjercicio(ejercicio);
  OtroEjercicio();
}

// Another fiscal year offers its own models: the model chosen goes, the
// period and administration stay until another model is chosen.
void ctrNuevaDeclaracion::OtroEjercicio() {
  gNuevaDec().setModelo(QString());
  PresentarNuevaDec();
}

void ctrNuevaDeclaracion::BorrarEjercicio() {
  auto* caja = f_.control<QLineEdit>(u"txtEjercicio");
  caja->setFocus();
  caja->clear();
  gNuevaDec().setEjercicio(0);
}

// A period that no new return may take, one after the last period of the
// latest fiscal year above all, is refused.
bool ctrNuevaDeclaracion::ComprobarPeriodo(const QString& caption) {
  const catalogo::Limites& limites = LimitesNuevasDeclaraciones();
  // Periodicity and period are both worked out from the visible caption. Nothing is stored here;
  // TomarElemento writes them only after a true answer.
  const Integer periodicidad = Variant(ObtenerPediodicidad(caption)).toInteger();
  const Integer periodo = Variant(ObtenerPeriodo(caption)).toInteger();
  if (catalogo::EsPeriodoNuevo(gNuevaDec().Ejercicio(), periodicidad, periodo, limites)) return true;
  Mensaje(CadenaIdioma(85) + u' ' + DameStringPeriodo(limites.ultimoPeriodo, 1), CadenaIdioma(83), true);
  return false;
}

void ctrNuevaDeclaracion::AbrirSelector(Lista s) {
  cZunoNuevaDec& d = gNuevaDec();
  // These three lists are filled again at each opening, before the current row is looked for,
  // because their keys may have changed since the last time.
  if (s == Lista::Modelo) d.CargaModelos(this);
  else if (s == Lista::Periodo) d.CargaPeriodos(this);
  else if (s == Lista::CAE) d.CargarTiposCAE(this);
  Selector* l = lista(s);
  const QString texto = static_cast<QLineEdit*>(caja(s))->text();
  QString actual;
  // The current row is the one whose visible text equals the box. An empty box, or a text no
  // longer offered, leaves the key empty.
  for (const QString& clave : l->claves())
    if (!texto.isEmpty() && l->celda(clave, 0) == texto) actual = clave;
  l->abrirEn(l->pos(), boton(s), caja(s)->objectName(), actual);
}

void ctrNuevaDeclaracion::TomarElemento(Lista s, const QString& clave, Selector::Gesto gesto) {
  cZunoNuevaDec& d = gNuevaDec();
  auto* campo = static_cast<QLineEdit*>(caja(s));
  const QString texto = lista(s)->celda(clave, 0);
  if (s == Lista::Modelo) {
    // Picking the same model again keeps the period; only a different one resets it.
    if (texto != campo->text()) {
      campo->setText(texto);
      d.setModelo(texto);
      // Takes the first entry of the comma-separated periodicities, so a list such as 1,4 would
      // give 1. Choosing a period later replaces it with that period's own.
      d.setPeriodicidad(Variant(ObtenerPeriodicidades(texto, 0).section(u',', 0, 0)).toByte());
      d.setPeriodo(0);
      f_.control<QLineEdit>(u"txtPeriodo")->clear();
    }
    for (const char* c : {"txtPeriodo", "picPeriodo", "lblPer"}) f_.control(QString::fromLatin1(c))->show();
    const bool administracion = texto == u"581";
    if (!administracion) f_.control<QLineEdit>(u"txtAdmCom")->clear();
    for (const char* c : {"txtAdmCom", "picAdmCom", "lblAdmCom"})
      f_.control(QString::fromLatin1(c))->setVisible(administracion);
  } else if (s == Lista::Periodo) {
    // A refused period changes neither the box nor the object, so the earlier choice stands.
    if (texto != campo->text() && ComprobarPeriodo(texto)) {
      campo->setText(texto);
      d.setPeriodicidad(Variant(ObtenerPediodicidad(texto)).toByte());
      d.ObtPeriodo(texto);
    }
  } else if (s == Lista::CAE) {
    d.setTipoCAE(texto);
    // Picking a kind with a code discards the code typed before, even when the same kind is picked
    // again.
    if (conCAE(texto)) d.setNoCAE(QStringLiteral(" "));
  } else if (texto != campo->text()) {
    campo->setText(texto);
    // The list key carries the administration in its last two characters: a key ending in 05
    // stores 05.
    d.setADMCOM(clave.right(2));
  }
  // The focus must be on the button before the Tab step at the end, which moves on from the widget
  // holding the focus.
  boton(s)->setFocus();
  PresentarNuevaDec();
  // A kind with a code moves on to the code's box, which takes what is typed next.
  if (s == Lista::CAE && conCAE(d.TipoCAE())) f_.control(u"txtCAE")->setFocus();
  // Tab moves on from the button.
  else if (gesto == Selector::Gesto::Tab || gesto == Selector::Gesto::TabAtras)
    focusNextPrevChild(gesto == Selector::Gesto::Tab);
}

// A picker opens at its place below its box, or above the box where it would cover the panel's buttons.
// A character typed on a picker's button, through the text fields' filter,
// opens the picker and searches it; other characters, Space and Backspace do
// nothing there, and a key with Alt, Ctrl or Meta is left to the shortcuts.
// True: the key is done.
bool ctrNuevaDeclaracion::TeclaEnBoton(Lista s, const QKeyEvent& tecla) {
  const QString texto = tecla.text();
  if (tecla.key() == Qt::Key_Backspace || tecla.key() == Qt::Key_Space) return true;
  // Keys that type nothing, such as Tab or the arrows, are answered with false and keep their
  // usual effect on the button.
  if (!cajanum::Tecleada(tecla) || texto.size() != 1 || !texto[0].isPrint()) return false;
  const char16_t tecleado = texto[0].unicode();
  // Characters above 255 do not go to the filter as themselves but as 0; the euro sign, 8364, is
  // one of them. A result of 0 means not accepted, and the key is swallowed without opening the
  // list.
  if (CaracterAceptable(tecleado <= 255 ? static_cast<Integer>(tecleado) : Integer{0}) == 0) return true;
  manejar("AbrirSelector", [this, s] { AbrirSelector(s); });
  // The list may not have opened, and then the character is dropped. Otherwise a copy of the key
  // goes to the list, so the character that opened it also starts the search.
  if (lista(s)->isVisible()) {
    QKeyEvent otra(tecla.type(), tecla.key(), tecla.modifiers(), texto);
    QCoreApplication::sendEvent(lista(s), &otra);
  }
  return true;
}

void ctrNuevaDeclaracion::Aceptar() {
  // Set before any event is processed: while it is true, the year box losing the focus does not
  // start the forced check but only resets the flag.
  Saliendo = true;
  EnBaseDatos enBase;
  // Delivers pending events before the data are validated. enBase already exists at this point, so
  // a second click on the accept button is ignored.
  QApplication::processEvents();
  cZunoNuevaDec& d = gNuevaDec();
  if (!d.ValidarDatos()) return;
  // A refused save leaves the panel as it was typed.
  const Long codigo = d.GuardarDeclaracion();
  Terminar();
  // SelCSDC is set before declaracionCreada is emitted, so a list refilled in answer to the signal
  // can select the new return. Estado must still be 0 or 1 here, which is why it becomes 2 only
  // afterwards.
  if (d.Estado() == 0) gListaDeclaraciones().SelCSDC = codigo;
  emit declaracionCreada(codigo);
  d.setEstado(2);
  d.InicializaDatos();
}

void ctrNuevaDeclaracion::Cerrar() {
  gNuevaDec().setEstado(2);
  Saliendo = true;
  Terminar();
  gNuevaDec().InicializaDatos();
}

bool ctrNuevaDeclaracion::eventFilter(QObject* objeto, QEvent* e) {
  if (objeto == f_.control(u"txtEjercicio")) {
    // The release is used rather than the press because by then the box already contains the digit
    // typed.
    if (e->type() == QEvent::KeyRelease) {
      manejar("txtEjercicio_KeyUp", [this] { ComprobarEjercicio(false); });
    } else if (e->type() == QEvent::FocusOut) {
      // Leaving the window, or leaving the box to accept or close the panel, is no leaving of the box.
      const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
      // When the box receives this event, the application's focus widget is already the one
      // gaining the focus.
      QWidget* destino = QApplication::focusWidget();
      const bool terminando = destino == f_.control(u"picAceptar") || destino == f_.control(u"picCerrar");
      if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && !terminando) {
        // A text of four digits was already checked at its last key release, so only shorter ones
        // are checked on leaving.
        if (static_cast<QLineEdit*>(objeto)->text().size() < 4 && !Saliendo)
          manejar("txtEjercicio_LostFocus", [this] { ComprobarEjercicio(true); });
        else if (Saliendo)
          Saliendo = false;
      }
    }
    return false;
  }
  for (Lista s : {Lista::Modelo, Lista::Periodo, Lista::CAE, Lista::AdmCom}) {
    // A press on the administration's box does not open its list; only its button does. For the
    // other three, box and button both open it.
    if (objeto == caja(s) && e->type() == QEvent::MouseButtonPress && s != Lista::AdmCom) {
      manejar("AbrirSelector", [this, s] { AbrirSelector(s); });
      return true;
    }
    if (objeto == boton(s) && e->type() == QEvent::KeyPress) return TeclaEnBoton(s, *static_cast<QKeyEvent*>(e));
  }
  return false;
}
