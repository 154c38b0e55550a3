#include "declarants/AperturaDeclaraciones.h"

#include <vector>

#include "servicios/Periodos.h"

namespace {

const std::vector<AperturaModelo> aperturas = {};

void asignar(com::Objeto& registro, const char* propiedad, Variant valor) {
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

std::span<const AperturaModelo> Aperturas() { return aperturas; }

Long TipologiaApertura(const CabeceraDeclaracion& c, Long estado) {
  if (c.Modelo == u"564") {
    const Long periodo = Variant(ObtenerPeriodo(c.Periodo)).toLong();
    const bool disenoNuevo = (c.Ejercicio == 2005 && periodo >= 10) || c.Ejercicio > 2005;
    return disenoNuevo && !(estado != 0 && ExisteDeclaracion564(c.SECDEC)) ? 7 : 5;
  }
  const QString tipologia = ObtenerTipologia(c.Modelo, c.Ejercicio);
  return tipologia.isEmpty() ? -1 : Variant(tipologia).toLong();
}

const AperturaModelo* BuscarApertura(std::span<const AperturaModelo> tabla, Long tipologia) {
  for (const AperturaModelo& fila : tabla)
    if (fila.tipologia == tipologia) return &fila;
  return nullptr;
}

com::Objeto& PrepararRegistro(const AperturaModelo& fila, const CabeceraDeclaracion& c) {
  com::Objeto& registro = fila.registro();
  asignar(registro, "SECDEC", c.SECDEC);
  registro.invocar(QStringLiteral("InicializarDatos"), com::Invocacion::Llamada, {});
  asignar(registro, "Ejercicio", c.Ejercicio);
  asignar(registro, "Periodo", c.Periodo);
  for (const char* valor : fila.valores) asignar(registro, valor, valorCabecera(c, QLatin1StringView(valor)));
  registro.invocar(QStringLiteral("CargarDeclaracion"), com::Invocacion::Llamada, {});
  return registro;
}

bool ExisteDeclaracion564(Long secdec) {
  return ObjetoLibreria(QStringLiteral("svrZuno.cZunoTipologia5"), BaseDatos::Modificacion)
      .llamar(QStringLiteral("ExisteDeclaracion"), {secdec})
      .toBool();
}
