#pragma once


#include "printing/RutinasImpresion.h"
#include "ventanas/DialogoZuno.h"
#include "ventanas/Formulario.h"

// The print dialog: the copies to print, the presentation date put on them,
// and the printer set-up. Aceptar asks, when the printer writes a file, which
// file, and before a print replaces forms already filled; it stores the
// choices in gImprimir and the print starts once the dialog has gone.
class frmZunoImp : public DialogoZuno {
  Q_OBJECT
 public:
  explicit frmZunoImp(QWidget* padre = nullptr);
  const Formulario& formulario() const { return f_; }

  // Shows the dialog for the return held in gImprimir, of the declarant of
  // that NIF, and prints it with the routine when the user accepts (never for
  // a current declarant with data that cannot be read: it names them); with
  // `validar`, only once the record's ValidarDatos answers True (it shows the
  // errors otherwise). A print to a file says which file it wrote.
  static void Imprimir(const RutinaImpresion& rutina, const QString& nif, bool validar = false);

  // The date texts of the interface language: "dd/mm/yyyy" in Spanish,
  // "yyyy/mm/dd" in Basque; a date number is yyyymmdd.
  // The empty date: "__/__/____" or "____/__/__".
  static QString FechaVacia();
  // True for the empty date and for a valid date of year `minimo` or later.
  static bool EsFecha(const QString& texto, Integer minimo = 0);
  // 0 for the empty date, -1 for a text EsFecha refuses, else yyyymmdd.
  static Long StringToLong(const QString& texto, Integer minimo = 0);
  // The date of a number yyyymmdd (ddmmyyyy with `invertido`); the empty date
  // for a number below 1 or no valid date.
  static QString LongToString(Long fecha, bool invertido = false);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void AnadirCaptions();
  void HabilitarControles();
  bool FechaIncorrecta();
  void GuardarOpciones(cZunoImprimir& opciones) const;
  void Aceptar();
  bool OpcionesImpresora();
  bool ImpresoraLista();
  bool FicheroListo();
  bool FormulariosListos(const cZunoImprimir& elegidas);
  QString ElegirFichero(const QString& propuesto);
  // The return's file in the folder of the last file printed to.
  QString FicheroPropuesto() const;

  Formulario f_;
  RutinaImpresion rutina_{};   // draws on the printer unless told
  QString nif_;
  QString ficheroAjustes_;     // the file chosen in this dialog's printer set-up
};
