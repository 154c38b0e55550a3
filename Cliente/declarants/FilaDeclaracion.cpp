#include "declarants/FilaDeclaracion.h"

#include <optional>

#include "CatalogoModelos.h"
#include "declarants/cZunoListaDeclaraciones.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "servicios/Periodos.h"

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

// The fiscal year a header holds, when it is one of the program's.
std::optional<Long> ejercicioDe(const Variant& v) {
  const std::optional<Long> e = EnteroGuardado(v);
  if (!e || !catalogo::EsEjercicio(*e, LimitesNuevasDeclaraciones().ejercicios)) return std::nullopt;
  return e;
}

// The header's fields as the list names a damaged one, in the two
// languages, or by a string of the table.
struct NombreCampo {
  std::string_view campo;
  const char16_t* es;
  const char16_t* eu = nullptr;
  int cadena = 0;
};
constexpr NombreCampo nombresCampos[] = {
    {"SECDEC", nullptr, nullptr, 545},
    {"MODELO", u"modelo", u"eredua"},
    {"CSDE", u"declarante", u"aitortzailea"},
    {"TIPOL", nullptr, nullptr, 486},
    {"EJER", u"ejercicio", u"ekitaldia"},
    {"PERDAD", u"periodicidad", u"aldizkakotasuna"},
    {"PERNUM", u"periodo", u"aldia"},
    {"IMPFIN", u"importe", u"zenbatekoa"},
    {"CAE", u"CAE", u"JEK"},
    {"TTA", u"TTA", u"TTA"},
    {"NESTAB", u"número de establecimiento", u"establezimenduaren zenbakia"},
    {"DIRESTAB", u"domicilio del establecimiento", u"establezimenduaren helbidea"},
    {"ADMCOM", u"administración competente", u"administrazio eskuduna"},
};

QString nombreDe(const NombreCampo& n) {
  return n.cadena ? CadenaIdioma(n.cadena) : IDI(QString::fromUtf16(n.es), QString::fromUtf16(n.eu));
}

QString nombreDe(std::string_view campo) {
  for (const NombreCampo& n : nombresCampos)
    if (n.campo == campo) return nombreDe(n);
  return {};
}

// The header's texts: one the library could not read (a NUL, a blob, a
// text wider than its column) comes as Empty.
constexpr std::pair<int, std::string_view> textosCabecera[] = {
    {EnLista("CAE"), "CAE"},           {EnLista("TTA"), "TTA"},       {EnLista("NESTAB"), "NESTAB"},
    {EnLista("DIRESTAB"), "DIRESTAB"}, {EnLista("ADMCOM"), "ADMCOM"},
};

}  // namespace

QString NombreColumnaCabecera(const QString& columna) {
  const QString prefijo = QStringLiteral("T02_");
  if (!columna.startsWith(prefijo, Qt::CaseInsensitive)) return {};
  return nombreDe(columna.mid(prefijo.size()).toUpper().toStdString());
}

QString TextoLista(const Variant& v) { return v.isNull() ? QStringLiteral(" ") : v.toString(); }

QString TextoGuardado(const Variant& v) { return v.isNull() ? QString() : v.toString(); }

FilaDeclaracion LeerFilaDeclaracion(const plataforma::VariantArray& buffer, int fila) {
  const auto campo = [&](int ranura) { return buffer(ranura, fila); };
  QStringList danados;
  const std::optional<Long> codigo = EnteroGuardado(campo(EnLista("SECDEC")));
  if (!codigo) danados << nombreDe("SECDEC");
  const QString modelo = TextoGuardado(campo(EnLista("MODELO")));
  if (modelo.trimmed().isEmpty()) danados << nombreDe("MODELO");
  if (!EnteroGuardado(campo(EnLista("TIPOL")), 32767)) danados << nombreDe("TIPOL");
  const std::optional<Long> ejercicio = ejercicioDe(campo(EnLista("EJER")));
  if (!ejercicio) danados << nombreDe("EJER");
  const std::optional<Long> periodicidad = EnteroGuardado(campo(EnLista("PERDAD")));
  const bool conPeriodicidad = periodicidad && catalogo::EsPeriodicidad(*periodicidad);
  if (!conPeriodicidad) danados << nombreDe("PERDAD");
  const std::optional<Long> periodo = EnteroGuardado(campo(EnLista("PERNUM")));
  const bool conPeriodo = conPeriodicidad && periodo && catalogo::EsPeriodoDe(*periodicidad, *periodo);
  if (conPeriodicidad && !conPeriodo) danados << nombreDe("PERNUM");
  const QString textoPeriodicidad = conPeriodicidad ? DameStringPeriodicidad(Integer(*periodicidad)) : QString();
  const QString textoPeriodo = conPeriodo ? DameStringPeriodo(Integer(*periodo), Integer(*periodicidad)) : QString();
  // A production return has no amount of its own.
  const bool conImporte = EsModeloProduccion(modelo) != 1;
  const std::optional<double> importeFinal = importe(campo(EnLista("IMPFIN")));
  if (conImporte && !importeFinal) danados << nombreDe("IMPFIN");
  for (const auto& [ranura, nombre] : textosCabecera)
    if (campo(ranura).isEmpty()) danados << nombreDe(nombre);

  FilaDeclaracion f;
  f.danado = danados.join(QStringLiteral(", "));
  if (!modelo.trimmed().isEmpty() && ejercicio && conPeriodo)
    f.periodo = FilaDeclaracion::Periodo{modelo.trimmed(), *ejercicio, *periodicidad, *periodo};
  QString textoImporte = QStringLiteral(" ");
  if (!f.danado.isEmpty())
    textoImporte = IDI(QStringLiteral("DAÑADA"), QStringLiteral("HONDATUTA"));
  else if (conImporte)
    textoImporte = BC(Formato(*importeFinal / 100, QStringLiteral("##,###,###,##0.00"))).toString();
  f.textos = {codigo ? QString::number(*codigo) : QString(),
              ejercicio ? QString::number(*ejercicio) : TextoGuardado(campo(EnLista("EJER"))),
              textoPeriodo,
              textoPeriodicidad,
              modelo,
              textoImporte,
              TextoLista(campo(EnLista("CAE"))),
              TextoLista(campo(EnLista("TTA"))),
              TextoLista(campo(EnLista("ADMCOM")))};
  return f;
}
