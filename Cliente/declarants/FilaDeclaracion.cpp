#include "declarants/FilaDeclaracion.h"

#include <optional>

#include "declarants/cZunoListaDeclaraciones.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "servicios/Periodos.h"
#include "shell/GeneralZuno.h"

using plataforma::Variant;

namespace {

// The widest amount, in hundredths, that the amount column and its pattern
// show: 13 whole digits.
constexpr double ImporteMaximo = 999999999999999;

// The amount a header holds: a number, the column being a number column
// (a text there is damage, whatever it reads as), within what the list shows.
std::optional<double> importe(const Variant& v) {
  if (!v.isNumber()) return std::nullopt;
  return NumeroGuardado(v, -ImporteMaximo, ImporteMaximo);
}

// The header's texts, each with its name in the two languages. One the
// library could not read (a NUL, a blob, a text wider than its column)
// comes as Empty.
struct TextoCabecera {
  int ranura;
  const char16_t* es;
  const char16_t* eu;
};
constexpr TextoCabecera textosCabecera[] = {
    {EnLista("CAE"), u"CAE", u"JEK"},
    {EnLista("TTA"), u"TTA", u"TTA"},
    {EnLista("NESTAB"), u"número de establecimiento", u"establezimenduaren zenbakia"},
    {EnLista("DIRESTAB"), u"domicilio del establecimiento", u"establezimenduaren helbidea"},
    {EnLista("ADMCOM"), u"administración competente", u"administrazio eskuduna"},
};

}  // namespace

QString TextoLista(const Variant& v) { return v.isNull() ? QStringLiteral(" ") : v.toString(); }

QString TextoGuardado(const Variant& v) { return v.isNull() ? QString() : v.toString(); }

FilaDeclaracion LeerFilaDeclaracion(const plataforma::VariantArray& buffer, int fila) {
  const auto campo = [&](int ranura) { return buffer(ranura, fila); };
  QStringList danados;
  const QString modelo = TextoGuardado(campo(EnLista("MODELO")));
  if (modelo.trimmed().isEmpty()) danados << IDI(QStringLiteral("modelo"), QStringLiteral("eredua"));
  if (!EnteroGuardado(campo(EnLista("TIPOL")), 32767)) danados << CadenaIdioma(486);
  const std::optional<Long> ejercicio = EnteroGuardado(campo(EnLista("EJER")));
  if (!ejercicio) danados << IDI(QStringLiteral("ejercicio"), QStringLiteral("ekitaldia"));
  const std::optional<Long> periodicidad = EnteroGuardado(campo(EnLista("PERDAD")));
  const QString textoPeriodicidad = periodicidad ? DameStringPeriodicidad(Integer(*periodicidad)) : QString();
  if (textoPeriodicidad.isEmpty()) danados << IDI(QStringLiteral("periodicidad"), QStringLiteral("aldizkakotasuna"));
  const std::optional<Long> periodo = EnteroGuardado(campo(EnLista("PERNUM")));
  const QString textoPeriodo =
      periodo && !textoPeriodicidad.isEmpty() ? DameStringPeriodo(Integer(*periodo), Integer(*periodicidad)) : QString();
  if (textoPeriodo.isEmpty() && !textoPeriodicidad.isEmpty()) danados << IDI(QStringLiteral("periodo"), QStringLiteral("aldia"));
  // A production return has no amount of its own.
  const bool conImporte = EsModeloProduccion(modelo) != 1;
  const std::optional<double> importeFinal = importe(campo(EnLista("IMPFIN")));
  if (conImporte && !importeFinal) danados << IDI(QStringLiteral("importe"), QStringLiteral("zenbatekoa"));
  for (const TextoCabecera& t : textosCabecera)
    if (campo(t.ranura).isEmpty()) danados << IDI(QString::fromUtf16(t.es), QString::fromUtf16(t.eu));

  FilaDeclaracion f;
  f.danado = danados.join(QStringLiteral(", "));
  QString textoImporte = QStringLiteral(" ");
  if (!f.danado.isEmpty())
    textoImporte = IDI(QStringLiteral("DAÑADA"), QStringLiteral("HONDATUTA"));
  else if (conImporte)
    textoImporte = BC(Formato(*importeFinal / 100, QStringLiteral("##,###,###,##0.00"))).toString();
  f.textos = {campo(EnLista("SECDEC")).toString(),
              ejercicio ? QString::number(*ejercicio) : QString(),
              textoPeriodo,
              textoPeriodicidad,
              modelo,
              textoImporte,
              TextoLista(campo(EnLista("CAE"))),
              TextoLista(campo(EnLista("TTA"))),
              TextoLista(campo(EnLista("ADMCOM")))};
  return f;
}
