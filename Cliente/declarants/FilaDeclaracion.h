#pragma once

#include <QStringList>
#include <optional>

#include "variant/VariantArray.h"

// A return header of the list of returns as the list shows it: the texts of
// its columns (code, fiscal year, period, periodicity, model, amount to pay,
// excise code, TTA, competent administration) and, for a header that cannot
// be read whole (a code that is no 32-bit whole number, no model, a fiscal
// year outside the program's first and last years, a periodicity that is
// none, a period that its periodicity cannot hold, a typology
// that is no 16-bit whole number, an amount that is no number the amount
// column shows, a text the library could not read), the names of its damaged
// fields. A damaged header lists what can be read of it, "DAÑADA" in place
// of its amount.
struct FilaDeclaracion {
  // The model, fiscal year, periodicity and period of a header.
  struct Periodo {
    QString modelo;
    plataforma::Long ejercicio, periodicidad, periodo;
  };
  QStringList textos;
  QString danado;  // "modelo, ejercicio" in the interface language; empty: none
  std::optional<Periodo> periodo;  // none when any of them cannot be read
};

// The row `fila` of the buffer of the list of returns.
FilaDeclaracion LeerFilaDeclaracion(const plataforma::VariantArray& buffer, int fila);
// A header column ("T02_EJER") as the list names it when it is damaged
// ("ejercicio"), in the interface language; empty for another column.
QString NombreColumnaCabecera(const QString& columna);
// A text field of the buffer as the list shows it: a single space for Null.
QString TextoLista(const plataforma::Variant& v);
// A stored text as far as it reads: the empty text for Null.
QString TextoGuardado(const plataforma::Variant& v);
