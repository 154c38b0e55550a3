#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "ImpresionAPdf.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "printing/frmZunoImp.h"
#include "ventanas/Errores.h"
#include "ventanas/frmZunoListaErrores.h"

// Printing a return from the list of returns, on the window fixture `Base`:
// the print dialog answered with the taxpayer's copy onto a PDF file, the
// check's error list and the error report answered should they show. Each
// modal window is answered only while the print runs, so none is left waiting.
template <class Base>
struct ImpresionDesdeLista : Base {
  ImpresionAPdf salida{"impreso.pdf"};
  QStringList errores;  // the lines of the validation-error list, if it showed
  QString informe;      // the error report's texts, if it showed
  bool dialogo = false; // the print dialog showed

  void imprimir(Long secdec) {
    if (frmZunoListaDeclaraciones* abierta = frmZunoListaDeclaraciones::abierta()) abierta->Descargar();
    frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::Abrir();
    ASSERT_TRUE(elegir(lista->formulario().control<QTreeWidget>(u"lsvDeclaraciones"), QString::number(secdec)));
    EleccionPdf eleccion({salida.pdf});
    SiSeAbre<frmZunoImp> opciones([&](frmZunoImp* d) {
      dialogo = true;
      pulsar(d->formulario().control(u"chkint"));
      pulsar(d->formulario().control(u"picAceptar"));
    });
    SiSeAbre<frmZunoListaErrores> lineas([&](frmZunoListaErrores* w) {
      errores = textos(w->formulario().control<QTreeWidget>(u"lstListaErrores"));
      pulsar(w->formulario().control(u"picAceptar"));
    });
    SiSeAbre<frmZunoGestErrores> fallo([&](frmZunoGestErrores* w) {
      for (const QLineEdit* l : w->findChildren<QLineEdit*>()) informe += l->text() + u'\n';
      for (const QPlainTextEdit* l : w->findChildren<QPlainTextEdit*>()) informe += l->toPlainText() + u'\n';
      w->reject();
    });
    pulsar(lista->formulario().control(u"picImprimir"));
    lista->Descargar();
  }
};
