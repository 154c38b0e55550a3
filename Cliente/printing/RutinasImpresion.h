#pragma once

#include <QString>
#include <QStringList>

#include "printing/Impresora.h"
#include "printing/cZunoImprimir.h"

// The kinds of copy, in the order a print makes them.
enum class Ejemplar : Long { Borrador = 0, Administracion = 1, Interesado = 2, Banco = 3 };

// A print routine as the model catalogue names it: it prints one copy of the
// return held in the print options, drawing on the printer given, or making
// its own document (the PDF forms) and drawing nothing.
struct RutinaImpresion {
  QString nombre;
  void (*ejemplar)(const cZunoImprimir& opciones, Ejemplar tipo, Impresora& impresora);
  // The files a routine that draws nothing writes for the chosen copies of
  // the return of the declarant of that NIF; none for one that draws.
  QStringList (*formularios)(const cZunoImprimir& opciones, const QString& nif) = nullptr;
  bool dibuja() const { return formularios == nullptr; }
};

// The print routines are registered when the program starts.
void RegistrarImpresion(const RutinaImpresion& rutina);
const RutinaImpresion* ImpresionRegistrada(const QString& nombre);
