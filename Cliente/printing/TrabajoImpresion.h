#pragma once

#include <QList>
#include <QString>

#include "printing/RutinasImpresion.h"

class QPrinter;

// The copies chosen in the options, in the order a print makes them:
// administration, taxpayer, draft, bank.
QList<Ejemplar> EjemplaresElegidos(const cZunoImprimir& opciones);
// The banner printed on a copy, "ZIRRIBORROA / BORRADOR".
QString TextoEjemplar(Ejemplar tipo);
// The code of a copy in the names of the PDF forms: "BO", "AD", "IN", "BA".
QString CodigoEjemplar(Ejemplar tipo);

// Prints the chosen copies of the return, each a document of its own drawn by
// the routine. A failure is reported through the error report: the copy being
// drawn is discarded and no later copy is printed. Answers whether every copy
// was printed.
bool ImprimirDeclaracion(const cZunoImprimir& opciones, const RutinaImpresion& rutina, Lienzo& lienzo);
// The same on the program's printer; a PDF file is written whole or not at all.
bool ImprimirDeclaracion(const cZunoImprimir& opciones, const RutinaImpresion& rutina);

// The program's printer: A4, the system's default printer until the printer
// set-up chooses another one or a PDF file; kept for the whole run.
QPrinter& ImpresoraPrograma();
// Whether the program's printer has somewhere to print: a printer or a PDF file.
bool ImpresoraElegida();
