#pragma once

#include <QWidget>

#include "shell/Formulario.h"

// The second step of the export: the file to write (by default
// "Declaran.txt" in the program's folder), the export with its progress,
// and its end.
class frmZunoFicheroAExportar : public QWidget {
  Q_OBJECT
 public:
  explicit frmZunoFicheroAExportar(QWidget* padre = nullptr);

  void AnadirCaptions();
  void InicializarDatos();

  const Formulario& formulario() const { return f_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Aceptar();
  void Cancelar();
  void Explorar();
  // Writes one line per chosen declarant; false when nothing was written
  // (the overwrite declined, or an error, reported).
  bool ExportarDeclarantes();
  QStringList Lineas(QStringList& excluidos);
  void volverAlInicio();
  template <class F>
  void manejar(const char* procedimiento, F&& manejador);

  Formulario f_;
};
