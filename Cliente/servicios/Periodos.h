#pragma once

#include <QString>

#include "CatalogoModelos.h"
#include "variant/Variant.h"

// Periods, periodicities, typologies and the caption tables. Captions are the
// string-table texts of the current language, so a caption and its reverse
// translation use the same language.

// The run's fiscal-year bounds of new returns, read from the read database:
// 0 until InicializarDatosGenerales has run.
catalogo::Limites& LimitesNuevasDeclaraciones();
// Reads the bounds through the library ("yyyypp" texts).
void InicializarDatosGenerales();

// Periodicity codes: 1 monthly, 2 quarterly, 4 annual. A quarter's period is
// its last month (3, 6, 9, 12); the year's is 12.
QString DameStringPeriodo(plataforma::Integer periodo, plataforma::Integer periodicidad);
// The period number of a caption as text, or "Error".
QString ObtenerPeriodo(const QString& caption);
// "Mensual" for 1, "Trimestral" for 2, "Anual" for 4, "" otherwise.
QString DameStringPeriodicidad(plataforma::Integer periodicidad);
// "2" for a quarter's caption, "4" for the year's, "1" for anything else.
QString ObtenerPediodicidad(const QString& caption);

// The typology a model's header stores in a fiscal year (the model catalogue);
// SinTipologia for no model.
constexpr plataforma::Long SinTipologia = -1;
plataforma::Long ObtenerTipologia(const QString& modelo, plataforma::Long ejercicio);
// The periodicity codes a model allows in a fiscal year, joined by ","; "" for no model.
QString ObtenerPeriodicidades(const QString& modelo, plataforma::Long ejercicio);
// 1 for a production model, 0 for any other text.
plataforma::Integer EsModeloProduccion(const QString& modelo);

// Deductions of the hydrocarbons returns: "A" and "B" are the legal grounds,
// "1" to "4" the deduction headings. Unknown codes and captions give "".
QString DameStringDeduccion(const QString& codigo);
QString DameStringDeduccionImpreso(const QString& codigo, const QString& modelo);
QString ObtenerDeduccion(const QString& caption);
QString DameStringEpigrafeDeduccion(const QString& codigo);
QString ObtenerEpigrafeDeduccion(const QString& caption);
