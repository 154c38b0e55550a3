#pragma once

#include <QDateTime>
#include <exception>
#include <optional>

#include "DeclaracionNombrada.h"
#include "variant/Error.h"
#include "ventanas/DialogoZuno.h"
#include "ventanas/Formulario.h"

// The error report: shows the window's name, the error's location, the
// log's path and the error's cause, with its whole description behind
// "Mas", and writes them to a log file in the user's folder of error logs.
// Returns when the user has closed the report.
void ShowError(const QString& formulario, const QString& Evento, const QString& DescError);
// The same for an error: its cause as CausaError(e) words it.
void ShowError(const QString& formulario, const QString& Evento, const plataforma::Error& e);

// The user's folder of error logs, the program's folder of the user's data
// (QStandardPaths), made for the user alone; empty when it cannot be had so
// (it is a link, or another user's, or others may write into it): then no
// log is written.
QString CarpetaErrores();

// The cause of an error: its description without the locations that the
// routines on the way put in front of it.
QString CausaError(const QString& DescError);
// The cause of an error as a user reads it: the sentence it was raised with,
// a return it names worded as the list of returns names it (model, fiscal
// year, period), the fields that cannot be read left out; a new declarant
// or return refused for a code past 32 bits, in the user's language.
QString CausaError(const plataforma::Error& e);
// A return as the list of returns names it: its model, fiscal year and
// period, as far as they read.
QString NombreDeclaracion(const catalogo::DeclaracionNombrada& d);

// Runs a window's event handler. An error it raises is reported with the
// window's name and the handler's location ("MDIZuno.mnuAbrDec_Click"), and
// the program goes on: no error leaves a handler.
template <class F>
void ManejarEvento(const QString& formulario, const QString& evento, F&& manejador) {
  try {
    manejador();
  } catch (const plataforma::Error& e) {
    ShowError(formulario, evento, e);
  } catch (const std::exception& e) {
    ShowError(formulario, evento, QString::fromUtf8(e.what()));
  }
}

// The error-report window.
class frmZunoGestErrores : public DialogoZuno {
  Q_OBJECT
 public:
  frmZunoGestErrores();

  // Fills the window, writes the log and shows the window modally; `causa`
  // is what the report shows first, CausaError(DescError) when none is given.
  void Mostrar(const QString& formulario, const QString& Evento, const QString& DescError,
               const std::optional<QString>& causa = std::nullopt);

  // Writes the log file of a report made at `momento` into CarpetaErrores(),
  // under a name of its own: "Error" and the time ("yy-mm-dd hh-mm-ss"), and
  // " (2)" and on after another report of the same second; ".log". Answers
  // its path, or the empty text when no log could be written.
  static QString ErrorADisco(const QString& formulario, const QString& Evento, const QString& DescError,
                             const QDateTime& momento = QDateTime::currentDateTime());

  const Formulario& formulario() const { return f_; }

 private:
  void cmdMas_Click();
  Formulario f_;
};
