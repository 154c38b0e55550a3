#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "binding/Decimal.h"
#include "com/Objeto.h"
#include "variant/Variant.h"

// How a box's value is stored in its field and what the field gives back as
// its old value.
enum class ClaseCampo {
  Texto,     // the text as it comes
  Entero32,  // a 32-bit whole number; 0 gives back the empty text
  Entero16,  // a 16-bit whole number; 0 gives back the empty text
  Importe,   // an amount property: takes hundredths, gives back units
  Rotulo,    // a code shown as its caption (RotuloCodigo)
  Diferencia,  // a line's rate difference: takes nothing from the box, gives back nothing
};

// A field held as a code "1" to `codigos` and shown as a caption: code n as
// the string of id `cadena` + n - 1 in the current language, in capitals.
// The binder stores the code of the caption a box shows (compared trimmed,
// letter case ignored; none: the empty code) and gives back the caption of
// the code it held (any other code: the empty text). Codes whose captions
// are not consecutive strings give the two conversions instead (`rotulo`
// the caption of a code, `codigo` the code of a caption).
struct RotuloCodigo {
  const char* campo;
  int cadena = 0;
  int codigos = 0;
  QString (*rotulo)(const QString& codigo) = nullptr;
  QString (*codigo)(const QString& texto) = nullptr;
};

// One field tag of a typology: the record property it names and its kind.
// A line's base, code or degree may name the line's quota, recomputed by the
// quota rule when the value changed: from the product x (hundredths) of the
// base (the amount typed; for a code or a degree, the Get of `base` times
// 100), the Get of the line's rate property over `divisorTipo` (100 for a
// rate in per cent; a percentage code's divided by 100) and, when the line
// has a degree, the degree factor (the Get of the degree, 1 for 0). A rate
// difference is written on every call of its tag: the Get of `minuendo` less
// that of `sustraendo`, times `escala`, handed to its Let.
struct Enlace {
  QString tag;  // upper case, compared exactly
  QString propiedad;
  ClaseCampo clase;
  QString cuota = {};
  QString tipo = {};
  QString base = {};
  RotuloCodigo rotulo = {};
  double divisorTipo = 1;
  QString grado = {};
  QString epigrafe = {};  // the line's code, for a rate that may be a percentage
  QString minuendo = {}, sustraendo = {};
  double escala = 1;
};

// Which part of its sum a total keeps: all of it, the sum when above 0 (else
// 0), the sum when 0 or below (else 0).
enum class Parte { Toda, Positiva, NoPositiva };

// One term of a total: a property whose Get is added, or subtracted.
struct Sumando {
  QString propiedad;
  double signo = 1;
};
// A total of a typology, recomputed on every call: the sum of its terms'
// Gets (units), times 100, handed to its amount Let; `parte` says which part
// of the sum it keeps. A total with a rate is a quota: that sum times the
// rate's Get over `divisorTipo`, in whole hundredths (rounded as Redondear rounds).
struct TotalEnlazado {
  QString propiedad;
  std::vector<Sumando> sumandos;
  QString tipo = {};
  double divisorTipo = 1;
  Parte parte = Parte::Toda;
};

// A typology the binder serves: its record (created on first use, with a
// Boolean property Modificado), its tags in the order compared, the totals
// it recomputes on every call, in order, and the codes whose rates apply per
// unit of the base; when it names any, the rate of every other code is a
// percentage of the base.
struct TipologiaEnlazada {
  com::Objeto& (*registro)() = nullptr;
  std::vector<Enlace> enlaces;
  std::vector<TotalEnlazado> totales;
  QStringList porUnidad = {};
};

// Makes a typology known to the binder; the program's parts register theirs
// when it starts.
void RegistrarTipologia(plataforma::Long numero, const TipologiaEnlazada& tipologia);
// The typology registered under that number, or nullptr.
const TipologiaEnlazada* TipologiaRegistrada(plataforma::Long numero);

// What the binder answered for a box: the old value the box is compared
// with, when it has one: that of a field it stores, and for the declarant
// that of any tag (one it does not hold answers the box's own value); none
// for a tag it does not hold or a field it computes itself (a rate difference).
struct CampoEnlazado {
  bool conAnterior = false;
  plataforma::Variant anterior;
};
// One box bound by the binder the catalogue names for the typology (the
// declarant's and numbers of no model: the self-assessment one): `valor` is
// stored in the field the tag `campo` names on the typology's record (an
// amount's Get answered in units, a code of 0 as the empty text); a tag it
// does not hold, or a number with no registered record, stores nothing. With
// `recalcular` a self-assessment base recomputes its line's quota even when
// it holds the value it had (the window asks so for a line the user retyped).
// The totals are left alone: a walk over a window's boxes binds each of
// them, then recomputes the totals once.
CampoEnlazado EnlazarCampo(plataforma::Long tipologia, const QString& campo, const QString& valor, bool recalcular);
// The totals (the difference rows of the production binders) of a registered typology, in order.
void RecalcularTotales(plataforma::Long tipologia);

// The quota rule: the product x (hundredths) of the exact decimal values
// as the whole number of hundredths stored as a line's quota, rounded once,
// half away from zero (1858.5 gives 1859, 12.4951 gives 12).
double ReglaCuota(const Decimal& x);
// A rate difference in the scale of its rate: the Get of the minuend less
// that of the subtrahend, times `escala`, exact.
double DiferenciaTipos(const plataforma::Variant& minuendo, const plataforma::Variant& sustraendo, double escala);
