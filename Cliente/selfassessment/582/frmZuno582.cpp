#include "selfassessment/582/frmZuno582.h"

#include <QEvent>
#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>

#include "com/Biblioteca.h"
#include "selfassessment/582/CZuno582.h"
#include "servicios/Conversiones.h"
#include "servicios/Filtros.h"
#include "variant/VariantArray.h"
#include "ventanas/Selector.h"
#include "ventanas/Ventanas.h"

using plataforma::VariantArray;

namespace {

const Control titulos[] = {
    {tipo::Etiqueta, "lblEpigrafe", "", 400, 2100, 990, 225, 19},
    {tipo::Etiqueta, "lblDevengado", "", 1450, 1850, 1150, 225, 397},
    {tipo::Etiqueta, "lblTipoDevengado", "", 1450, 2100, 1150, 225, 10},
    {tipo::Etiqueta, "lblReexpedido", "", 2650, 1850, 3750, 225, 398},
    {tipo::Etiqueta, "lblAdmCom", "", 2650, 2100, 2330, 225, 378},
    {tipo::Etiqueta, "lblTipoReex", "", 5250, 2100, 1150, 225, 10},
    {tipo::Etiqueta, "lblTipoDife", "", 6450, 1850, 1150, 225, 399},
    {tipo::Etiqueta, "lblTipoDife1", "", 6450, 2100, 1150, 225, 404},
    {tipo::Etiqueta, "lblBaseLiq", "", 7650, 2100, 2150, 225, 400},
    {tipo::Etiqueta, "lblCuota", "", 9850, 2100, 2000, 225, 176},
};

constexpr int Lineas = CZuno582::Lineas;

// Line K at 2400 + 345 (K - 1) twips. The administration-rate boxes come
// first: a walk brings each line's rate difference up to date before its
// epigraph and base recompute the quota.
constexpr auto tiposReexpedido = PorLinea<1, Lineas>([]<int K> {
  constexpr int y = 2400 + 345 * (K - 1);
  return std::to_array<Control>(
      {{tipo::CajaTexto, ConNumero<"txtTipoRe582_#", K>, ConNumero<"TIPOREX#", K>, 5250, y, 1150, 285}});
});
constexpr auto lineas = PorLinea<1, Lineas>([]<int K> {
  constexpr int y = 2400 + 345 * (K - 1);
  // The last line's number keeps the name its form gave it.
  constexpr const char* numero = K < Lineas ? ConNumero<"lblLinea#", K> : "Label21";
  return std::to_array<Control>({
      {tipo::Etiqueta, numero, "", 120, y + 30, 240, 225, ConNumero<"#", K>},
      {tipo::CajaTexto, ConNumero<"txtEpigrafe582_#", K>, ConNumero<"Epi#", K>, 400, y, 720, 285},
      {tipo::BotonLista, ConNumero<"picEpi#", K>, "", 1120, y, 270, 285},
      {tipo::CajaTexto, ConNumero<"txtTipoDe582_#", K>, ConNumero<"TIPODEV#", K>, 1450, y, 1150, 285},
      {tipo::CajaTexto, ConNumero<"txtAdmCom582_#", K>, ConNumero<"ADCOM#", K>, 2650, y, 2330, 285},
      {tipo::BotonLista, ConNumero<"picAdmCom582_#", K>, "", 4980, y, 270, 285},
      {tipo::CajaTexto, ConNumero<"txtTipoDi582_#", K>, ConNumero<"TIPODIF#", K>, 6450, y, 1150, 285},
      {tipo::Numerica<13>, ConNumero<"cnuBL582_#", K>, ConNumero<"BASEIMP#", K>, 7650, y, 2150, 285},
      {tipo::Numerica<13>, ConNumero<"cnuCuota582_#", K>, ConNumero<"CUOTA#", K>, 9850, y, 2000, 285},
  });
});

const Control propios[] = {
    {tipo::Etiqueta, "lblEntidad", "", 400, 5350, 700, 225, 408},
    {tipo::CajaTexto, "txtEntidad", "", 400, 5600, 700, 285},
    {tipo::Etiqueta, "lblOficina", "", 1200, 5350, 700, 225, 407},
    {tipo::CajaTexto, "txtOficina", "", 1200, 5600, 700, 285},
    {tipo::Etiqueta, "lblDC", "", 2000, 5350, 500, 225, 406},
    {tipo::CajaTexto, "txtDC", "", 2000, 5600, 500, 285},
    {tipo::Etiqueta, "lblCuenta", "", 2600, 5350, 1600, 225, 405},
    {tipo::CajaTexto, "txtCuenta", "", 2600, 5600, 1600, 285},
    {tipo::Etiqueta, "lblImpAIng", "", 7650, 5330, 2150, 225, 401},
    {tipo::Etiqueta, "lblImpIng582", "IMPING", 9850, 5300, 2000, 285},
    {tipo::Etiqueta, "lblImpADev", "", 7650, 5680, 2150, 225, 402},
    {tipo::Etiqueta, "lblImpDev582", "IMPDEV", 9850, 5650, 2000, 285},
    {tipo::Etiqueta, "lblCuotaInt", "", 7650, 6030, 2150, 225, 403},
    {tipo::Etiqueta, "lblCuotaInt582", "CUOINT", 9850, 6000, 2000, 285},
    {tipo::ConMarco<tipo::BotonAceptar>, "picGuardar", "", 8500, 6550, 1575, 345, 28},
    {tipo::ConMarco<tipo::BotonCancelar>, "picCancelar", "", 10275, 6550, 1575, 345, 29},
    {tipo::Selector, "lsvEpigrafes", "", 0, 0, 0, 2600},
    {tipo::Selector, "lsvAdmCom", "", 0, 0, 0, 2600},
};

constexpr auto diseno = Unir(CabeceraAutoliquidacion, titulos, tiposReexpedido, lineas, propios);

// The code cells of the lines: the epigraph (Delete empties the line) and the administration.
constexpr auto celdas = Unir(
    PorLinea<1, Lineas>([]<int K> {
      return std::to_array<CeldaCodigo>({{ConNumero<"txtEpigrafe582_#", K>, ConNumero<"picEpi#", K>}});
    }),
    PorLinea<1, Lineas>([]<int K> {
      return std::to_array<CeldaCodigo>({{ConNumero<"txtAdmCom582_#", K>, ConNumero<"picAdmCom582_#", K>, false}});
    }));

// The line of a cell: the last character of its box's name.
int lineaDeCelda(const CeldaCodigo& celda) { return QLatin1String(celda.caja).back().toLatin1() - '0'; }

// The refund account's boxes: the part of the 20 characters each holds (the last one, the last 10).
struct ParteCuenta {
  const char16_t* caja;
  int inicio, largo;
};
constexpr ParteCuenta partesCuenta[] = {{u"txtEntidad", 0, 4}, {u"txtOficina", 4, 4}, {u"txtDC", 8, 2}, {u"txtCuenta", 10, 10}};
constexpr const char16_t* etiquetasCuenta[] = {u"lblEntidad", u"lblOficina", u"lblDC", u"lblCuenta"};

QString parteDe(const QString& cuenta, const ParteCuenta& p) {
  return p.inicio + p.largo == 20 ? cuenta.right(p.largo) : cuenta.mid(p.inicio, p.largo);
}

// The name of line n's control or field: the prefix followed by the line's number.
QString deLinea(const char* prefijo, int n) { return QLatin1String(prefijo) + QString::number(n); }
QByteArray campoDeLinea(const char* prefijo, int n) { return deLinea(prefijo, n).toLatin1(); }

// An administration's name: its text after the first "- " (without one, from its second character).
QString nombreAdministracion(const QString& texto) {
  const qsizetype guion = texto.indexOf(QLatin1String("- "));
  return guion < 0 ? texto.mid(1) : texto.mid(guion + 2);
}

// The line whose number ends the name a list was opened for ("ADMCOM3"), 0 when the name has no such prefix.
int lineaServida(const QString& servido, const char* prefijo) {
  if (!servido.startsWith(QLatin1String(prefijo))) return 0;
  const int n = servido.mid(qsizetype(qstrlen(prefijo))).toInt();
  return n >= 1 && n <= Lineas ? n : 0;
}

// A row of a list that another line already pairs: greyed. A key of an empty code ("_") greys nothing.
void MarcarUsado(Selector* lista, const QString& codigo) {
  if (!codigo.trimmed().isEmpty()) lista->marcarDisponible(u'_' + codigo, false);
}

// Whether an amount as shown or being typed is other than zero.
bool conImporte(const QString& texto) {
  return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

// The language code of the lists of the read database: "C" Spanish, "E" Basque.
QString idioma() { return QLatin1String(contexto().BaseIdioma != 0 ? "E" : "C"); }

}  // namespace

const DisenoAutoliquidacion frmZuno582Diseno{
    .nombre = "frmZuno582",
    .diseno = diseno,
    .ancho = 12100,
    .alto = 7350,
    .titulo = 396,
    .registro = []() -> cZunoAutoliquidacion& { return g582(); },
    .celdas = celdas,
    .crear = [](const DisenoAutoliquidacion& d) -> VentanaAutoliquidacion* { return new frmZuno582(d); },
    .cuota = CuotaTecleada::Margen,
    .basesSinSigno = true};

frmZuno582::frmZuno582(const DisenoAutoliquidacion& d) : VentanaAutoliquidacion(d), r_(g582()) {
  for (int n = 1; n <= Lineas; ++n) {
    caja("txtEpigrafe582_", n)->installEventFilter(this);
    for (const char* disenada : {"txtTipoDe582_", "txtAdmCom582_", "txtTipoRe582_", "txtTipoDi582_"})
      caja(disenada, n)->setEnabled(false);
    // A base being typed opens its quota, so that Tab goes on to it.
    QLineEdit* base = caja("cnuBL582_", n);
    connect(base, &QLineEdit::textChanged, this, [this, base, n](const QString& texto) {
      if (base->hasFocus()) EstadoCaja(caja("cnuCuota582_", n), conImporte(texto), conImporte(texto));
    });
  }
  auto* epigrafes = f_.control<Selector>(u"lsvEpigrafes");
  connect(epigrafes, &Selector::elegida, this,
          [this](const QString& clave) { manejar("lsvEpigrafes_Click", [&] { ElegirEpigrafe(clave); }); });
  // Leaving the list, the focus goes back to its line's button.
  connect(epigrafes, &Selector::cerrada, this, [this, epigrafes] {
    if (const int n = lineaServida(epigrafes->servido(), "txtEpigrafe582_")) f_.control(deLinea("picEpi", n))->setFocus();
  });
  connect(f_.control<Selector>(u"lsvAdmCom"), &Selector::elegida, this,
          [this](const QString& clave) { manejar("lsvAdmCom_Click", [&] { ElegirAdministracion(clave); }); });
  for (const ParteCuenta& p : partesCuenta) {
    auto* c = f_.control<QLineEdit>(QStringView(p.caja));
    c->setMaxLength(p.largo);
    FiltrarTeclas(c, Filtro::Aceptable);
    c->installEventFilter(this);
    connect(c, &QLineEdit::textEdited, this, [this] { r_.setModificado(true); });
  }
}

QLineEdit* frmZuno582::caja(const char* prefijo, int n) const { return f_.control<QLineEdit>(deLinea(prefijo, n)); }

void frmZuno582::Presentado() {
  for (int n = 1; n <= Lineas; ++n) {
    const QString codigo = r_.leerCampo(campoDeLinea("AdmCom", n).constData()).toString().trimmed();
    if (codigo.isEmpty()) continue;
    const Variant administracion = r_.ObtenerAdmComID(codigo, idioma());
    // A code the read database does not know shows as it is.
    caja("txtAdmCom582_", n)->setText(administracion.isArray() ? nombreAdministracion(administracion.array()(1).toString())
                                                              : codigo);
  }
  const QString cuenta = r_.leer("cuenta").toString();
  for (const ParteCuenta& p : partesCuenta) f_.control<QLineEdit>(QStringView(p.caja))->setText(parteDe(cuenta, p).trimmed());
  HabilitarCampos();
}

// Each entry of a line opens the next: the epigraph its administration's
// picker, the administration its base, a base its quota. A refund shows the account.
void frmZuno582::HabilitarCampos() {
  for (int n = 1; n <= Lineas; ++n) {
    QLineEdit* epigrafe = caja("txtEpigrafe582_", n);
    const bool conEpigrafe = !epigrafe->text().trimmed().isEmpty();
    epigrafe->setFocusPolicy(conEpigrafe ? Qt::StrongFocus : Qt::ClickFocus);
    EstadoCaja(f_.control(deLinea("picAdmCom582_", n)), conEpigrafe, conEpigrafe);
    for (const char* prefijo : {"cnuBL582_", "cnuCuota582_", "txtAdmCom582_", "txtTipoDe582_"}) {
      QLineEdit* c = caja(prefijo, n);
      const bool editable = prefijo[0] == 'c';
      EstadoCaja(c, conEpigrafe && editable, conEpigrafe);
      if (!conEpigrafe) c->clear();
    }
    const bool conAdministracion = !caja("txtAdmCom582_", n)->text().isEmpty();
    for (const char* prefijo : {"txtTipoRe582_", "txtTipoDi582_"}) {
      EstadoCaja(caja(prefijo, n), false, conAdministracion);
      if (!conAdministracion) caja(prefijo, n)->clear();
    }
    EstadoCaja(caja("cnuBL582_", n), conAdministracion, conAdministracion);
    const bool conBase = conImporte(caja("cnuBL582_", n)->text());
    EstadoCaja(caja("cnuCuota582_", n), conBase, conBase);
  }
  const bool devolucion = r_.leer("CuoInt").toDouble() < 0;
  for (const ParteCuenta& p : partesCuenta) f_.control(QStringView(p.caja))->setVisible(devolucion);
  for (const char16_t* etiqueta : etiquetasCuenta) f_.control(QStringView(etiqueta))->setVisible(devolucion);
}

// The epigraph list of line n: every epigraph of the return's rate list with
// its name in the interface language; greyed, those that another line pairs
// with the administration line n shows.
void frmZuno582::AbrirEpigrafes(int n) {
  auto* lista = f_.control<Selector>(u"lsvEpigrafes");
  static constexpr Selector::Columna columnas[] = {{{}, 500}, {TituloDescripcion, 5000}, {{}, 0}};
  lista->ponerColumnas(columnas);
  const VariantArray& tipos = r_.BufferEpi().array();
  const int nombre = contexto().BaseIdioma != 0 ? 6 : 5;
  for (int fila = 1; fila <= tipos.ubound(2); ++fila) {
    const QString codigo = tipos(3, fila).toString();
    lista->anadirFila(u'_' + codigo, {codigo, tipos(nombre, fila).toString(), tipos(4, fila).toString()});
  }
  const QString administracion = caja("txtAdmCom582_", n)->text();
  if (!administracion.trimmed().isEmpty())
    for (int k = 1; k <= Lineas; ++k)
      if (k != n && caja("txtAdmCom582_", k)->text() == administracion)
        MarcarUsado(lista, r_.leerCampo(campoDeLinea("Epigrafe", k).constData()).toString());
  QWidget* boton = f_.control(deLinea("picEpi", n));
  lista->abrirEn(boton->geometry().topLeft(), boton, deLinea("txtEpigrafe582_", n),
                 u'_' + caja("txtEpigrafe582_", n)->text());
}

// A different epigraph resets its line: the administration, base and quota
// go, the epigraph's rate becomes the accrued one, and the line waits for
// its administration.
void frmZuno582::ElegirEpigrafe(const QString& clave) {
  auto* lista = f_.control<Selector>(u"lsvEpigrafes");
  const int n = lineaServida(lista->servido(), "txtEpigrafe582_");
  if (n == 0) return;
  const QString codigo = lista->celda(clave, 0);
  if (r_.leerCampo(campoDeLinea("Epigrafe", n).constData()).toString() != codigo) {
    QLineEdit* epigrafe = caja("txtEpigrafe582_", n);
    epigrafe->clear();
    HabilitarCampos();
    epigrafe->setText(codigo);
    r_.asignarCampo(campoDeLinea("TipoDev", n).constData(), BC(lista->celda(clave, 2)).toDouble());
    r_.asignarCampo(campoDeLinea("AdmCom", n).constData(), QString());
    Cambios();
  }
  f_.control(deLinea("picEpi", n))->setFocus();
}

// The administration list of line n: every competent administration with
// its rate for the line's epigraph, shown as the rate boxes show it and kept
// as stored in a hidden column; greyed (and refused), those that
// another line pairs with the same epigraph.
void frmZuno582::AbrirAdministraciones(int n) {
  auto* lista = f_.control<Selector>(u"lsvAdmCom");
  const Variant buffer = r_.cargarListaAdmCom(r_.leerCampo(campoDeLinea("Epigrafe", n).constData()).toString(), idioma());
  static constexpr Selector::Columna columnas[] = {{{}, 3500}, {"Tipo", 1200}, {{}, 0}};
  lista->ponerColumnas(columnas);
  const VariantArray& filas = buffer.array();
  // The list's last row holds nothing: it is left out.
  for (int i = 0; i <= filas.ubound(1); ++i)
    if (const QString texto = filas(i, 0).toString(); !texto.isEmpty())
      lista->anadirFila(u'_' + texto.left(2), {texto, Formato(filas(i, 1).toDouble() / campo::Millonesimas.divisor, campo::FormatoTipo),
                                               filas(i, 1).toString()});
  const QString epigrafe = caja("txtEpigrafe582_", n)->text();
  for (int k = 1; k <= Lineas; ++k)
    if (k != n && caja("txtEpigrafe582_", k)->text() == epigrafe)
      MarcarUsado(lista, r_.leerCampo(campoDeLinea("AdmCom", k).constData()).toString());
  QWidget* boton = f_.control(deLinea("picAdmCom582_", n));
  lista->abrirEn(boton->geometry().topLeft(), boton, deLinea("ADMCOM", n));
}

// The administration's rate becomes the line's, and so its rate difference;
// the base stored as 0 makes the walk recompute the line's quota from the base shown.
void frmZuno582::ElegirAdministracion(const QString& clave) {
  auto* lista = f_.control<Selector>(u"lsvAdmCom");
  const int n = lineaServida(lista->servido(), "ADMCOM");
  if (n == 0) return;
  const QString texto = lista->celda(clave, 0);
  caja("txtAdmCom582_", n)->setText(nombreAdministracion(texto));
  r_.asignarCampo(campoDeLinea("AdmCom", n).constData(), texto.left(2));
  r_.asignarCampo(campoDeLinea("TipoRex", n).constData(), BC(lista->celda(clave, 2)).toDouble());
  r_.asignarCampo(campoDeLinea("TipoDif", n).constData(),
                  DiferenciaTipos(r_.leerCampo(campoDeLinea("TipoRex", n).constData()),
                                  r_.leerCampo(campoDeLinea("TipoDev", n).constData()), campo::Millonesimas.divisor));
  r_.asignarCampo(campoDeLinea("BasImp", n).constData(), 0.0);
  Cambios();
  caja("cnuBL582_", n)->setFocus();
}

// A code cell's button: the epigraph or the administration list of its line.
void frmZuno582::AbrirCelda(const CeldaCodigo& celda) {
  const int n = lineaDeCelda(celda);
  if (QLatin1String(celda.caja).startsWith(u"txtEpigrafe")) AbrirEpigrafes(n);
  else AbrirAdministraciones(n);
}

// Delete in an epigraph cell empties the rest of its line too, and its administration.
void frmZuno582::AlSuprimir(const CeldaCodigo& celda) {
  const int n = lineaDeCelda(celda);
  for (const char* prefijo : {"txtAdmCom582_", "cnuCuota582_", "cnuBL582_", "txtTipoDe582_", "txtTipoDi582_", "txtTipoRe582_"})
    caja(prefijo, n)->clear();
  r_.asignarCampo(campoDeLinea("AdmCom", n).constData(), QString());
}

// A part of the account left: when it differs from its part of the record's
// account, the account is built again from the four boxes, each part filled
// to its length with blanks by the outside component.
void frmZuno582::SalirCuenta(const QLineEdit* c) {
  com::Referencia ObjExterno = com::Biblioteca::crearObjeto(QStringLiteral("SvrOrtuLib.cMiscelaneos"));
  const QString cuenta = r_.leer("cuenta").toString();
  for (const ParteCuenta& p : partesCuenta)
    if (c->objectName() == QStringView(p.caja) && c->text() == parteDe(cuenta, p)) return;
  QString nueva;
  for (const ParteCuenta& p : partesCuenta)
    nueva += ObjExterno
                 .llamar(QStringLiteral("rellena"),
                         {f_.control<QLineEdit>(QStringView(p.caja))->text(), Integer(p.largo), QStringLiteral(" ")})
                 .toString();
  r_.escribir("cuenta", nueva);
}

bool frmZuno582::eventFilter(QObject* objeto, QEvent* evento) {
  const QByteArray nombre = objeto->objectName().toLatin1();
  auto* c = qobject_cast<QLineEdit*>(objeto);
  const bool epigrafe = nombre.startsWith("txtEpigrafe582_"), cuenta = c && !epigrafe && !nombre.startsWith("cnu");
  if ((epigrafe || cuenta) && evento->type() == QEvent::FocusIn) SeleccionarTexto(c);
  if (cuenta && evento->type() == QEvent::FocusOut)
    manejar((nombre + "_LostFocus").constData(), [&] { SalirCuenta(c); });
  return VentanaAutoliquidacion::eventFilter(objeto, evento);
}
