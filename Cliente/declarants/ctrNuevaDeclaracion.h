#pragma once

#include <QWidget>

#include "variant/Variant.h"
#include "ventanas/Formulario.h"
#include "ventanas/Selector.h"

class QKeyEvent;

// The new-return panel at the right of a declarant's list of returns: it
// collects the header of a new return (fiscal year, model, period, competent
// administration, later tariff, excise code and establishment) into
// gNuevaDec, validates and saves it; on a saved return it changes the excise
// code and establishment data only. It tells its host when it opens and when
// it ends (its controls hidden), so that the host gives the window to it and
// then takes it back.
class ctrNuevaDeclaracion : public QWidget {
  Q_OBJECT
 public:
  explicit ctrNuevaDeclaracion(QWidget* padre);

  const Formulario& formulario() const { return f_; }

 public slots:
  // Opens the panel for a new return, proposing the period after the
  // declarant's last return.
  void NuevaDeclaracion();
  // Opens the panel on the saved return of that code, its fiscal year,
  // model, period, administration and tariff locked.
  void EditarCAE(plataforma::Long csdc);

 signals:
  // The panel opens: the host's own buttons and lists are to be out of use.
  void abierto();
  // The panel ended, its controls hidden: the host gives the list side back.
  void cerrado();
  // The header was saved (a new return, or a saved one's excise code): the
  // return is to be opened. gNuevaDec still holds the header and its Estado.
  void declaracionCreada(plataforma::Long secdec);

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  // The panel's pick lists.
  enum class Lista { Modelo, Periodo, CAE, AdmCom };

  void MostrarPanel();
  void PresentarNuevaDec();
  void FormatoAutoliquidacion();
  void FormatoProduccion();
  void ComprobarEjercicio(bool Forzar);
  void OtroEjercicio();
  void BorrarEjercicio();
  bool ComprobarPeriodo(const QString& caption);
  void AbrirSelector(Lista s);
  void TomarElemento(Lista s, const QString& clave, Selector::Gesto gesto);
  bool TeclaEnBoton(Lista s, const QKeyEvent& tecla);
  void Aceptar();
  void Cerrar();
  void OcultarControles();
  // Hides the panel's controls and tells the host.
  void Terminar();
  template <class F>
  void manejar(const char* procedimiento, F&& manejador);

  Selector* lista(Lista s) const;
  QWidget* boton(Lista s) const;
  QWidget* caja(Lista s) const;

  Formulario f_;
  bool Saliendo = false;
};
