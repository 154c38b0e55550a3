#pragma once

#include <QString>
#include <optional>

#include "variant/Variant.h"

// Conversions between the texts of the windows and the values of the records.
// Each takes whatever the caller holds and, unless it converts, gives it back
// unchanged with its type. Errors go on with "General.<routine>" and a line
// break in front of their description.

// Blank to zero: Integer 0 when the value, trimmed, is the empty text.
plataforma::Variant BC(const plataforma::Variant& valor);
// The same as BC.
plataforma::Variant NB(const plataforma::Variant& valor);
// Zero to blank: "" when the value, trimmed, reads as zero ("0", "0,00", 0, -0).
// A value that is no number, the empty text included, is a type mismatch.
plataforma::Variant CB(const plataforma::Variant& valor);
// Zero to one: Integer 1 when the value, trimmed, reads as zero.
plataforma::Variant C1(const plataforma::Variant& valor);
// Null to zero: Integer 0 when the value is Null.
plataforma::Variant NC(const plataforma::Variant& valor);

// The number a stored value holds, as a number or a text; nullopt for Null,
// Empty, a text that is no number, NaN or a number out of minimo .. maximo.
std::optional<double> NumeroGuardado(const plataforma::Variant& valor, double minimo, double maximo);
// The whole number a stored value holds, as NumeroGuardado reads it; nullopt
// as well for a fraction or a number out of -limite - 1 .. limite.
std::optional<plataforma::Long> EnteroGuardado(const plataforma::Variant& valor, double limite = 2147483647);

// The value rounded to `decimales` decimals, halves away from zero, on its
// decimal value (2.345 gives 2.35, 1.005 gives 1.01): the shortest decimal
// text that reads back as the double is what is rounded. More than 6
// decimals: the value unrounded; fewer than 0: its whole part.
double Redondear(const plataforma::Variant& valor, plataforma::Integer decimales);

// The value written with a numeric pattern of "#", "0", "," and ".", in the
// Spanish form whatever the machine's locale: Formato(1234.5, "###,###,##0.00")
// gives "1.234,50", Formato(7, "00") gives "07". Rounds as Redondear does.
QString Formato(const plataforma::Variant& valor, const QString& patron);

// Whether a stored code and a listed one are the same code: trimmed, and
// without regard to case ("1B" is the list's "1b").
bool MismoCodigo(const QString& a, const QString& b);

// The part of a path up to and including its last separator ("/" or "\");
// the empty text when it has none.
QString Directorio(const QString& ruta);
