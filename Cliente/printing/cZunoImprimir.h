#pragma once

#include <QString>

#include "com/Objeto.h"
#include "servicios/Contexto.h"

// What a print needs to know of the return being printed and of the choices
// of the print dialog. It stores what it is given and holds no logic.
struct cZunoImprimir {
  QString Periodicidad;                       // the period's caption, as the list of returns shows it
  com::Objeto* ClaseModeloObjeto = nullptr;   // the model's record holding the return
  com::Objeto* Declarante = nullptr;          // the record of the return's declarant
  QString ClaseModelo;                        // the print key: "cl" and the model number, "cl564Nuevo"
  QString FechaPresentacion;                  // as the dialog's date box holds it
  Integer Periodo = 0;
  Integer Ejercicio = 0;
  bool Interesado = false;                    // the copies chosen
  bool Administracion = false;
  bool Borrador = false;
  bool EntBank = false;
};

// The program's print options.
inline cZunoImprimir& gImprimir() { return contexto().global<cZunoImprimir>(); }
