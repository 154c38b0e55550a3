#pragma once

#include <QPointer>
#include <functional>
#include <optional>

#include "production/PaginaProduccion.h"
#include "production/cZunoProduccion.h"
#include "ventanas/VentanaZuno.h"

// A page of the host's page table: the page `diseno` shows page `pagina` of
// the typology's return (TodasLasPaginas: every page number) for the
// fiscal years from `desde` (0: every year) until a later row of the same
// typology and page takes over.
struct PaginaModelo {
  static constexpr int TodasLasPaginas = -1;
  Long tipologia;
  int pagina;
  Long desde;
  const DisenoPagina* diseno;
};

// What a production model makes known to the host when the program starts:
// its record, and its pages' rows of the page table.
void RegistrarModeloProduccion(Long tipologia, cZunoProduccion& (*registro)(), std::span<const PaginaModelo> paginas);
// The record of a typology, or nullptr for one no model registered.
cZunoProduccion* RegistroProduccionDe(Long tipologia);
// The page that shows page `pagina` of the typology in that fiscal year, or nullptr when none does.
const DisenoPagina* PaginaDe(Long tipologia, int pagina, Long ejercicio);
// Every page of the typology, those that show it in that fiscal year first.
std::vector<const DisenoPagina*> PaginasDe(Long tipologia, Long ejercicio);
// The page of the typology that a page design shows: its number, or
// PaginaModelo::TodasLasPaginas for a model of one page; nullopt for a design the typology lacks.
std::optional<int> NumeroDePagina(Long tipologia, const DisenoPagina& diseno);

// Opens or closes a box: white and in the tab order, or grey and out of it;
// its text stays.
void AbrirCaja(QWidget* caja, bool abrir);
// Empties the amount boxes and the grade of a column (the digit that ends their names).
void VaciarColumna(const QList<QWidget*>& controles, QChar columna);

// The one window in which every production and stock-account return is
// entered, opened by the list of returns on the model's record, loaded: a
// header (the declarant, the establishment, the fiscal year, the period and
// the excise code) over one page of the return at a time, inside the frame
// "fraContenedor". The window holds no return data: it works on the record
// of the typology it was opened for. Saving writes a modified or new
// return (once its model's validation passes); cancelling, or closing the
// window any other way, asks first when the return was modified. However it
// closes, the list of returns comes back (not while the program ends).
class frmZunoProduccion : public VentanaZuno {
  Q_OBJECT
 public:
  frmZunoProduccion();
  // The page goes first, while the window it calls is whole.
  ~frmZunoProduccion() override;

  // Opens the window on the typology's record with its page 0, or brings the open one forward.
  static frmZunoProduccion* Abrir(Long tipologia);

  // Replaces the page on show by page `pagina` of the typology in the
  // record's fiscal year, which takes the focus on its first control and
  // shows from the window's top; without such a page the window is left without one.
  void InsertarControl(Long tipologia, int pagina);
  // Opens or closes each column of a page by its key box ("txt" + key +
  // column digit, grade boxes aside): the column's amount boxes are white
  // and take input while its key holds a code or any of them shows an
  // amount, so that nothing the record holds is hidden; the grade box and
  // its button take input while the key holds a code.
  void HabilitarCampos(const QList<QWidget*>& controles);
  // Saves the return when it needs saving, then goes back to the list.
  void GuardarDatos(Long tipologia);
  // Goes back to the list, asking first when the return was modified.
  void Cancelar(Long tipologia);
  // The page on show (nullptr: none).
  PaginaProduccion* pagina() const { return pagina_; }
  // A picture button of a page runs `accion` as a pending action.
  void alPulsarEnPagina(CajaImagen* boton, const QString& pagina, const char* procedimiento,
                        std::function<void()> accion) {
    alPulsarPendiente(boton, pagina, procedimiento, std::move(accion));
  }

 public slots:
  // The page on show shows the record again.
  void PresentarDatos();

 protected:
  bool Modificado() const override;
  void Form_Unload() override;

 private:
  void DatosCabecera(Long tipologia);
  void AnadirCaptions();

  Long tipologia_ = 0;
  QPointer<PaginaProduccion> pagina_;
};
