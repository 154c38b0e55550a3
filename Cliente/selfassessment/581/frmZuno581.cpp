#include "selfassessment/581/frmZuno581.h"

#include <QLabel>
#include <QLineEdit>

#include "selfassessment/581/cZuno581.h"
#include "servicios/Cadenas.h"
#include "variant/VariantArray.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Listas.h"
#include "ventanas/Selector.h"
#include "ventanas/Ventanas.h"
#include "ventanas/frmZunoMsgBox.h"
#include "ventanas/Paleta.h"

using plataforma::VariantArray;

namespace {

// The header's grey band and its pictures, behind the titles.
const Control cabecera[] = {
    {tipo::Panel, "Shape3", "", 0, 0, 12105, 675},
    {tipo::Imagen, "ImgCabecera", "", 180, 60, 390, 585},
    {tipo::Imagen, "Image1", "", 4935, 135, 390, 435},
    {tipo::Etiqueta, "lblNIF", "", 660, 120, 1300, 225, 59},
    // The values 330 left of the design's, so that a long name stands apart from the pencil in a window closed up.
    {tipo::Etiqueta, "lblDNI", "", 1695, 120, 3585, 225},
    {tipo::Etiqueta, "lblDeclarante", "", 660, 435, 1300, 225, 60},
    {tipo::Etiqueta, "lblDec", "", 1695, 435, 3585, 225},
    {tipo::Etiqueta, "lblTitCAE", "", 5445, 150, 375, 225, 215},
    // The CAE a pixel right of the design's, clear of its title in a window closed up.
    {tipo::Etiqueta, "lblCAE", "", 5850, 150, 1575, 225},
    {tipo::Etiqueta, "lblEjercicio", "", 5445, 420, 900, 225, 37},
    {tipo::Etiqueta, "lblEjer", "", 6390, 420, 555, 225},
    {tipo::Etiqueta, "lblAdmCom", "", 7590, 150, 1350, 225, 378},
    {tipo::Etiqueta, "lblAdmComValue", "", 8970, 180, 3075, 225},
    {tipo::Etiqueta, "lblPeriodo", "", 7590, 420, 1000, 225, 38},
    {tipo::Etiqueta, "lblPer", "", 8610, 405, 1425, 225},
    {tipo::Forma, "fra581", "", 30, 675, 12045, 6885},
    {tipo::Etiqueta, "lblEpigrafe", "", 240, 705, 1200, 225, 19},
    // The base's title 315 left of the design's, so that its Basque caption stands apart from the rate's title.
    {tipo::Etiqueta, "lblBaseLiq", "", 6855, 705, 1500, 225, 23},
    {tipo::Etiqueta, "lblTipo", "", 8565, 705, 1400, 225, 10},
    {tipo::Etiqueta, "lblCuota", "", 10710, 705, 1100, 225, 176},
};

// Tax line K at 945 + 240 (K - 1) twips.
constexpr auto lineas = PorLinea<1, cZuno581::Lineas>([]<int K> {
  constexpr int y = 945 + 240 * (K - 1);
  return std::to_array<Control>({
      {tipo::Etiqueta, ConNumero<"lblLinea#", K>, "", 225, y + 15, 285, 225, ConNumero<"#", K>},
      {tipo::CajaTexto, ConNumero<"txtEpigrafe581_#", K>, ConNumero<"Epi#", K>, 510, y, 990, 240},
      {tipo::BotonLista, ConNumero<"picEpi#", K>, "", 1185, y + 15, 255, 210},
      {tipo::CajaTexto, ConNumero<"txtCon581_#", K>, "", 1485, y, 5655, 240},
      {tipo::Numerica<13>, ConNumero<"cnuBL581_#", K>, ConNumero<"BASEIMP#", K>, 7125, y, 1620, 240},
      {tipo::Etiqueta, ConNumero<"lblTipo581_#", K>, ConNumero<"TIPO#", K>, 8940, y + 15, 1110, 225},
      {tipo::Numerica<13>, ConNumero<"cnuCuota581_#", K>, ConNumero<"CUOTA#", K>, 10200, y, 1620, 240},
  });
});

const Control titulosDeducciones[] = {
    {tipo::Etiqueta, "lblTitDeducciones", "", 2895, 2895, 6090, 225, 193},
    {tipo::Etiqueta, "lblDedEpi", "", 165, 3120, 900, 225, 19},
    {tipo::Etiqueta, "lblDedCon", "", 1965, 3120, 1500, 225, 221},
    {tipo::Etiqueta, "lblDedCuo", "", 4935, 3120, 1000, 225, 176},
    {tipo::Etiqueta, "lblDedEpi1", "", 6090, 3120, 900, 225, 19},
    {tipo::Etiqueta, "lblDedCon1", "", 7890, 3120, 1500, 225, 221},
    {tipo::Etiqueta, "lblDedCuo1", "", 10860, 3120, 1000, 225, 176},
};

// Deductions 1 to 12 stand in the left column, 13 to 21 in the right one,
// each from 3360 twips down, 240 apart.
struct ColumnaDeducciones {
  int epigrafe, botonEpigrafe, concepto, anchoConcepto, botonConcepto, cuota;
};
constexpr ColumnaDeducciones izquierda{195, 840, 1140, 2865, 4005, 4290};
constexpr ColumnaDeducciones derecha{6135, 6810, 7080, 2895, 9975, 10245};
constexpr int DeduccionesIzquierda = 12;
constexpr auto deducciones = PorLinea<1, cZuno581::Deducciones>([]<int K> {
  constexpr ColumnaDeducciones c = K <= DeduccionesIzquierda ? izquierda : derecha;
  constexpr int y = 3360 + 240 * (K <= DeduccionesIzquierda ? K - 1 : K - 1 - DeduccionesIzquierda);
  return std::to_array<Control>({
      {tipo::CajaTexto, ConNumero<"txtDedEpi581_#", K>, ConNumero<"DedEpi#", K>, c.epigrafe, y, 960, 240},
      {tipo::BotonLista, ConNumero<"picDedEpi#", K>, "", c.botonEpigrafe, y + 15, 255, 210},
      {tipo::CajaTexto, ConNumero<"txtDedCon581_#", K>, ConNumero<"DedCon#", K>, c.concepto, y, c.anchoConcepto, 240},
      {tipo::BotonLista, ConNumero<"picDedCon#", K>, "", c.botonConcepto, y + 15, 255, 210},
      {tipo::Numerica<11>, ConNumero<"cnuDC581_#", K>, ConNumero<"DEDCUO#", K>, c.cuota, y, 1620, 240},
  });
});

const Control pie[] = {
    {tipo::Etiqueta, "lblCuotaInt", "", 6135, 5670, 3250, 225, 12},
    {tipo::Etiqueta, "lblCuota581", "CUOINT", 9465, 5670, 2415, 240},
    {tipo::Etiqueta, "lblDeducciones", "", 6135, 5910, 3250, 225, 193},
    {tipo::Etiqueta, "lblCuotaDed581", "CUOTADED", 9465, 5910, 2415, 240},
    {tipo::Etiqueta, "lblCuotaIng", "", 6135, 6165, 3250, 225, 87},
    {tipo::Etiqueta, "lblCuota581Ing", "CUOING", 9465, 6165, 2415, 240},
    {tipo::BotonAceptar, "picGuardar", "", 4620, 7245, 1575, 285, 28},
    {tipo::BotonCancelar, "picCancelar", "", 6225, 7245, 1575, 285, 29},
    {tipo::Selector, "lsvEpigrafes", "", 0, 0, 5740, 3855},
    {tipo::Selector, "lsvDedEpi", "", 0, 0, 5080, 1470},
    {tipo::Selector, "lsvConcepto", "", 0, 0, 5080, 1455},
};

// The code cells: a tax line's epigraph (Delete empties its line), a
// deduction's epigraph (Delete empties its deduction) and heading.
constexpr auto celdas = Unir(
    PorLinea<1, cZuno581::Lineas>([]<int K> {
      return std::to_array<CeldaCodigo>({{ConNumero<"txtEpigrafe581_#", K>, ConNumero<"picEpi#", K>, true,
                                          {ConNumero<"cnuCuota581_#", K>, ConNumero<"cnuBL581_#", K>}}});
    }),
    PorLinea<1, cZuno581::Deducciones>([]<int K> {
      return std::to_array<CeldaCodigo>({
          {ConNumero<"txtDedEpi581_#", K>, ConNumero<"picDedEpi#", K>, true,
           {ConNumero<"txtDedCon581_#", K>, ConNumero<"cnuDC581_#", K>}},
          {ConNumero<"txtDedCon581_#", K>, ConNumero<"picDedCon#", K>, false},
      });
    }));

constexpr auto diseno = Unir(cabecera, lineas, titulosDeducciones, deducciones, pie);

// Whether the cell is a tax line's epigraph, a deduction's epigraph or its heading; its line from 1.
enum class Clase { Epigrafe, DeduccionEpigrafe, DeduccionConcepto };
struct Celda {
  Clase clase;
  int linea;
};
Celda celdaDe(const CeldaCodigo& c) {
  const QString caja = QLatin1String(c.caja);
  const int linea = caja.mid(caja.lastIndexOf(u'_') + 1).toInt();
  if (caja.startsWith(u"txtEpigrafe")) return {Clase::Epigrafe, linea};
  return {caja.startsWith(u"txtDedEpi") ? Clase::DeduccionEpigrafe : Clase::DeduccionConcepto, linea};
}

QString n(const char* prefijo, int linea) { return QLatin1String(prefijo) + QString::number(linea); }

// The concepts of a deduction (keys "A" to "D"), from this fiscal year on.
constexpr Long EjercicioConceptos = 2009;
constexpr const char* clavesConcepto[] = {"A", "B", "C", "D"};
constexpr int PrimerConcepto = 355;
// An epigraph that this many deductions hold is offered no more.
constexpr int UsosEpigrafe = 3;

// The header's titles in dark blue; the column and total titles in grey
// bold; the line numbers bold dark blue; the rates and totals bold; the
// epigraph boxes bold, the descriptions and headings bold at the small size.
const QColor AzulOscuro(paleta::Azul), GrisTitulos(paleta::Gris);
constexpr const char* titulosCabecera[] = {"lblNIF", "lblDeclarante", "lblTitCAE", "lblEjercicio", "lblAdmCom", "lblPeriodo"};
constexpr const char* titulosColumnas[] = {"lblEpigrafe",  "lblBaseLiq", "lblTipo",     "lblCuota",    "lblTitDeducciones",
                                           "lblDedEpi",    "lblDedCon",  "lblDedCuo",   "lblDedEpi1",  "lblDedCon1",
                                           "lblDedCuo1",   "lblCuotaInt", "lblDeducciones", "lblCuotaIng"};
constexpr const char* totales[] = {"lblCuota581", "lblCuotaDed581", "lblCuota581Ing"};

constexpr int PixelesPequena = 9;  // 6.75 pt

void PonerLetra(QWidget* etiqueta, const QColor* color, bool negrita, int pixeles = 0) {
  QFont fuente = etiqueta->font();
  fuente.setBold(negrita);
  if (pixeles) fuente.setPixelSize(pixeles);
  etiqueta->setFont(fuente);
  if (!color) return;
  QPalette p = etiqueta->palette();
  p.setColor(QPalette::WindowText, *color);
  etiqueta->setPalette(p);
}

// A closed box is disabled, grey and out of the tab order.
void AbrirCaja(QWidget* caja, bool abierta) { EstadoCaja(caja, abierta, abierta); }

class Ventana581 : public VentanaAutoliquidacion {
 public:
  explicit Ventana581(const DisenoAutoliquidacion& d) : VentanaAutoliquidacion(d) {
    for (int k = 1; k <= cZuno581::Lineas; ++k) caja(n("cnuCuota581_", k))->setFocusPolicy(Qt::ClickFocus);
    alElegir(u"lsvEpigrafes", "lsvEpigrafes_Click",
             [this](int linea, const QString& clave) { ElegirEpigrafe(linea, clave); });
    alElegir(u"lsvDedEpi", "lsvDedEpi_Click",
             [this](int linea, const QString& clave) { ElegirDedEpigrafe(linea, clave); });
    alElegir(u"lsvConcepto", "lsvConcepto_Click",
             [this](int linea, const QString& clave) { ElegirConcepto(linea, clave); });
    // A deduction's epigraph refused: the list closes and its button has the focus again.
    connect(lista(u"lsvDedEpi"), &Selector::rechazada, this, [this] {
      lista(u"lsvDedEpi")->cerrar();
      if (const int linea = lineaServida(lista(u"lsvDedEpi"))) f_.control(n("picDedEpi", linea))->setFocus();
    });
    // A heading's cell opens its list when clicked.
    for (int j = 1; j <= cZuno581::Deducciones; ++j) caja(n("txtDedCon581_", j))->installEventFilter(this);
    PonerAspecto();
    // The descriptions are shown, not typed.
    for (int k = 1; k <= cZuno581::Lineas; ++k) caja(n("txtCon581_", k))->setReadOnly(true);
    // The headings' cells and the descriptions come after the buttons in the tab order.
    QStringList trasBotones;
    for (int j = 1; j <= cZuno581::Deducciones; ++j) trasBotones << n("txtDedCon581_", j);
    for (int k = 1; k <= cZuno581::Lineas; ++k) trasBotones << n("txtCon581_", k);
    TabTrasBotones(trasBotones);
    // The rates and totals are shown disabled, their text readable.
    for (QLabel* valor : valoresInactivos()) {
      valor->setEnabled(false);
      QPalette p = valor->palette();
      p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(paleta::TextoCerrado));
      valor->setPalette(p);
    }
  }

 protected:
  void Cargado() override {
    auto* titulo = f_.control<QLabel>(u"lblTitDeducciones");
    titulo->setText(titulo->text().toUpper());
    CargarListaEpigrafes();
  }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::MouseButtonRelease && objeto->objectName().startsWith(u"txtDedCon581_"))
      for (const CeldaCodigo& c : celdas)
        if (objeto->objectName() == QLatin1String(c.caja))
          manejar((QByteArray(c.caja) + "_Click").constData(), [&] { AbrirCelda(c); });
    return VentanaAutoliquidacion::eventFilter(objeto, evento);
  }

  // A tax line emptied takes the deductions under its epigraph with it, as another epigraph does.
  void AlSuprimir(const CeldaCodigo& c) override {
    if (::celdaDe(c).clase != Clase::Epigrafe) return;
    if (const QString codigo = caja(QString::fromLatin1(c.caja))->text(); !codigo.isEmpty())
      BorrarDeduccionesEpigrafe(codigo);
  }

  void AbrirCelda(const CeldaCodigo& c) override {
    const Celda celda = ::celdaDe(c);
    QWidget* boton = f_.control(QString::fromLatin1(c.boton));
    const QString servido = QString::fromLatin1(c.caja);
    switch (celda.clase) {
      case Clase::Epigrafe:
        return lista(u"lsvEpigrafes")->abrirEn(boton->pos(), boton, servido);
      case Clase::DeduccionEpigrafe:
        CargarListaDedEpigrafes();
        return lista(u"lsvDedEpi")->abrirEn(boton->pos(), boton, servido, u'_' + caja(servido)->text());
      case Clase::DeduccionConcepto: {
        const QString epigrafe = caja(n("txtDedEpi581_", celda.linea))->text();
        if (epigrafe.trimmed().isEmpty()) return;
        ComprobarConceptoDeduccion(epigrafe);
        return lista(u"lsvConcepto")->abrirEn(boton->pos(), boton, servido);
      }
    }
  }

  void Presentado() override {
    PresentarDescripciones();
    HabilitarCampos();
    HabilitarDeducciones();
  }

 private:
  QLineEdit* caja(const QString& nombre) const { return f_.control<QLineEdit>(nombre); }
  Selector* lista(const char16_t* nombre) const { return f_.control<Selector>(QStringView(nombre)); }
  // The line of the cell the list was last opened for; 0 when none.
  static int lineaServida(const Selector* l) {
    const QString& servido = l->servido();
    return servido.isEmpty() ? 0 : servido.mid(servido.lastIndexOf(u'_') + 1).toInt();
  }
  // A pick in the list, for the line of the cell it was opened for.
  void alElegir(const char16_t* nombre, const char* procedimiento, std::function<void(int, const QString&)> eleccion) {
    Selector* l = lista(nombre);
    connect(l, &Selector::elegida, this, [this, l, procedimiento, eleccion](const QString& clave) {
      manejar(procedimiento, [&] {
        if (const int linea = lineaServida(l)) eleccion(linea, clave);
      });
    });
  }

  // The tax-line epigraphs: code, description in the interface language, rate in millionths.
  void CargarListaEpigrafes() {
    static constexpr Selector::Columna columnas[] = {{{}, 500}, {TituloDescripcion, 5000}, {{}, 0}};
    Selector* l = lista(u"lsvEpigrafes");
    l->ponerColumnas(columnas);
    const Variant& buffer = registro().BufferEpi();
    if (!buffer.isArray()) return;
    const VariantArray& b = buffer.array();
    const int descripcion = contexto().BaseIdioma != 0 ? 6 : 5;
    for (int fila = 1; fila <= b.ubound(2); ++fila) {
      const QString codigo = b(3, fila).toString();
      l->anadirFila(codigo, {codigo, b(descripcion, fila).toString(), b(4, fila).toString()});
    }
  }

  // The tax-line epigraphs as "code - description"; one that three
  // deductions hold (letter case aside) is unavailable.
  void CargarListaDedEpigrafes() {
    static constexpr Selector::Columna columnas[] = {{{}, 5000}};
    Selector* epigrafes = lista(u"lsvEpigrafes");
    Selector* l = lista(u"lsvDedEpi");
    l->ponerColumnas(columnas);
    for (int i = 0; i < epigrafes->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* e = epigrafes->topLevelItem(i);
      l->anadirFila(u'_' + e->text(0), {e->text(0) + QStringLiteral(" - ") + e->text(1)});
    }
    QMap<QString, int> usos;
    for (int j = 1; j <= cZuno581::Deducciones; ++j)
      if (const QString texto = caja(n("txtDedEpi581_", j))->text(); !texto.trimmed().isEmpty())
        ++usos[texto.toUpper()];
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
      const QString clave = Clave(l->topLevelItem(i));
      if (usos.value(clave.mid(1).toUpper()) >= UsosEpigrafe) l->marcarDisponible(clave, false);
    }
  }

  // The four headings when the return's fiscal year has them.
  void CargarListaConceptos() {
    static constexpr Selector::Columna columnas[] = {{{}, 5000}};
    Selector* l = lista(u"lsvConcepto");
    l->ponerColumnas(columnas);
    if (registro().Ejercicio() < EjercicioConceptos) return;
    for (int i = 0; i < 4; ++i) l->anadirFila(QLatin1String(clavesConcepto[i]), {CadenaIdioma(PrimerConcepto + i)});
  }

  // The headings, those already held by a deduction of that epigraph unavailable.
  void ComprobarConceptoDeduccion(const QString& epigrafe) {
    CargarListaConceptos();
    Selector* l = lista(u"lsvConcepto");
    for (int j = 1; j <= cZuno581::Deducciones; ++j) {
      if (caja(n("txtDedEpi581_", j))->text() != epigrafe) continue;
      const QString concepto = caja(n("txtDedCon581_", j))->text().toUpper();
      for (const char* clave : clavesConcepto)
        if (l->celda(QLatin1String(clave), 0).toUpper() == concepto) l->marcarDisponible(QLatin1String(clave), false);
    }
  }

  // A tax line takes the code, its description and its rate, and the
  // deductions under the code it had are emptied; line 1 refuses a code
  // another line holds.
  void ElegirEpigrafe(int linea, const QString& codigo) {
    const LineaImpuesto& l = registro().lineas()[std::size_t(linea - 1)];
    const QString anterior = registro().epigrafe(l);
    if (anterior == codigo) return;
    if (linea == 1) {
      for (const LineaImpuesto& otra : registro().lineas())
        if (registro().epigrafe(otra) == codigo) {
          Mensaje(CadenaIdioma(470), windowTitle(), true);
          return;
        }
    }
    BorrarDeduccionesEpigrafe(anterior);
    Selector* epigrafes = lista(u"lsvEpigrafes");
    caja(n("txtEpigrafe581_", linea))->setText(codigo);
    registro().asignarCampo(l.descripcion, epigrafes->celda(codigo, 1));
    registro().asignarCampo(l.tipo, Variant(epigrafes->celda(codigo, 2)).toDouble());
    Cambios();
    caja(n("cnuBL581_", linea))->setFocus();
  }

  void BorrarDeduccionesEpigrafe(const QString& codigo) {
    for (int j = 1; j <= cZuno581::Deducciones; ++j)
      if (caja(n("txtDedEpi581_", j))->text() == codigo) {
        caja(n("txtDedEpi581_", j))->clear();
        caja(n("txtDedCon581_", j))->clear();
        caja(n("cnuDC581_", j))->setText(QStringLiteral("0"));
      }
  }

  // A deduction takes the code; its heading's button has the focus.
  void ElegirDedEpigrafe(int linea, const QString& clave) {
    caja(n("txtDedEpi581_", linea))->setText(clave.mid(1));
    Cambios();
    f_.control(n("picDedCon", linea))->setFocus();
  }

  // A deduction takes the heading; its amount has the focus.
  void ElegirConcepto(int linea, const QString& clave) {
    caja(n("txtDedCon581_", linea))->setText(lista(u"lsvConcepto")->celda(clave, 0));
    Cambios();
    caja(n("cnuDC581_", linea))->setFocus();
  }

  void PonerAspecto() {
    for (const char* t : titulosCabecera) PonerLetra(f_.control<QLabel>(QString::fromLatin1(t)), &AzulOscuro, false);
    for (const char* t : titulosColumnas) PonerLetra(f_.control<QLabel>(QString::fromLatin1(t)), &GrisTitulos, true);
    for (int k = 1; k <= cZuno581::Lineas; ++k) {
      PonerLetra(f_.control<QLabel>(n("lblLinea", k)), &AzulOscuro, true);
      PonerLetra(f_.control<QLabel>(n("lblTipo581_", k)), nullptr, true);
      PonerLetra(caja(n("txtEpigrafe581_", k)), nullptr, true);
      PonerLetra(caja(n("txtCon581_", k)), nullptr, true, PixelesPequena);
    }
    for (int j = 1; j <= cZuno581::Deducciones; ++j) {
      PonerLetra(caja(n("txtDedEpi581_", j)), nullptr, true);
      PonerLetra(caja(n("txtDedCon581_", j)), nullptr, true, PixelesPequena);
    }
    for (const char* t : totales) PonerLetra(f_.control<QLabel>(QString::fromLatin1(t)), nullptr, true);
  }

  QList<QLabel*> valoresInactivos() const {
    QList<QLabel*> valores;
    for (int k = 1; k <= cZuno581::Lineas; ++k) valores << f_.control<QLabel>(n("lblTipo581_", k));
    for (const char* t : totales) valores << f_.control<QLabel>(QString::fromLatin1(t));
    return valores;
  }

  // Each line's description, as the record holds it.
  void PresentarDescripciones() {
    const com::Valores& datos = registro().datos();
    int k = 1;
    for (const LineaImpuesto& l : registro().lineas()) {
      QLineEdit* descripcion = caja(n("txtCon581_", k++));
      descripcion->setText(datos.texto(*com::buscarNombre(datos.campos(), QLatin1String(l.descripcion))));
      descripcion->setCursorPosition(0);
    }
  }

  bool vacia(const QString& nombre) const { return caja(nombre)->text().trimmed().isEmpty(); }

  // A base opens with its epigraph, a deduction's amount with its epigraph and heading.
  void HabilitarCampos() {
    for (int k = 1; k <= cZuno581::Lineas; ++k) {
      caja(n("txtEpigrafe581_", k))->setFocusPolicy(vacia(n("txtEpigrafe581_", k)) ? Qt::ClickFocus : Qt::StrongFocus);
      AbrirCaja(caja(n("cnuBL581_", k)), !vacia(n("txtEpigrafe581_", k)));
    }
    for (int j = 1; j <= cZuno581::Deducciones; ++j) {
      caja(n("txtDedEpi581_", j))->setFocusPolicy(vacia(n("txtDedEpi581_", j)) ? Qt::ClickFocus : Qt::StrongFocus);
      AbrirCaja(caja(n("cnuDC581_", j)), !vacia(n("txtDedEpi581_", j)) && !vacia(n("txtDedCon581_", j)));
    }
  }

  // The deductions' cells and buttons open while some tax line has a positive quota.
  void HabilitarDeducciones() {
    bool abiertas = false;
    for (const LineaImpuesto& l : registro().lineas()) abiertas = abiertas || registro().cuota(l) > 0;
    for (QWidget* w : f_.controles())
      if (w->objectName().startsWith(u"picDed") || w->objectName().startsWith(u"txtDed")) w->setEnabled(abiertas);
  }
};

}  // namespace

const DisenoAutoliquidacion frmZuno581{"frmZuno581", diseno, 12105, 7710, 395,
                                       []() -> cZunoAutoliquidacion& { return g581(); }, celdas,
                                       [](const DisenoAutoliquidacion& d) -> VentanaAutoliquidacion* {
                                         return new Ventana581(d);
                                       }};
