#pragma once

#include <QByteArray>
#include <QString>
#include <array>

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
extern const std::array<CampoFichero, 15> CamposFichero;
constexpr int LongitudLinea = 140;
inline const QString NombreFicheroDeclarantes = QStringLiteral("Declaran.txt");

// Text in Windows-1252, one byte a character; a character the code page
// lacks is written "?".
QByteArray AWindows1252(const QString& texto);
QString DeWindows1252(const QByteArray& bytes);

// The text cut to `ancho` and padded with `relleno` up to it.
QString RellenarTexto(const QString& texto, int ancho, QChar relleno);
// The number as `ancho` digits padded on the left with `relleno`; "" when it
// is negative or has more digits than `ancho`.
QString RellenarNumero(Long numero, int ancho, QChar relleno);

// The line of a declarant array (slots 1 to 15), without its CR LF. When a
// number or a text does not fit its field there is no line: the field's label
// is given in `campoQueNoCabe` instead. Nothing is cut but the blanks after a text.
QString LineaDeclarante(const Variant& declarante, QString* campoQueNoCabe);

// The declarants chosen for export and the record of the one being written.
class cZunoExportaciones {
 public:
  Variant vBufferDtes;        // declarant codes from 0, in export order
  Variant vBufferDeclarante;  // the declarant array as the library loads it

  // Loads the declarant of that code into vBufferDeclarante.
  void DeclaranteAExportar(Long lngCSDE);
};
inline cZunoExportaciones& gExportaciones() { return contexto().global<cZunoExportaciones>(); }
