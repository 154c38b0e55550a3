#pragma once

#include <QString>
#include <span>

#include "com/Objeto.h"
#include "variant/Variant.h"

class QWidget;

// How a box's value is stored in its field and what the field gives back as
// its old value.
enum class ClaseCampo {
  Texto,     // the text as it comes
  Entero32,  // a 32-bit whole number; 0 gives back the empty text
  Entero16,  // a 16-bit whole number; 0 gives back the empty text
  Importe,   // an amount property: takes hundredths, gives back units
};

// One field tag of a typology: the record property it names and its kind.
// An amount may name a line quota recomputed when the amount changed, from
// the product x (hundredths) that `producto` makes of the record and the
// amount typed, in hundredths.
struct Enlace {
  const char* tag;  // upper case, compared exactly
  const char* propiedad;
  ClaseCampo clase;
  const char* cuota = nullptr;
  double (*producto)(com::Objeto& registro, double centesimas) = nullptr;
};

// A typology the binder serves: its record (created on first use, with a
// Boolean property Modificado), its tags in the order compared, the totals it
// recomputes on every call, and how its window shows the record again (given
// the window that ran the change detection).
struct TipologiaEnlazada {
  com::Objeto& (*registro)();
  std::span<const Enlace> enlaces;
  void (*cola)(com::Objeto& registro) = nullptr;
  void (*presentar)(QWidget* ventana) = nullptr;
};

// Makes a typology known to the binder; its record's module registers it
// when the program starts.
void RegistrarTipologia(plataforma::Long numero, const TipologiaEnlazada& tipologia);
// The typology registered under that number, or nullptr.
const TipologiaEnlazada* TipologiaRegistrada(plataforma::Long numero);

// The binder of the declarant (typology 0) and of the self-assessment models:
// stores `Valor` in the field that `Campo` names on the typology's record and
// answers the field's value before the call. A tag it does not hold stores
// nothing and answers `Valor` for the declarant, the empty value otherwise;
// the typologies of the other binders (production and stock accounts) and
// numbers without a registered record answer empty and touch no record.
plataforma::Variant AsignarCampoAutoliq(plataforma::Long Tipologia, const QString& Campo, const QString& Valor);

// The quota rule: the product x (hundredths) as the whole number of
// hundredths stored as a line's quota (12.4946 gives 13, 12.4944 gives 12).
double ReglaCuota(double x);
