#include "binding/AsignarCampo.h"

#include <cmath>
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

// Stores the box's value in the field of the tag; answers the old value.
Variant asignar(com::Objeto& registro, const Enlace& e, const QString& valor, bool recalcular) {
  const Variant anterior = leer(registro, e.propiedad);
  switch (e.clase) {
    case ClaseCampo::Texto:
      escribir(registro, e.propiedad, valor);
      if (!e.cuota.isEmpty() && leer(registro, e.propiedad).toString() != anterior.toString())
        escribir(registro, e.cuota,
                 ReglaCuota(leer(registro, e.base).toDouble() * 100 * leer(registro, e.tipo).toDouble() / e.divisorTipo));
      return anterior;
    case ClaseCampo::Rotulo:
      escribir(registro, e.propiedad, CodigoDeRotulo(e.rotulo, valor));
      return RotuloDeCodigo(e.rotulo, anterior.toString());
    case ClaseCampo::Entero32:
      escribir(registro, e.propiedad, BC(valor).toLong());
      return CB(anterior);
    case ClaseCampo::Entero16:
      escribir(registro, e.propiedad, BC(valor).toInteger());
      return CB(anterior);
    case ClaseCampo::Importe: {
      const double centesimas = BC(valor).toDouble();
      escribir(registro, e.propiedad, centesimas);
      if (!e.cuota.isEmpty() && (recalcular || leer(registro, e.propiedad).toDouble() != anterior.toDouble()))
        escribir(registro, e.cuota, ReglaCuota(centesimas * leer(registro, e.tipo).toDouble() / e.divisorTipo));
      return anterior;
    }
  }
  return anterior;
}

void recalcularTotales(com::Objeto& registro, const std::vector<TotalEnlazado>& totales) {
  for (const TotalEnlazado& t : totales) {
    double suma = 0;
    for (const Sumando& s : t.sumandos) suma += s.signo * leer(registro, s.propiedad).toDouble();
    double centesimas = suma * 100;
    if (!t.tipo.isEmpty()) centesimas = Redondear(centesimas * leer(registro, t.tipo).toDouble() / t.divisorTipo, 0);
    escribir(registro, t.propiedad, centesimas);
  }
}

// A typology of the catalogue whose windows another binder serves.
bool deOtroEnlace(Long tipologia) {
  const catalogo::Modelo* m = catalogo::DeTipologia(tipologia);
  return m && m->enlace != catalogo::Enlace::Autoliquidacion;
}

}  // namespace

void RegistrarTipologia(Long numero, const TipologiaEnlazada& tipologia) { tipologias()[numero] = tipologia; }

const TipologiaEnlazada* TipologiaRegistrada(Long numero) {
  const auto it = tipologias().find(numero);
  return it == tipologias().end() ? nullptr : &it->second;
}

Variant AsignarCampoAutoliq(Long Tipologia, const QString& Campo, const QString& Valor, bool recalcular) {
  if (deOtroEnlace(Tipologia)) return {};
  const TipologiaEnlazada* t = TipologiaRegistrada(Tipologia);
  if (!t) return {};
  com::Objeto& registro = t->registro();
  Variant resultado = Tipologia == 0 ? Variant(Valor) : Variant();
  for (const Enlace& e : t->enlaces)
    if (Campo == e.tag) {
      resultado = asignar(registro, e, Valor, recalcular);
      break;
    }
  if (Tipologia != 0) recalcularTotales(registro, t->totales);
  return resultado;
}

Variant AsignarCampoProd(Long, const QString&, const QString&) { return {}; }

Variant AsignarCampo570580(Long, const QString&, const QString&) { return {}; }

double ReglaCuota(double x) {
  const double signo = x < 0 ? -1 : 1;
  const double absoluto = std::fabs(x);
  const double entero = std::floor(absoluto);
  const double g = (absoluto - entero) * 100;
  double centimos = std::floor(g);
  // The rest, rounded to one decimal with ties to the even digit.
  if (std::nearbyint((g - centimos) * 10) / 10 >= 0.5) centimos += 1;
  return std::round(signo * (entero + centimos / 100));
}
