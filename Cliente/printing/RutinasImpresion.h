#pragma once

#include <QString>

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
  bool dibuja = true;  // draws on the printer (not the PDF forms)
};

// The print routines are registered when the program starts.
void RegistrarImpresion(const RutinaImpresion& rutina);
const RutinaImpresion* ImpresionRegistrada(const QString& nombre);
