#pragma once

#include "ventanas/VentanaZuno.h"

// The second step of the export: the file to write (by default
// "Declaran.txt" in the program's folder), the export with its progress,
// and its end.
class frmZunoFicheroAExportar : public VentanaZuno {
  Q_OBJECT
 public:
  frmZunoFicheroAExportar();

  // Shows the window, centred in the main window.
  static void Abrir();

  void AnadirCaptions();
  void InicializarDatos();

 protected:
  void Form_Unload() override;

 private:
  void Aceptar();
  void Cancelar();
  void Explorar();
  // Writes one line per chosen declarant; false when nothing was written
  // (the overwrite declined, or an error, reported).
  bool ExportarDeclarantes();
  QStringList Lineas(QStringList& excluidos);
  void volverAlInicio();
};
