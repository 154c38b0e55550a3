#pragma once

#include <QPointer>
#include <functional>
#include <optional>

#include "production/ModelosProduccion.h"
#include "production/PaginaProduccion.h"
#include "production/cZunoProduccion.h"
#include "ventanas/VentanaZuno.h"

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
  // Saves the return when it needs saving, then goes back to the list.
  void GuardarDatos(Long tipologia);
  // Goes back to the list, asking first when the return was modified.
  void Cancelar(Long tipologia);
  // The page on show (nullptr: none).
  PaginaProduccion* pagina() const { return pagina_; }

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
