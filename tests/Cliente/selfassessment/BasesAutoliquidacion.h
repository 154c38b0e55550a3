#pragma once

#include "BasesDeclarantes.h"

#include "com/Objeto.h"
#include "servicios/Contexto.h"

// The databases of a declarant's self-assessment returns: the rates below
// in the read database, a declarant, and the run's current declarant set to it.
//   562 from 2010/01: "1" 61,71  "2" 6,25  "3" 28,70  "4" 47,82
//   562 from 2010/04: "1" 62,00  "2" 7,00  "3" 29,00  "4" 48,00
//   563 from 2010/01: "1" 913,28  "2" 714,63  "3" 100,00 (a third row, never used)
//   563 from 2010/04: "1" 950,00  "2" 750,00
//   561 from 2010/01: "A1" 0,50 taxed by degree, "B2" 0,1246, "C3" 2,75
//   561 from 2011/01: "D4" 0,3717
//   566 from 2010/01: "2B" 0,50 per unit, "P1" 20 %, "B" 24,10 per unit
//   566 from 2010/04: "2B" 0,60, "P1" 25 %
//   564 from 2005/01: "1A" 0,302  "2B" 0,3717  "3C" 0,1
//   564 from 2010/01: "1A" 0,4    "2B" 0,3717  "3C" 0,1
// Descriptions: "Producto <model> <code>" in Spanish, "<model> <code> produktua" in Basque.
// The rates of model 560 before 2015 (line 0 in per cent; lines 1 and 2 per MWh):
//   from 2003/01: 5,11270  0,00  0,00
//   from 2005/12: 5,11270  0,50  1,00
//   from 2014/04: 6,00000  0,60  1,20
// The rates of model 581 from 2013/01 (T07_TIPOS4), for administration 20 and for 01:
//   "1.1" 431,92 / 455,92  "1.2" 379,00 / 400,00  "1.3" 9,70  "1.4" 110,00  "2.1" 330,00
//   "2.2" 78,71  "3.1" 0,15  "3.2" 21,00 (the same for both), "9.9" 0 for 20 (so left out) / 1,00.
// Descriptions: "Epígrafe <code>" in Spanish, "<code> epigrafea" in Basque.
struct BasesAutoliquidacion : BasesDeclarantes {
  BasesAutoliquidacion();
  // A return header of the declarant, stored outside the program; answers its code.
  Long cabecera(const char* modelo, int ejercicio, const char* periodicidad, const char* periodo,
                const char* tta = "S", const char* admcom = "") const;
  // Makes the declarant of that code the one whose returns the headers and the run's current declarant are.
  void declaranteActual(Long codigo);

  Long codigoDeclarante = declarante("11111111H", "GARCÍA S.L.");
};

// The rates of model 582 from 2013 (period 1; millionths),
// the competent administrations in the read database's order (their rate
// columns T07_TIPO02 .. T07_TIPO18, then the state's, 21) and two banks
// ("2100" and "0049"):
//   "1.1" accrued 10000 (0,01); administration "20" 30000, "01" 5000, the others 10000
//   "1.3" accrued 400000 (0,4); administration "09" 448000, "20" 400000, the others 410000
// Names: "Epígrafe <code>" in Spanish, "<code> epigrafea" in Basque.
void Datos582(const BasesAutoliquidacion& bases);
struct Bases582 : BasesAutoliquidacion {
  Bases582() { Datos582(*this); }
  Long cabecera582(const char* tta = "S") const { return cabecera("582", 2013, "2", "03", tta); }
};
// A good account for the banks above, and the same with wrong check digits.
inline constexpr const char* CuentaBuena = "21000418450200051332";
inline constexpr const char* CuentaMala = "21000418000200051332";

// A property of a record read or written by name.
plataforma::Variant Leer(com::Objeto& registro, const QString& propiedad);
void Asignar(com::Objeto& registro, const QString& propiedad, const plataforma::Variant& valor);

// The record of a model opened on a return as the list of returns opens it:
// SECDEC, InicializarDatos, the header, CargarDeclaracion.
// `periodo` is the caption of the period in the current language.
void AbrirRegistro(com::Objeto& registro, Long secdec, Long ejercicio, const QString& periodo, const char* tta = "S",
                   const char* admcom = nullptr);
