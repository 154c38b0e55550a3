#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <string_view>

#include "ansi/Windows1252.h"
#include "servicios/Contexto.h"

// The declarant file: one line of 140 characters per declarant, fields side
// by side without separators, Windows-1252, every line ended by CR LF. The
// declarant code is not written: the file knows a declarant by its NIF.
struct CampoFichero {
  const char* nombre;  // the field's label ("NIF", "Nombre" ...)
  int inicio;          // first character, from 1
  int ancho;
  bool numero;         // digits padded with zeros on the left, else text padded with blanks
};
// Field k is slot k + 1 of the declarant array.
inline constexpr std::array<CampoFichero, 15> CamposFichero{{
    {"NIF", 1, 9, false},        {"Nombre", 10, 40, false},    {"Siglas", 50, 2, false},
    {"ViaPublica", 52, 30, false}, {"Numero", 82, 5, true},    {"Letra", 87, 2, false},
    {"Escalera", 89, 2, false},  {"Piso", 91, 2, false},       {"Mano", 93, 3, false},
    {"Provincia", 96, 2, true},  {"CP", 98, 5, true},          {"CM", 103, 3, true},
    {"Municipio", 106, 25, false}, {"Prefijo", 131, 3, true},  {"Telefono", 134, 7, true},
}};
// The place of a field in CamposFichero, by its label; a label it lacks does not compile.
consteval std::size_t IndiceCampo(std::string_view etiqueta) {
  for (std::size_t k = 0; k < CamposFichero.size(); ++k)
    if (CamposFichero[k].nombre == etiqueta) return k;
  throw "the declarant file has no field of that label";
}
constexpr int LongitudLinea = 140;
inline const QString NombreFicheroDeclarantes = QStringLiteral("Declaran.txt");

using plataforma::AWindows1252;
using plataforma::DeWindows1252;

// The text cut to `ancho` and padded with `relleno` up to it.
QString RellenarTexto(const QString& texto, int ancho, QChar relleno);
// The number as `ancho` digits padded on the left with `relleno`; "" when it
// is negative or has more digits than `ancho`.
QString RellenarNumero(Long numero, int ancho, QChar relleno);

// Why a declarant has no line: the slot of its first field that cannot be
// read (Null), holds a character the file cannot hold, or does not fit the
// file; 0 when it has a line.
struct CampoRechazado {
  int ranura = 0;
  bool ilegible = false;
  // The character the file cannot hold: a control (a line break splits the
  // line) or one outside the code page; empty when the field is too wide.
  QString caracter;
};

// The line of a declarant array (slots 1 to 15), without its CR LF. When a
// number or a text does not fit its field, holds a character the file cannot
// hold, or the field cannot be read, there is no line: `rechazo` says which
// field instead. Nothing is cut but the blanks after a text, nothing altered.
QString LineaDeclarante(const Variant& declarante, CampoRechazado* rechazo);

// The declarants chosen for export and the record of the one being written.
class cZunoExportaciones {
 public:
  Variant vBufferDtes;        // declarant codes from 0, in export order; Empty for one the list could not read
  Variant vBufferDeclarante;  // the declarant array as the library loads it

  // Loads the declarant of that code into vBufferDeclarante.
  void DeclaranteAExportar(Long lngCSDE);
};
inline cZunoExportaciones& gExportaciones() { return contexto().global<cZunoExportaciones>(); }
