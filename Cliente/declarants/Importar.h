#pragma once

#include <QString>

#include "servicios/Contexto.h"

class Formulario;

inline const QString NombreLogImportacion = QStringLiteral("Errores.log");
// The largest declarant file read: 16 MiB, some 118,000 declarants of 142 bytes.
constexpr qint64 TopeFicheroDeclarantes = qint64{16} << 20;

// The record being stored and, after an import, its counts.
class cZunoImportaciones {
 public:
  // While importing: the record of one line, (field 0 to 17, row 0 to 1),
  // row 0 the values, row 1 the labels. After the import: 0 imported,
  // 1 incorrect, 2 replaced, 3 ignored, 4 their sum, 5 to 8 zero.
  Variant vBufferImportados;

  // Stores the record through the library's declarant object `declarantes`:
  // a new declarant for code 0, else over the declarant of that code.
  void ImportarDeclarante(Long codigo, com::Referencia& declarantes);
};
inline cZunoImportaciones& gImportaciones() { return contexto().global<cZunoImportaciones>(); }

// Imports the declarant file at `ruta`, read only when it is a regular file
// of at most TopeFicheroDeclarantes bytes (else the user is told why): each line that reads and validates is
// stored, as a new declarant for a new NIF or over the declarant of its NIF
// (without asking when the window's chkAutomatico is ticked); the errors of
// the other lines go to "Errores.log" in the program's folder, written in
// Windows-1252 as the declarant file is. Values are stored as read, without
// the blanks that pad them (the NIF and street type trimmed). Every question
// is asked before the lines are stored, all in one transaction: a line that
// cannot be stored stores none, and is named with its cause in the log and
// the error report. Drives the window's progress bar (shpFondo, shpBarra).
// Answers whether it published the counts in vBufferImportados (not when the
// file could not be read nor when nothing was stored).
bool Import(const QString& ruta, const Formulario& ventana);
