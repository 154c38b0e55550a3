#pragma once

#include <QDateTime>
#include <QDialog>
#include <exception>

#include "variant/Error.h"
#include "ventanas/Formulario.h"

// The error report: shows the window's name, the error's location and its
// description, and writes them to a log file in the temporary folder.
// Returns when the user has closed the report.
void ShowError(const QString& formulario, const QString& Evento, const QString& DescError);

// Runs a window's event handler. An error it raises is reported with the
// window's name and the handler's location ("MDIZuno.mnuAbrDec_Click"), and
// the program goes on: no error leaves a handler.
template <class F>
void ManejarEvento(const QString& formulario, const QString& evento, F&& manejador) {
  try {
    manejador();
  } catch (const plataforma::Error& e) {
    ShowError(formulario, evento, e.description());
  } catch (const std::exception& e) {
    ShowError(formulario, evento, QString::fromUtf8(e.what()));
  }
}

// The error-report window.
class frmZunoGestErrores : public QDialog {
  Q_OBJECT
 public:
  frmZunoGestErrores();

  // Fills the window, writes the log and shows the window modally.
  void Mostrar(const QString& formulario, const QString& Evento, const QString& DescError);

  // Writes the log file of a report made at `momento`; answers its path,
  // also when the file could not be written.
  static QString ErrorADisco(const QString& formulario, const QString& Evento, const QString& DescError,
                             const QDateTime& momento = QDateTime::currentDateTime());

  const Formulario& formulario() const { return f_; }

 private:
  void cmdMas_Click();
  Formulario f_;
};
