#include "binding/AsignarCampo.h"

#include <map>

#include "CatalogoModelos.h"
#include "binding/CamposEnlazados.h"
#include "servicios/Conversiones.h"

using plataforma::Long;
using plataforma::Variant;

namespace {

std::map<Long, TipologiaEnlazada>& tipologias() {
  static std::map<Long, TipologiaEnlazada> registradas;
  return registradas;
}

Variant leer(com::Objeto& registro, const QString& propiedad) {
  return registro.invocar(propiedad, com::Invocacion::Llamada, {});
}

void escribir(com::Objeto& registro, const QString& propiedad, Variant valor) {
  registro.invocar(propiedad, com::Invocacion::Asignacion, std::span<Variant>(&valor, 1));
}

// The quota of the line of a field by the quota rule, from its base in
// hundredths: base x rate x degree factor, the rate over the line's divisor,
// and that of a percentage code divided by 100 first.
void recalcularCuota(com::Objeto& registro, const TipologiaEnlazada& t, const Enlace& e, const Decimal& base) {
  Decimal tipo = Decimal(leer(registro, e.tipo).toDouble()).entre(e.divisorTipo);
  if (!t.porUnidad.isEmpty() && !t.porUnidad.contains(leer(registro, e.epigrafe).toString())) tipo = tipo.entre(100);
  Decimal x = base * tipo;
  if (!e.grado.isEmpty()) x = x * Decimal(C1(leer(registro, e.grado)).toDouble());
  escribir(registro, e.cuota, ReglaCuota(x));
}

// The hundredths of a Get in units.
Decimal centesimas(const Variant& unidades) { return Decimal(unidades.toDouble()).porPotenciaDeDiez(2); }

// Stores the box's value in the field of the tag; answers the old value. A
// field of a line recomputes its quota when it changed (a base also when asked).
CampoEnlazado asignar(com::Objeto& registro, const TipologiaEnlazada& t, const Enlace& e, const QString& valor,
                bool recalcular) {
  const Variant anterior = leer(registro, e.propiedad);
  const bool deLinea = !e.cuota.isEmpty();
  const bool esBase = e.base.isEmpty() || e.base == e.propiedad;
  switch (e.clase) {
    case ClaseCampo::Texto:
      escribir(registro, e.propiedad, valor);
      if (deLinea && leer(registro, e.propiedad).toString() != anterior.toString())
        recalcularCuota(registro, t, e, centesimas(leer(registro, e.base)));
      return {true, anterior};
    case ClaseCampo::Rotulo:
      escribir(registro, e.propiedad, CodigoDeRotulo(e.rotulo, valor));
      return {true, RotuloDeCodigo(e.rotulo, anterior.toString())};
    case ClaseCampo::Entero32:
      escribir(registro, e.propiedad, BC(valor).toLong());
      return {true, CB(anterior)};
    case ClaseCampo::Entero16:
      escribir(registro, e.propiedad, BC(valor).toInteger());
      return {true, CB(anterior)};
    case ClaseCampo::Importe: {
      const double tecleadas = BC(valor).toDouble();
      escribir(registro, e.propiedad, tecleadas);
      const bool cambiado = leer(registro, e.propiedad).toDouble() != anterior.toDouble();
      if (deLinea && (cambiado || (recalcular && esBase)))
        recalcularCuota(registro, t, e, esBase ? Decimal(tecleadas) : centesimas(leer(registro, e.base)));
      return {true, anterior};
    }
    case ClaseCampo::Diferencia:
      escribir(registro, e.propiedad,
               DiferenciaTipos(leer(registro, e.minuendo), leer(registro, e.sustraendo), e.escala));
      return {};
  }
  return {true, anterior};
}

void recalcularTotales(com::Objeto& registro, const std::vector<TotalEnlazado>& totales) {
  for (const TotalEnlazado& t : totales) {
    Decimal suma;
    for (const Sumando& s : t.sumandos) {
      const Decimal termino = centesimas(leer(registro, s.propiedad));
      suma = s.signo < 0 ? suma - termino : suma + termino;
    }
    if ((t.parte == Parte::Positiva && suma.signo() <= 0) || (t.parte == Parte::NoPositiva && suma.signo() > 0))
      suma = Decimal();
    if (!t.tipo.isEmpty())
      suma = Decimal(ReglaCuota(suma * Decimal(leer(registro, t.tipo).toDouble()).entre(t.divisorTipo)));
    escribir(registro, t.propiedad, suma.aDouble());
  }
}

// The binder the catalogue names for the typology's windows (the self-assessment one for numbers of no model).
catalogo::Enlace enlaceDe(Long tipologia) {
  const catalogo::Modelo* m = catalogo::DeTipologia(tipologia);
  return m ? m->enlace : catalogo::Enlace::Autoliquidacion;
}

}  // namespace

CampoEnlazado EnlazarCampo(Long tipologia, const QString& campo, const QString& valor, bool recalcular) {
  const TipologiaEnlazada* t = TipologiaRegistrada(tipologia);
  if (!t) return {};
  const bool autoliquidacion = enlaceDe(tipologia) == catalogo::Enlace::Autoliquidacion;
  for (const Enlace& e : t->enlaces)
    if (campo == e.tag) return asignar(t->registro(), *t, e, valor, recalcular && autoliquidacion);
  // The declarant answers the value of a tag it does not hold.
  if (tipologia == 0) return {true, Variant(valor)};
  return {};
}

void RecalcularTotales(Long tipologia) {
  if (const TipologiaEnlazada* t = TipologiaRegistrada(tipologia)) recalcularTotales(t->registro(), t->totales);
}

void RegistrarTipologia(Long numero, const TipologiaEnlazada& tipologia) { tipologias()[numero] = tipologia; }

const TipologiaEnlazada* TipologiaRegistrada(Long numero) {
  const auto it = tipologias().find(numero);
  return it == tipologias().end() ? nullptr : &it->second;
}

double ReglaCuota(const Decimal& x) { return x.redondeado(); }

double DiferenciaTipos(const Variant& minuendo, const Variant& sustraendo, double escala) {
  return ((Decimal(minuendo.toDouble()) - Decimal(sustraendo.toDouble())) * Decimal(escala)).aDouble();
}
