#pragma once

#include <QString>
#include <span>

#include "CatalogoModelos.h"
#include "com/Objeto.h"
#include "printing/RutinasImpresion.h"
#include "servicios/Contexto.h"
#include "servicios/Periodos.h"

// A return header as the list of returns hands it on to be opened.
struct CabeceraDeclaracion {
  QString Modelo;
  Long Ejercicio = 0;
  QString Periodo;  // the period's caption, as the list shows it
  Long SECDEC = 0;
  QString CAE, TTA, ADMCOM, NESTAB, DIRESTAB;
};

// A model window as the model catalogue names it ("frmZuno562") for the
// typology it serves (the production host serves seven): the model's record
// (created on first use), the header values it takes after the period, by
// property name and in order, and how the window (or the production host)
// opens on it.
struct VentanaModelo {
  QString nombre;
  Long tipologia;
  com::Objeto& (*registro)();
  std::span<const char* const> valores;
  void (*mostrar)(com::Objeto& registro);
};
// The model windows (and the print routines, printing/RutinasImpresion.h)
// are registered when the program starts; the catalogue says which typology
// each serves.
void RegistrarVentanaModelo(const VentanaModelo& ventana);
const VentanaModelo* VentanaRegistrada(const QString& nombre, Long tipologia);

// The layout whose window opens the header: the model's layout in its
// fiscal year and period; a layout that shares its headers' typology with an
// earlier one (564 from period 10/2005) gives way to that one for a return
// stored in it and not being created now (`estado` 0). nullptr for a model
// the program does not know.
const catalogo::Modelo* DisenoApertura(const CabeceraDeclaracion& c, Long estado);
// The window of a layout, or nullptr when it cannot be opened yet.
const VentanaModelo* BuscarVentana(const catalogo::Modelo* diseno);
// The print routine of a layout, or nullptr when it cannot be printed yet.
const RutinaImpresion* BuscarImpresion(const catalogo::Modelo* diseno);
// The print key of a return of the model opened in that layout: "cl" and the
// model, "cl564Nuevo" for the layout of 564 from period 10/2005 (a layout
// whose headers store another typology).
QString ClaseImpresion(const QString& modelo, const catalogo::Modelo* diseno);
// Gives the window's record the header, in the record's order, and loads the
// return into it: SECDEC, InicializarDatos, Ejercicio, Periodo, the window's
// values, CargarDeclaracion.
com::Objeto& PrepararRegistro(const VentanaModelo& ventana, const CabeceraDeclaracion& c);
// Whether a record of the first layout of model 564 is stored for the return.
bool ExisteDeclaracion564(Long secdec);
