/*
 * Validates the model 581 record and gives out its stored row. Validacion runs three independent
 * checks, so several errors can come back at once, in the order 26, 29, 28. The checks read the
 * fields as they stand, the amount to pay included, so the totals must be up to date beforehand.
 */
#include "selfassessment/581/cZuno581.h"

#include <QStringList>

namespace {

constexpr Integer EpigrafeRepetido = 26, NegativaAIngresar = 28, MasDeSieteEpigrafes = 29;

QString texto(const cZunoAutoliquidacion& r, const QString& campo) {
  return r.leerCampo(campo.toLatin1().constData()).toString();
}

// Two tax lines with one epigraph (letter case and blanks count), both with
// a quota or both without one.
bool EpigrafesRepetidos(const cZunoAutoliquidacion& r) {
  const auto lineas = r.lineas();
  for (std::size_t i = 0; i < lineas.size(); ++i)
    for (std::size_t j = i + 1; j < lineas.size(); ++j) {
      const QString a = r.epigrafe(lineas[i]);
      // The last test compares whether each line has a quota: 0 and 120 pass, while 50 and 120, or
      // 0 and 0, count as a repeat.
      if (!a.trimmed().isEmpty() && a == r.epigrafe(lineas[j]) &&
          (r.cuota(lineas[i]) != 0) == (r.cuota(lineas[j]) != 0))
        return true;
    }
  return false;
}

// The different epigraphs (letter case and blanks count) of the tax lines and the deductions.
qsizetype ContarEpigrafes(const cZunoAutoliquidacion& r) {
  QStringList distintos;
  for (const LineaImpuesto& l : r.lineas()) distintos << r.epigrafe(l);
  for (int j = 1; j <= cZuno581::Deducciones; ++j) distintos << texto(r, QStringLiteral("DedEpi%1").arg(j));
  // Without this step, unused lines would add a blank epigraph to the count.
  distintos.removeIf([](const QString& e) { return e.trimmed().isEmpty(); });
  distintos.removeDuplicates();
  return distintos.size();
}

}  // namespace

std::vector<Integer> cZuno581::Validacion(const cZunoAutoliquidacion& registro) {
  std::vector<Integer> errores;
  if (EpigrafesRepetidos(registro)) errores.push_back(EpigrafeRepetido);
  // Seven different tax-line epigraphs and a deduction under an eighth give 8 > 7; a deduction
  // repeating one of the seven adds nothing.
  if (ContarEpigrafes(registro) > cZuno581::Lineas) errores.push_back(MasDeSieteEpigrafes);
  if (registro.leerCampo("CuoIng").toDouble() < 0) errores.push_back(NegativaAIngresar);
  return errores;
}

std::vector<com::Miembro<cZuno581>> cZuno581::miembrosPropios() {
  return {com::metodo("CargarDeduccionesEpi", &cZuno581::CargarDeduccionesEpi)};
}

Variant cZuno581::CargarDeduccionesEpi() const { return FilaGuardada(); }

cZuno581& g581() { return contexto().global<cZuno581>(); }
