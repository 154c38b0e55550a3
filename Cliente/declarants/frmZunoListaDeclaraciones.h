#pragma once

#include "declarants/AperturaDeclaraciones.h"
#include "ventanas/VentanaZuno.h"

class QTreeWidget;
class ctrNuevaDeclaracion;

// The declarant's working window: the list of the current declarant's
// returns, from which a return is opened, printed, deleted or created (the
// new-return panel sits at its right, in the widget "fraNuevaDeclaracion").
class frmZunoListaDeclaraciones : public VentanaZuno {
  Q_OBJECT
 public:
  frmZunoListaDeclaraciones();

  // Opens the window on the current declarant (or brings it forward).
  static frmZunoListaDeclaraciones* Abrir();
  // A return's window that unloads goes back to the list, whichever way it
  // closes; while the program ends, to no window.
  static void Volver();
  // The open window, or nullptr.
  static frmZunoListaDeclaraciones* abierta();

  // Opens a return in its model's window or, with `impresion`, hands it to
  // the model's print routine; `estado` is 0 while the return is being
  // created by the new-return panel. False when the model cannot be opened yet.
  bool AbrirDeclaracion(const CabeceraDeclaracion& c, Long estado, bool imprimir = false);

 public slots:
  void RellenarListaDeclaraciones();
  // Shows the focus frame of that name alone.
  void MarcarBoton(const QString& forma);
  // The new-return panel saved the header of a return: it opens.
  void DeclaracionCreada(Long secdec);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void Descartar() override;

 private:
  void Form_Load();
  void InicializarLista();
  void AnadirCaptions();
  void Salir();
  void VerDatos();
  void EditarDeclarante();
  void BorrarSeleccionada();
  void ComprobarCAE564();
  void HabilitarBotones(bool habilitar);
  void CaptionEditar();
  void lsvDeclaraciones_DblClick();
  void ImprimirDeclaracion();
  void NuevaDeclaracion();
  void EditarCAE();
  // While the new-return panel is open the window's own buttons and lists
  // are out of use; when it ends the list side is given back.
  void ModoPanel();
  void ModoLista();
  // The header of the buffer's row of that return code; false when none.
  bool Cabecera(Long secdec, CabeceraDeclaracion& c) const;
  void ModeloNoDisponible(const QString& modelo);
  // The damaged fields of the selected return (empty: none, or nothing selected).
  QString Danada() const;
  // A damaged return selected is said, naming what is damaged; true when it is.
  bool AvisarDanada();
  QTreeWidget* lista() const;

  ctrNuevaDeclaracion* panel_ = nullptr;
  bool panelNuevo_ = false;
};
