/*
 * Resolves a return header to a catalogue layout, finds the window and print routine registered
 * for that layout, and loads the return into the window's record. The layout comes first:
 * DisenoApertura supplies the pointer that BuscarVentana and BuscarImpresion accept, null
 * included. PrepararRegistro then works on the window found. Registered windows live in one vector
 * kept by the context.
 */
#include "declarants/AperturaDeclaraciones.h"

#include <vector>

#include "servicios/Periodos.h"

namespace {

std::vector<VentanaModelo>& ventanas() { return contexto().global<std::vector<VentanaModelo>>(); }


void asignar(com::Objeto& registro, const char* propiedad, Variant valor) {
  // The span covers the by-value parameter, so it is valid only while this call runs.
  registro.invocar(QString::fromLatin1(propiedad), com::Invocacion::Asignacion, std::span<Variant>(&valor, 1));
}

QString valorCabecera(const CabeceraDeclaracion& c, QLatin1StringView nombre) {
  if (nombre == "CAE") return c.CAE;
  if (nombre == "TTA") return c.TTA;
  if (nombre == "ADMCOM") return c.ADMCOM;
  if (nombre == "NESTAB") return c.NESTAB;
  if (nombre == "DIRESTAB") return c.DIRESTAB;
  throw plataforma::Error::runtime(plataforma::errores::MiembroNoAdmitido, QString(nombre));
}

}  // namespace

// push_back may move the vector's elements, so register every window before keeping a pointer from
// VentanaRegistrada.
void RegistrarVentanaModelo(const VentanaModelo& ventana) { ventanas().push_back(ventana); }
const VentanaModelo* VentanaRegistrada(const QString& nombre, Long tipologia) {
  if (nombre.isEmpty()) return nullptr;
  // When two entries share name and typology, the one registered first wins.
  for (const VentanaModelo& v : ventanas())
    if (v.nombre == nombre && v.tipologia == tipologia) return &v;
  return nullptr;
}

const catalogo::Modelo* DisenoApertura(const CabeceraDeclaracion& c, Long estado) {
  const Integer periodo = Variant(ObtenerPeriodo(c.Periodo)).toInteger();
  const catalogo::Modelo* m = catalogo::Diseno(c.Modelo, c.Ejercicio, periodo);
  // The library is asked last, only for a layout whose headers store another typology and a return
  // not being created.
  if (m && m->tipologia != m->guardada && estado != 0 && ExisteDeclaracion564(c.SECDEC))
    return catalogo::DeTipologia(m->guardada);
  return m;
}

const VentanaModelo* BuscarVentana(const catalogo::Modelo* diseno) {
  return diseno ? VentanaRegistrada(diseno->ventana, diseno->tipologia) : nullptr;
}

const RutinaImpresion* BuscarImpresion(const catalogo::Modelo* diseno) {
  return diseno ? ImpresionRegistrada(diseno->impresion) : nullptr;
}

QString ClaseImpresion(const QString& modelo, const catalogo::Modelo* m) {
  return QStringLiteral("cl") + modelo + (m && m->tipologia != m->guardada ? QStringLiteral("Nuevo") : QString());
}

com::Objeto& PrepararRegistro(const VentanaModelo& fila, const CabeceraDeclaracion& c) {
  com::Objeto& registro = fila.registro();
  asignar(registro, "SECDEC", c.SECDEC);
  registro.invocar(QStringLiteral("InicializarDatos"), com::Invocacion::Llamada, {});
  asignar(registro, "Ejercicio", c.Ejercicio);
  asignar(registro, "Periodo", c.Periodo);
  // A name outside the five in valorCabecera throws here, before CargarDeclaracion runs.
  for (const char* valor : fila.valores) asignar(registro, valor, valorCabecera(c, QLatin1StringView(valor)));
  registro.invocar(QStringLiteral("CargarDeclaracion"), com::Invocacion::Llamada, {});
  return registro;
}

bool ExisteDeclaracion564(Long secdec) {
  return ObjetoLibreria(QStringLiteral("svrZuno.cZunoTipologia5"))
      .llamar(QStringLiteral("ExisteDeclaracion"), {secdec})
      .toBool();
}
