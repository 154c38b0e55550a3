#pragma once

#include <QHash>
#include <QStringList>
#include <array>
#include <span>
#include <string_view>
#include <unordered_map>

#include "selfassessment/cZunoAutoliquidacion.h"
#include "ventanas/VentanaZuno.h"

namespace cajanum {
class CajaNum;
}
class Selector;

class VentanaAutoliquidacion;

// What a quota typed over a line's computed one becomes when its box is left.
enum class CuotaTecleada {
  // A positive amount gives way to the computed one; blank, zero or negative, the quota is 0.
  Calculada,
  // Blank or zero, the quota is 0; any other amount, a negative one too,
  // gives way to the computed one.
  SoloCero,
  // The amount stands when it is near the computed one (ComprobarMargen, mode 2:
  // within 15 or 0,05 %); otherwise it is refused with a message and the
  // stored quota shows again.
  Margen,
};

// A code cell of a return window: a box the user cannot type into, filled
// from the pick list that its picture button opens (the button shows the
// focused picture while it has the focus). With `suprimir` the
// Delete key released in it empties it and the boxes of `vaciar` (its
// line's), and the window is bound; a line's description goes with its code.
struct CeldaCodigo {
  const char* caja;
  const char* boton;
  bool suprimir = true;
  std::array<const char*, 3> vaciar = {};
  // The button at whose height the list opens (nullptr: the cell's own).
  const char* alturaLista = nullptr;
};

// Lines of a window open only while one of the record's `campos` is above
// 0: `controles` (boxes and labels, by name) are white and take input while
// they are open, grey and closed otherwise. Lines that close are emptied,
// so that the record holds nothing of them; with `guardan`, the window keeps
// what their boxes held and shows it again, bound, when they reopen, and
// leaving the box of `anulaSiCero` at 0 sets the design's `anuladasConCuota`
// to 0 for good. They follow the record each time it is shown; `alSalir`,
// they open as designed and follow only what the boxes of `campos` hold
// when one of those boxes is left.
struct LineasCondicionadas {
  std::span<const char* const> controles;
  std::span<const char* const> campos;
  bool alSalir = false;
  bool guardan = false;
  const char* anulaSiCero = nullptr;
};

// A self-assessment return window as its model declares it: its name (the
// model catalogue's), its design, its size in twips, the string id of its
// caption and its record; its code cells, and the window class when the
// model's window adds behaviour of its own; the lines it opens and closes,
// whether its excise code is captioned "CIE" for a code with "LE" at its
// 6th character, and the rule of its typed quotas. The design's boxes and labels carry the tags of the
// record's fields they show; the header labels are named "lblEjer",
// "lblPer", "lblCAE" (the return's), "lblAdmComValue" (the name of its
// competent administration, when it has one) and "lblDNI", "lblDec" (the
// declarant's), and the buttons "picGuardar" and "picCancelar".
struct DisenoAutoliquidacion {
  const char* nombre;
  std::span<const Control> diseno;
  int ancho, alto;
  int titulo;
  cZunoAutoliquidacion& (*registro)();
  std::span<const CeldaCodigo> celdas = {};
  VentanaAutoliquidacion* (*crear)(const DisenoAutoliquidacion& diseno) = nullptr;
  const LineasCondicionadas* condicionadas = nullptr;
  bool cie = false;
  CuotaTecleada cuota = CuotaTecleada::Calculada;
  // The boxes set to 0 when a typed quota makes its line's quota 0.
  std::span<const char* const> anuladasConCuota = {};
  // The bases in which a typed digit does not force their line's recomputation.
  std::span<const char* const> basesSinMarca = {};
  // A zero typed in a base forces its line's recomputation too.
  bool ceroMarca = false;
  // The window shows the record again each time it is activated.
  bool presentarAlActivar = false;
  // The bases take no minus sign (the other amounts do).
  bool basesSinSigno = false;
  // Labels of other numbers framed as the labels of amounts are.
  std::span<const char* const> enmarcadas = {};
};

// The head of every return window, in twips: the declarant, the return's
// fiscal year, period and excise code.
inline constexpr Control CabeceraAutoliquidacion[] = {
    {tipo::Etiqueta, "lblDatosDte", "", 240, 120, 4000, 285, 74},
    {tipo::Forma, "shpDeclarante", "", 120, 390, 8880, 480},
    {tipo::Etiqueta, "lblNIF", "", 240, 510, 700, 225, 59},
    {tipo::Etiqueta, "lblDNI", "", 1000, 510, 1800, 225},
    {tipo::Etiqueta, "lblDeclarante", "", 3000, 510, 900, 225, 60},
    {tipo::Etiqueta, "lblDec", "", 3950, 510, 4900, 225},
    {tipo::Etiqueta, "lblDatosDeclaracion", "", 240, 1000, 4000, 285, 103},
    {tipo::Forma, "shpDeclaracion", "", 120, 1270, 8880, 480},
    {tipo::Etiqueta, "lblEjercicio", "", 240, 1390, 1000, 225, 37},
    {tipo::Etiqueta, "lblEjer", "", 1300, 1390, 700, 225},
    {tipo::Etiqueta, "lblPeriodo", "", 2200, 1390, 1000, 225, 38},
    {tipo::Etiqueta, "lblPer", "", 3250, 1390, 1800, 225},
    {tipo::Etiqueta, "lblTitCAE", "", 5300, 1390, 600, 225, 215},
    {tipo::Etiqueta, "lblCAE", "", 5950, 1390, 2000, 225},
};

// The headings of tax lines of an epigraph each (epigraph from 600, rate
// from 1700, base from 3300, quota from 6100), whose first row goes at 2250.
inline constexpr Control TitulosLineas[] = {
    {tipo::Etiqueta, "lblEpigrafe", "", 600, 1950, 1000, 225, 19},
    {tipo::Etiqueta, "lblTipo", "", 1700, 1950, 1500, 225, 10},
    {tipo::Etiqueta, "lblBaseLiq", "", 3300, 1950, 2700, 225, 23},
    {tipo::Etiqueta, "lblCuota", "", 6100, 1950, 2700, 225, 176},
};

// A window of epigraph lines: the head and the lines' headings above, then the model's own rows.
template <class... Partes>
constexpr auto ConCabecera(const Partes&... propios) {
  return Unir(CabeceraAutoliquidacion, TitulosLineas, propios...);
}

// The window in which the user fills in one self-assessment return, opened
// by the list of returns on its record, loaded. Leaving a box binds every
// box of the window to the record; the binder recomputes the line quotas
// and the totals, and the window shows the record again. A digit typed in a
// base recomputes its line when the base is left, even when the amount ends
// as it was; an amount typed over a line's quota follows the design's rule. Read-only boxes show what the binder computes and take no
// typing. Saving validates a modified return and writes it when it has no
// error; cancelling, or closing, a modified return asks first. A save, a
// cancel or the close box brings the list back. A line whose code is blank shows no rate.
//
// A design holding the pick list "lsvEpigrafes" picks its lines' epigraphs
// from the rate list in force: a line's code cell opens it, and a pick sets
// the line's code, rate and degree flag (its degree back to 0) and
// recomputes it; a line takes a base once it has an epigraph, and a degree
// when its epigraph is taxed by degree or it holds one.
class VentanaAutoliquidacion : public VentanaZuno {
  Q_OBJECT
 public:
  explicit VentanaAutoliquidacion(const DisenoAutoliquidacion& diseno);

  // Opens the window of the design on its record, or brings the open one forward.
  static VentanaAutoliquidacion* Abrir(const DisenoAutoliquidacion& diseno);

  cZunoAutoliquidacion& registro() const { return registro_; }

 public slots:
  // Shows the record: its fields in the boxes and labels, the header.
  void PresentarDatos();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  bool Modificado() const override { return registro_.Modificado(); }
  void Form_Unload() override;
  // With the design's `presentarAlActivar`, the record shows again; a box
  // being typed in keeps what was typed (it shows the record when left).
  void Form_Activate() override;
  // The model's own work after the record is shown (the enabling of its boxes).
  virtual void Presentado() {}
  // The model's own work once its window has loaded.
  virtual void Cargado() {}
  // The model's own work once a base, degree or other amount box it holds has been left.
  virtual void Salido(const QWidget*) {}
  // A code cell's button pressed: the pick list of the epigraphs opens for
  // a line's epigraph; a model opens its other cells' lists.
  virtual void AbrirCelda(const CeldaCodigo& celda);
  // The model's own work before Delete empties a code cell.
  virtual void AlSuprimir(const CeldaCodigo&) {}
  // The walk of the change detection; the bases of `recalcular` and those
  // marked by a digit recompute their lines.
  void Cambios(QStringList recalcular = {});
  // An open box is white and takes input; a closed one is grey.
  static void HabilitarCaja(QWidget* caja, bool abierta);
  // The controls named come after the buttons in the tab order, in that order.
  void TabTrasBotones(const QStringList& nombres);
  // The labels the design captions that stand inside the shape `marco` take
  // the look of a frame's caption labels.
  void RotulosDeMarco(const char* marco);
  // The tag of a field and the control that shows it (nullptr: none).
  QString tagDe(const char* campo) const;
  QWidget* controlDe(const char* campo) const;

 private:
  void Form_Load();
  void ConectarCelda(const CeldaCodigo& celda);
  void Suprimir(const CeldaCodigo& celda);
  void FormatearCajaNums();
  void AnadirCaptions();
  // Opens or closes the design's conditioned lines.
  void HabilitarLineas(bool abiertas);
  // Whether they are open: as the record's fields are, or, for lines that
  // follow their boxes, as they were left.
  bool LineasAbiertas() const;
  // Whether one of the fields is above 0, in the record or in the box that shows it.
  bool CamposPositivos(bool enCajas) const;
  // Whether the lines follow that box.
  bool SigueA(const QWidget* caja) const;
  void EntrarEnLineas();
  void Conectar(cajanum::CajaNum* caja);
  void Entrar(cajanum::CajaNum* caja);
  void Salir(cajanum::CajaNum* caja, Qt::FocusReason razon);
  void SalirCuota(cajanum::CajaNum* caja, const LineaImpuesto& linea);
  void SalirCuotaMargen(cajanum::CajaNum* caja, const LineaImpuesto& linea);
  // The design's `anuladasConCuota` set to 0, nothing of them kept.
  void Anular();
  // Empties the boxes of closed lines, or fills those of open ones with what
  // they held; whether a box changed.
  bool ApartarLineas();
  void Guardar();
  // The line whose base (or quota) the control shows; nullptr when none.
  const LineaImpuesto* lineaDe(const QWidget* control, const char* LineaImpuesto::*campo) const;
  // The pick list of the epigraphs.
  void ConectarLista();
  void RellenarLista();
  // Opens each line's base by its epigraph, and its degree by the epigraph's flag.
  void HabilitarEpigrafes();
  void Elegir(const QString& clave);
  void CerrarLista();
  // The line whose epigraph box has that name, and its code cell; nullptr when none.
  const LineaImpuesto* lineaDeCaja(const QString& caja) const;
  const CeldaCodigo* celdaDeLinea(const LineaImpuesto& linea) const;

  const DisenoAutoliquidacion& diseno_;
  cZunoAutoliquidacion& registro_;
  std::unordered_map<std::string_view, QWidget*> controlesDeCampo_;  // the control showing each field, by name
  Selector* lista_ = nullptr;
  Variant epigrafes_;  // the rate list the pick list was filled from
  QStringList marcadas_;  // bases in which a digit was typed since the last walk
  QHash<QString, QString> apartadas_;  // what the boxes of closed lines held, by box
  bool abiertas_ = true;  // whether the conditioned lines are open
};
