#include "selfassessment/564/frmZuno564Nuevo.h"

#include <QLabel>
#include <QLineEdit>

#include "selfassessment/564/ControlesLineas564.h"
#include "selfassessment/564/cZuno564Nuevo.h"
#include "servicios/Cadenas.h"
#include "ventanas/Selector.h"

namespace {

// Deduction K at 6500 + 300 (K - 1) twips: epigraph, concept and amount.
constexpr auto lineasDeducciones = PorLinea<1, cZuno564Nuevo::Deducciones>([]<int K> {
  constexpr int y = 6500 + 300 * (K - 1);
  return std::to_array<Control>({
      {tipo::Etiqueta, ConNumero<"lblDeduccion#", K>, "", 240, y + 30, 300, 225, ConNumero<"#", K>},
      {tipo::CajaTexto, ConNumero<"txtDedEpi564_#", K>, ConNumero<"DEDEPI#", K>, 600, y, 840, 285},
      {tipo::BotonLista, ConNumero<"picDedEpi#", K>, "", 1440, y, 240, 285},
      {tipo::CajaTexto, ConNumero<"txtDedCon564_#", K>, ConNumero<"DEDCON#", K>, 1750, y, 4050, 285},
      {tipo::BotonLista, ConNumero<"picDedCon#", K>, "", 5800, y, 240, 285},
      {tipo::Numerica<11>, ConNumero<"cnuDC564_#", K>, ConNumero<"DEDCUO#", K>, 6100, y, 2700, 285},
  });
});

const Control titulosDeducciones[] = {
    {tipo::Etiqueta, "lblTitDeducciones", "", 600, 5950, 8200, 225, 193},
    {tipo::Etiqueta, "lblDedEpi", "", 600, 6250, 1100, 225, 19},
    {tipo::Etiqueta, "lblDedCon", "", 1750, 6250, 4050, 225, 221},
    {tipo::Etiqueta, "lblDedCuo", "", 6100, 6250, 2700, 225, 176},
};

const Control propios[] = {
    {tipo::Etiqueta, "lblCuotaInt", "", 3300, 9030, 2300, 225, 12},
    {tipo::Etiqueta, "lblLinea17", "", 5750, 9030, 300, 225, "17"},
    {tipo::Etiqueta, "lblCuota564_17", "CUOINT", 6100, 9000, 2700, 285},
    {tipo::Etiqueta, "lblDeducciones", "", 3300, 9405, 2300, 225, 193},
    {tipo::Etiqueta, "lblLinea18", "", 5750, 9405, 300, 225, "18"},
    {tipo::Etiqueta, "lblCuotaDed564_17", "CUODED", 6100, 9375, 2700, 285},
    {tipo::Etiqueta, "lblCuotaIng", "", 3300, 9780, 2300, 225, 87},
    {tipo::Etiqueta, "lblLinea19", "", 5750, 9780, 300, 225, "19"},
    {tipo::Etiqueta, "lblCuota564_119", "CUOING", 6100, 9750, 2700, 285},
    {tipo::BotonAceptar, "picGuardar", "", 5500, 10290, 1575, 345, 28},
    {tipo::BotonCancelar, "picCancelar", "", 7225, 10290, 1575, 345, 29},
    {tipo::Selector, "lsvEpigrafes", "", 0, 0, 5500, 3855},
    {tipo::Selector, "lsvConcepto", "", 0, 0, 5000, 1290},
};

// The deduction cells: Delete in an epigraph empties its deduction.
constexpr auto deducciones = PorLinea<1, cZuno564Nuevo::Deducciones>([]<int K> {
  return std::to_array<CeldaCodigo>({
      {ConNumero<"txtDedEpi564_#", K>, ConNumero<"picDedEpi#", K>, true,
       {ConNumero<"txtDedCon564_#", K>, ConNumero<"cnuDC564_#", K>}},
      {ConNumero<"txtDedCon564_#", K>, ConNumero<"picDedCon#", K>, false},
  });
});

constexpr auto diseno = ConCabecera564(ControlesLineas564<1, 12>, titulosDeducciones, lineasDeducciones, propios);
constexpr auto celdas = Unir(CeldasLineas564<1, 12>, deducciones);

// The concepts of a deduction by the return's fiscal year, keyed by their
// codes: before 2009 the two legal grounds, from 2009 the four headings.
struct Concepto {
  const char* codigo;
  int cadena;
};
constexpr Long EjercicioConceptos = 2009;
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
    // A concept's cell opens its list when clicked.
    for (int j = 1; j <= cZuno564Nuevo::Deducciones; ++j) caja(n("txtDedCon564_", j))->installEventFilter(this);
  }

 protected:
  void Cargado() override {
    auto* titulo = f_.control<QLabel>(u"lblTitDeducciones");
    titulo->setText(titulo->text().toUpper());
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

  void RellenarConceptos() {
    static constexpr Selector::Columna columnas[] = {{{}, 5000}};
    Selector* l = lista(u"lsvConcepto");
    l->ponerColumnas(columnas);
    const std::span<const Concepto> conceptos =
        registro().Ejercicio() < EjercicioConceptos ? std::span<const Concepto>(conceptosAntes) : conceptosDesde;
    for (const Concepto& c : conceptos) l->anadirFila(QLatin1String(c.codigo), {CadenaIdioma(c.cadena)});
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

const DisenoAutoliquidacion frmZuno564Nuevo{"frmZuno564Nuevo", diseno, 9240, 11035, 204,
                                            []() -> cZunoAutoliquidacion& { return g564Nuevo(); }, celdas,
                                            [](const DisenoAutoliquidacion& d) -> VentanaAutoliquidacion* {
                                              return new Ventana564Nuevo(d);
                                            }};
