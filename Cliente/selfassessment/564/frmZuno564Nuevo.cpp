#include "selfassessment/564/frmZuno564Nuevo.h"

#include <QLabel>
#include <QLineEdit>

#include "cajanum/CajaNum.h"
#include "selfassessment/564/ControlesLineas564.h"
#include "selfassessment/564/cZuno564Nuevo.h"
#include "servicios/Cadenas.h"
#include "ventanas/Selector.h"

namespace {

// The header, then the frame "fra564" at (45, 675) that holds the lines,
// the totals and the buttons; places in twips on the window.
constexpr int X = 45, Y = 675;
constexpr int Lineas = 12;

const Control cabecera[] = {
    {tipo::Imagen, "ImgCabecera", "", 180, 60, 390, 585},
    {tipo::Imagen, "Image1", "", 4965, 135, 390, 435},
    {tipo::Etiqueta, "lblNIF", "", 690, 120, 1300, 225, 59},
    {tipo::Etiqueta, "lblDNI", "", 2055, 120, 3255, 225},
    {tipo::Etiqueta, "lblTitCAE", "", 5475, 120, 540, 225, 215},
    {tipo::Etiqueta, "lblCAE", "", 6045, 120, 1860, 225},
    {tipo::Etiqueta, "lblDeclarante", "", 690, 420, 1300, 225, 60},
    {tipo::Etiqueta, "lblDec", "", 2055, 420, 3255, 225},
    {tipo::Etiqueta, "lblEjercicio", "", 5475, 420, 900, 225, 37},
    {tipo::Etiqueta, "lblEjer", "", 6420, 420, 555, 225},
    {tipo::Etiqueta, "lblPeriodo", "", 6975, 420, 1000, 225, 38},
    {tipo::Etiqueta, "lblPer", "", 7995, 420, 1425, 225},
    {tipo::Forma, "fra564", "", X, Y, 9570, 6885},
};

const Control titulosDeducciones[] = {
    {tipo::Etiqueta, "lblTitDeducciones", "", X + 2565, Y + 3270, 6090, 225, 193},
    {tipo::Etiqueta, "lblDedEpi", "", X + 1605, Y + 3510, 1200, 225, 19},
    {tipo::Etiqueta, "lblDedCon", "", X + 3405, Y + 3510, 3000, 225, 221},
    {tipo::Etiqueta, "lblDedCuo", "", X + 7395, Y + 3510, 2000, 225, 176},
};

// Deduction K at 3750 + 240 (K - 1) in the frame: epigraph, concept (each
// with its button over its right end) and amount.
constexpr auto lineasDeducciones = PorLinea<1, cZuno564Nuevo::Deducciones>([]<int K> {
  constexpr int y = Y + 3750 + 240 * (K - 1);
  return std::to_array<Control>({
      {tipo::Etiqueta, ConNumero<"lblDeduccion#", K>, "", X + 1155, y + 15, 285, 225, ConNumero<"#", K>},
      {tipo::CajaTexto, ConNumero<"txtDedEpi564_#", K>, ConNumero<"DEDEPI#", K>, X + 1440, y, 1365, 240},
      {tipo::BotonLista, ConNumero<"picDedEpi#", K>, "", X + 2505, y + 15, 255, 210},
      {tipo::CajaTexto, ConNumero<"txtDedCon564_#", K>, ConNumero<"DEDCON#", K>, X + 2790, y, 3990, 240},
      {tipo::BotonLista, ConNumero<"picDedCon#", K>, "", X + 6450, y + 15, 255, 210},
      {tipo::Numerica<11>, ConNumero<"cnuDC564_#", K>, ConNumero<"DEDCUO#", K>, X + 6765, y, 1995, 240},
  });
});

const Control propios[] = {
    {tipo::Etiqueta, "lblCuotaInt", "", X + 3735, Y + 5775, 2625, 225, 12},
    {tipo::Etiqueta, "lblLinea17", "", X + 6390, Y + 5775, 285, 225, "17"},
    {tipo::Etiqueta, "lblCuota564_17", "CUOINT", X + 6675, Y + 5760, 2055, 240},
    {tipo::Etiqueta, "lblDeducciones", "", X + 3735, Y + 6015, 2625, 225, 193},
    {tipo::Etiqueta, "lblLinea18", "", X + 6390, Y + 6015, 285, 225, "18"},
    {tipo::Etiqueta, "lblCuotaDed564_17", "CUODED", X + 6675, Y + 6000, 2055, 240},
    {tipo::Etiqueta, "lblCuotaIng", "", X + 3735, Y + 6270, 2625, 225, 87},
    {tipo::Etiqueta, "lblLinea19", "", X + 6390, Y + 6270, 285, 225, "19"},
    {tipo::Etiqueta, "lblCuota564_119", "CUOING", X + 6675, Y + 6255, 2055, 240},
    {tipo::BotonAceptar, "picGuardar", "", X + 2685, Y + 6570, 1575, 285, 28},
    {tipo::BotonCancelar, "picCancelar", "", X + 4425, Y + 6570, 1575, 285, 29},
    {tipo::Selector, "lsvEpigrafes", "", 0, 0, 5500, 3855},
    {tipo::Selector, "lsvConcepto", "", 0, 0, 5080, 645},
};

// The deduction cells: Delete in an epigraph empties its deduction.
constexpr auto deducciones = PorLinea<1, cZuno564Nuevo::Deducciones>([]<int K> {
  return std::to_array<CeldaCodigo>({
      {ConNumero<"txtDedEpi564_#", K>, ConNumero<"picDedEpi#", K>, true,
       {ConNumero<"txtDedCon564_#", K>, ConNumero<"cnuDC564_#", K>}},
      {ConNumero<"txtDedCon564_#", K>, ConNumero<"picDedCon#", K>, false},
  });
});

constexpr auto diseno = Unir(cabecera, TitulosLineas564<X, Y, 30>, ControlesLineas564<X, Y, 285, 1, Lineas>,
                             titulosDeducciones, lineasDeducciones, propios);
constexpr auto celdas = Unir(CeldasLineas564<1, Lineas>, deducciones);

// The concepts of a deduction by the return's fiscal year, keyed by their
// codes: before 2009 the two legal grounds, from 2009 the four headings.
struct Concepto {
  const char* codigo;
  int cadena;
};
constexpr Long EjercicioConceptos = 2009;
constexpr int AnchoConcepto = 5000, MargenColumna = 80;
constexpr Concepto conceptosAntes[] = {{"A", 218}, {"B", 217}};
constexpr Concepto conceptosDesde[] = {{"1", 355}, {"2", 356}, {"3", 357}, {"4", 358}};

QString n(const char* prefijo, int linea) { return QLatin1String(prefijo) + QString::number(linea); }

// The deduction of a cell of that prefix ("txtDedEpi564_"), from 1; 0 when it is none.
int deduccionDe(const QString& caja, const char* prefijo) {
  return caja.startsWith(QLatin1String(prefijo)) ? caja.mid(caja.lastIndexOf(u'_') + 1).toInt() : 0;
}

// The deductions pick their epigraph from the tax lines' list and their
// concept from the list of the return's fiscal year; an amount opens once
// its deduction has both.
class Ventana564Nuevo : public VentanaAutoliquidacion {
 public:
  explicit Ventana564Nuevo(const DisenoAutoliquidacion& d) : VentanaAutoliquidacion(d) {
    connect(lista(u"lsvEpigrafes"), &Selector::elegida, this,
            [this](const QString& clave) { manejar("lsvEpigrafes_Click", [&] { ElegirEpigrafe(clave); }); });
    connect(lista(u"lsvConcepto"), &Selector::elegida, this,
            [this](const QString& clave) { manejar("lsvConcepto_Click", [&] { ElegirConcepto(clave); }); });
    connect(lista(u"lsvConcepto"), &Selector::cerrada, this,
            [this] { manejar("lsvConcepto_LostFocus", [&] { Enfocar(lista(u"lsvConcepto"), "picDedCon"); }); });
    connect(lista(u"lsvEpigrafes"), &Selector::cerrada, this,
            [this] { manejar("lsvEpigrafes_LostFocus", [&] { Enfocar(lista(u"lsvEpigrafes"), "picDedEpi"); }); });
    // A concept's cell opens its list when clicked; a deduction's epigraph is centred as a line's is.
    for (int j = 1; j <= cZuno564Nuevo::Deducciones; ++j) {
      caja(n("txtDedCon564_", j))->installEventFilter(this);
      caja(n("txtDedEpi564_", j))->setAlignment(Qt::AlignCenter);
    }
    // The concepts' cells come after the buttons in the tab order.
    QStringList conceptos;
    for (int j = 1; j <= cZuno564Nuevo::Deducciones; ++j) conceptos << n("txtDedCon564_", j);
    TabTrasBotones(conceptos);
    RotulosDeMarco("fra564");
  }

 protected:
  void Cargado() override {
    auto* titulo = f_.control<QLabel>(u"lblTitDeducciones");
    titulo->setText(titulo->text().toUpper());
    // The quotas keep the regular weight of their design; only the bases and deductions are bold.
    for (int k = 1; k <= Lineas; ++k) f_.control<cajanum::CajaNum>(n("cnuCuota564_", k))->setFontBold(false);
    RellenarConceptos();
  }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::MouseButtonRelease && deduccionDe(objeto->objectName(), "txtDedCon564_"))
      for (const CeldaCodigo& c : celdas)
        if (objeto->objectName() == QLatin1String(c.caja))
          manejar((QByteArray(c.caja) + "_Click").constData(), [&] { AbrirCelda(c); });
    return VentanaAutoliquidacion::eventFilter(objeto, evento);
  }

  void AbrirCelda(const CeldaCodigo& c) override {
    const QString caja = QString::fromLatin1(c.caja);
    Selector* l = deduccionDe(caja, "txtDedEpi564_")   ? lista(u"lsvEpigrafes")
                  : deduccionDe(caja, "txtDedCon564_") ? lista(u"lsvConcepto")
                                                       : nullptr;
    if (!l) return VentanaAutoliquidacion::AbrirCelda(c);
    QWidget* boton = f_.control(QString::fromLatin1(c.boton));
    l->abrirEn(boton->mapTo(l->parentWidget(), QPoint(0, 0)), boton, caja);
  }

  void Presentado() override {
    for (int j = 1; j <= cZuno564Nuevo::Deducciones; ++j) {
      const bool conEpigrafe = !vacia(n("txtDedEpi564_", j));
      caja(n("txtDedEpi564_", j))->setFocusPolicy(conEpigrafe ? Qt::StrongFocus : Qt::ClickFocus);
      HabilitarCaja(caja(n("cnuDC564_", j)), conEpigrafe && !vacia(n("txtDedCon564_", j)));
    }
  }

 private:
  QLineEdit* caja(const QString& nombre) const { return f_.control<QLineEdit>(nombre); }
  Selector* lista(const char16_t* nombre) const { return f_.control<Selector>(QStringView(nombre)); }
  bool vacia(const QString& nombre) const { return caja(nombre)->text().trimmed().isEmpty(); }

  // The list is its column and a margin wide, and twice its height for the four headings.
  void RellenarConceptos() {
    static constexpr Selector::Columna columnas[] = {{{}, AnchoConcepto}};
    Selector* l = lista(u"lsvConcepto");
    const int alto = l->height();
    l->ponerColumnas(columnas);
    const bool desde = registro().Ejercicio() >= EjercicioConceptos;
    const std::span<const Concepto> conceptos = desde ? std::span<const Concepto>(conceptosDesde) : conceptosAntes;
    for (const Concepto& c : conceptos) l->anadirFila(QLatin1String(c.codigo), {CadenaIdioma(c.cadena)});
    l->resize(Pixeles(AnchoConcepto + MargenColumna), desde ? 2 * alto : alto);
  }

  // A deduction takes the code of the row; its concept's button has the focus.
  void ElegirEpigrafe(const QString& clave) {
    Selector* l = lista(u"lsvEpigrafes");
    const int j = deduccionDe(l->servido(), "txtDedEpi564_");
    if (!j || caja(l->servido())->text() == l->celda(clave, 0)) return;
    caja(l->servido())->setText(l->celda(clave, 0));
    Cambios();
    f_.control(n("picDedCon", j))->setFocus();
  }

  // A deduction takes the concept's caption; its amount has the focus.
  void ElegirConcepto(const QString& clave) {
    Selector* l = lista(u"lsvConcepto");
    const int j = deduccionDe(l->servido(), "txtDedCon564_");
    if (!j) return;
    caja(l->servido())->setText(l->celda(clave, 0));
    Cambios();
    if (QWidget* importe = caja(n("cnuDC564_", j)); importe->isEnabled()) importe->setFocus();
  }

  // A list closed without a pick for a deduction: the focus goes back to the cell's button.
  void Enfocar(const Selector* l, const char* boton) {
    const QString& servido = l->servido();
    if (deduccionDe(servido, "txtDedEpi564_") || deduccionDe(servido, "txtDedCon564_"))
      f_.control(n(boton, servido.mid(servido.lastIndexOf(u'_') + 1).toInt()))->setFocus();
  }
};

}  // namespace

const DisenoAutoliquidacion frmZuno564Nuevo{"frmZuno564Nuevo", diseno, 10680, 8895, 204,
                                            []() -> cZunoAutoliquidacion& { return g564Nuevo(); }, celdas,
                                            [](const DisenoAutoliquidacion& d) -> VentanaAutoliquidacion* {
                                              return new Ventana564Nuevo(d);
                                            }};
