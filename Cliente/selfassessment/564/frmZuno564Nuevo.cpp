#include "selfassessment/564/frmZuno564Nuevo.h"

#include <QLabel>
#include <QLineEdit>

#include "selfassessment/564/ControlesLineas564.h"
#include "selfassessment/564/cZuno564Nuevo.h"
#include "servicios/Cadenas.h"
#include "ventanas/Selector.h"

namespace {

const Control propios[] = {
    {tipo::Etiqueta, "lblTitDeducciones", "", 600, 5950, 8200, 225, 193},
    {tipo::Etiqueta, "lblDedEpi", "", 600, 6250, 1100, 225, 19},
    {tipo::Etiqueta, "lblDedCon", "", 1750, 6250, 4050, 225, 221},
    {tipo::Etiqueta, "lblDedCuo", "", 6100, 6250, 2700, 225, 176},
    {tipo::Etiqueta, "lblDeduccion1", "", 240, 6530, 300, 225, "1"},
    {tipo::CajaTexto, "txtDedEpi564_1", "DEDEPI1", 600, 6500, 840, 285},
    {tipo::BotonLista, "picDedEpi1", "", 1440, 6500, 240, 285},
    {tipo::CajaTexto, "txtDedCon564_1", "DEDCON1", 1750, 6500, 4050, 285},
    {tipo::BotonLista, "picDedCon1", "", 5800, 6500, 240, 285},
    {tipo::Numerica<11>, "cnuDC564_1", "DEDCUO1", 6100, 6500, 2700, 285},
    {tipo::Etiqueta, "lblDeduccion2", "", 240, 6830, 300, 225, "2"},
    {tipo::CajaTexto, "txtDedEpi564_2", "DEDEPI2", 600, 6800, 840, 285},
    {tipo::BotonLista, "picDedEpi2", "", 1440, 6800, 240, 285},
    {tipo::CajaTexto, "txtDedCon564_2", "DEDCON2", 1750, 6800, 4050, 285},
    {tipo::BotonLista, "picDedCon2", "", 5800, 6800, 240, 285},
    {tipo::Numerica<11>, "cnuDC564_2", "DEDCUO2", 6100, 6800, 2700, 285},
    {tipo::Etiqueta, "lblDeduccion3", "", 240, 7130, 300, 225, "3"},
    {tipo::CajaTexto, "txtDedEpi564_3", "DEDEPI3", 600, 7100, 840, 285},
    {tipo::BotonLista, "picDedEpi3", "", 1440, 7100, 240, 285},
    {tipo::CajaTexto, "txtDedCon564_3", "DEDCON3", 1750, 7100, 4050, 285},
    {tipo::BotonLista, "picDedCon3", "", 5800, 7100, 240, 285},
    {tipo::Numerica<11>, "cnuDC564_3", "DEDCUO3", 6100, 7100, 2700, 285},
    {tipo::Etiqueta, "lblDeduccion4", "", 240, 7430, 300, 225, "4"},
    {tipo::CajaTexto, "txtDedEpi564_4", "DEDEPI4", 600, 7400, 840, 285},
    {tipo::BotonLista, "picDedEpi4", "", 1440, 7400, 240, 285},
    {tipo::CajaTexto, "txtDedCon564_4", "DEDCON4", 1750, 7400, 4050, 285},
    {tipo::BotonLista, "picDedCon4", "", 5800, 7400, 240, 285},
    {tipo::Numerica<11>, "cnuDC564_4", "DEDCUO4", 6100, 7400, 2700, 285},
    {tipo::Etiqueta, "lblDeduccion5", "", 240, 7730, 300, 225, "5"},
    {tipo::CajaTexto, "txtDedEpi564_5", "DEDEPI5", 600, 7700, 840, 285},
    {tipo::BotonLista, "picDedEpi5", "", 1440, 7700, 240, 285},
    {tipo::CajaTexto, "txtDedCon564_5", "DEDCON5", 1750, 7700, 4050, 285},
    {tipo::BotonLista, "picDedCon5", "", 5800, 7700, 240, 285},
    {tipo::Numerica<11>, "cnuDC564_5", "DEDCUO5", 6100, 7700, 2700, 285},
    {tipo::Etiqueta, "lblDeduccion6", "", 240, 8030, 300, 225, "6"},
    {tipo::CajaTexto, "txtDedEpi564_6", "DEDEPI6", 600, 8000, 840, 285},
    {tipo::BotonLista, "picDedEpi6", "", 1440, 8000, 240, 285},
    {tipo::CajaTexto, "txtDedCon564_6", "DEDCON6", 1750, 8000, 4050, 285},
    {tipo::BotonLista, "picDedCon6", "", 5800, 8000, 240, 285},
    {tipo::Numerica<11>, "cnuDC564_6", "DEDCUO6", 6100, 8000, 2700, 285},
    {tipo::Etiqueta, "lblDeduccion7", "", 240, 8330, 300, 225, "7"},
    {tipo::CajaTexto, "txtDedEpi564_7", "DEDEPI7", 600, 8300, 840, 285},
    {tipo::BotonLista, "picDedEpi7", "", 1440, 8300, 240, 285},
    {tipo::CajaTexto, "txtDedCon564_7", "DEDCON7", 1750, 8300, 4050, 285},
    {tipo::BotonLista, "picDedCon7", "", 5800, 8300, 240, 285},
    {tipo::Numerica<11>, "cnuDC564_7", "DEDCUO7", 6100, 8300, 2700, 285},
    {tipo::Etiqueta, "lblDeduccion8", "", 240, 8630, 300, 225, "8"},
    {tipo::CajaTexto, "txtDedEpi564_8", "DEDEPI8", 600, 8600, 840, 285},
    {tipo::BotonLista, "picDedEpi8", "", 1440, 8600, 240, 285},
    {tipo::CajaTexto, "txtDedCon564_8", "DEDCON8", 1750, 8600, 4050, 285},
    {tipo::BotonLista, "picDedCon8", "", 5800, 8600, 240, 285},
    {tipo::Numerica<11>, "cnuDC564_8", "DEDCUO8", 6100, 8600, 2700, 285},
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
const CeldaCodigo deducciones[] = {
    {"txtDedEpi564_1", "picDedEpi1", true, {"txtDedCon564_1", "cnuDC564_1"}},
    {"txtDedCon564_1", "picDedCon1", false},
    {"txtDedEpi564_2", "picDedEpi2", true, {"txtDedCon564_2", "cnuDC564_2"}},
    {"txtDedCon564_2", "picDedCon2", false},
    {"txtDedEpi564_3", "picDedEpi3", true, {"txtDedCon564_3", "cnuDC564_3"}},
    {"txtDedCon564_3", "picDedCon3", false},
    {"txtDedEpi564_4", "picDedEpi4", true, {"txtDedCon564_4", "cnuDC564_4"}},
    {"txtDedCon564_4", "picDedCon4", false},
    {"txtDedEpi564_5", "picDedEpi5", true, {"txtDedCon564_5", "cnuDC564_5"}},
    {"txtDedCon564_5", "picDedCon5", false},
    {"txtDedEpi564_6", "picDedEpi6", true, {"txtDedCon564_6", "cnuDC564_6"}},
    {"txtDedCon564_6", "picDedCon6", false},
    {"txtDedEpi564_7", "picDedEpi7", true, {"txtDedCon564_7", "cnuDC564_7"}},
    {"txtDedCon564_7", "picDedCon7", false},
    {"txtDedEpi564_8", "picDedEpi8", true, {"txtDedCon564_8", "cnuDC564_8"}},
    {"txtDedCon564_8", "picDedCon8", false},
};

constexpr auto diseno = ConCabecera(ControlesPrimerasLineas564, propios);
constexpr auto celdas = Unir(CeldasPrimerasLineas564, deducciones);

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
    l->abrirEn(f_.control(QString::fromLatin1(c.boton))->mapTo(l->parentWidget(), QPoint(0, 0)), caja);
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
