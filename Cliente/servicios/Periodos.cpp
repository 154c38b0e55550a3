/*
 * Translates between stored codes and the captions the user sees, and answers questions about
 * models from the catalogue. The two constant tables hold string numbers instead of texts, so each
 * look-up fetches the captions of the language current at that moment; a caption kept across a
 * change of language may no longer be found. The bounds of new returns live in the context, apart
 * from the tables: InicializarDatosGenerales must run before LimitesNuevasDeclaraciones gives
 * anything useful.
 */
#include "servicios/Periodos.h"

#include "CatalogoModelos.h"
#include "servicios/Cadenas.h"
#include "servicios/Contexto.h"
#include "variant/VariantArray.h"

using plataforma::Integer;
using plataforma::Long;
using plataforma::Variant;

namespace {

// The captions of the periods, in the order in which a caption is looked up.
// The annual caption stands for any period.
struct Periodo {
  Integer periodicidad;
  Integer periodo;
  int cadena;
};
// Each row is periodicity, period and string number: {2, 9, 41} says that string 41 is the caption
// of the quarter ending in month 9. If two captions had the same text, the earlier row would win.
constexpr Periodo periodos[] = {
    {2, 3, 39},   {2, 6, 40},   {2, 9, 41},   {2, 12, 42},  {1, 1, 180},  {1, 2, 181},  {1, 3, 182},
    {1, 4, 183},  {1, 5, 184},  {1, 6, 185},  {1, 7, 186},  {1, 8, 187},  {1, 9, 188},  {1, 10, 189},
    {1, 11, 190}, {1, 12, 191}, {4, 12, 416},
};

const Periodo* periodoDeCaption(const QString& caption) {
  // The comparison is exact, case and blanks included, unlike that of the deduction captions.
  for (const Periodo& p : periodos)
    if (CadenaIdioma(p.cadena) == caption) return &p;
  return nullptr;
}

// Deduction captions: on the windows, printed on model 581, printed on the others.
struct Deduccion {
  const char* codigo;
  int ventana;
  int impreso581;
  int impreso;
};
constexpr Deduccion deducciones[] = {
    {"A", 216, 216, 216}, {"B", 217, 217, 217}, {"1", 355, 380, 368},
    {"2", 356, 381, 369}, {"3", 357, 382, 370}, {"4", 358, 383, 371},
};
constexpr int articulo51Anterior = 218;  // the older wording of article 51.3, also "A"

// Only the first character is tested, so a new heading needs a code that does not begin with "A"
// or "B".
bool esEpigrafe(const Deduccion& d) { return d.codigo[0] != 'A' && d.codigo[0] != 'B'; }

// The text of a deduction caption: the headings in capitals, the grounds as they are.
QString textoDeduccion(const Deduccion& d, int cadena) {
  const QString texto = CadenaIdioma(cadena);
  return esEpigrafe(d) ? texto.toUpper() : texto;
}

const Deduccion* buscarDeduccion(const QString& codigo) {
  for (const Deduccion& d : deducciones)
    if (codigo == QLatin1String(d.codigo)) return &d;
  return nullptr;
}

// The caller passes its caption already in capitals and trimmed. The table's text gets the same
// treatment here, which is why a heading shown in capitals is still found.
bool mismaCaption(const QString& normalizada, int cadena) {
  return CadenaIdioma(cadena).toUpper().trimmed() == normalizada;
}

}  // namespace

catalogo::Limites& LimitesNuevasDeclaraciones() { return contexto().global<catalogo::Limites>(); }

void InicializarDatosGenerales() {
  plataforma::conRutina("General", "InicializarDatosGenerales", [] {
    // The library answers through its argument: the one empty slot passed by reference comes back
    // holding an array, with the lower and upper bound texts at 0 and 1.
    std::vector<Variant> argumentos{Variant()};
    ObjetoLibreria(QStringLiteral("svrZuno.cZunoDatosGeneral"))
        .llamarRef(QStringLiteral("CargarDatosGenerales"), argumentos);
    const plataforma::VariantArray& limites = argumentos[0].array();
    // The assignment comes last, so an error in the call or in reading the texts leaves the
    // earlier bounds in place.
    LimitesNuevasDeclaraciones() = catalogo::LeerLimites(limites(0).toString(), limites(1).toString());
  });
}

QString DameStringPeriodo(Integer periodo, Integer periodicidad) {
  return plataforma::conRutina("General", "DameStringPeriodo", [&] {
    // With periodicity 4 the period is not looked at, so any number gives the annual caption. With
    // the others both must match: period 5 with periodicity 2 finds no row and gives the empty
    // text.
    for (const Periodo& p : periodos)
      if (p.periodicidad == periodicidad && (periodicidad == 4 || p.periodo == periodo)) return CadenaIdioma(p.cadena);
    return QString();
  });
}

QString ObtenerPeriodo(const QString& caption) {
  return plataforma::conRutina("General", "ObtenerPeriodo", [&] {
    const Periodo* p = periodoDeCaption(caption);
    // The annual caption gives "12", the same as December's; only ObtenerPediodicidad tells the
    // two apart.
    return p ? QString::number(p->periodo) : QStringLiteral("Error");
  });
}

QString DameStringPeriodicidad(Integer periodicidad) {
  return plataforma::conRutina("General", "DameStringPeriodicidad", [&] {
    if (periodicidad == 1) return CadenaIdioma(32);
    if (periodicidad == 2) return CadenaIdioma(43);
    if (periodicidad == 4) return CadenaIdioma(416);
    return QString();
  });
}

QString ObtenerPediodicidad(const QString& caption) {
  return plataforma::conRutina("General", "ObtenerPediodicidad", [&] {
    const Periodo* p = periodoDeCaption(caption);
    // An unknown caption gives "1" just as a month's does; ObtenerPeriodo, which answers "Error"
    // for it, shows the difference.
    return QString::number(p ? p->periodicidad : 1);
  });
}

Long ObtenerTipologia(const QString& modelo, Long ejercicio) {
  const catalogo::Modelo* m = catalogo::Diseno(modelo, ejercicio);
  return m ? m->guardada : SinTipologia;
}

QString ObtenerPeriodicidades(const QString& modelo, Long ejercicio) {
  const catalogo::Modelo* m = catalogo::Diseno(modelo, ejercicio);
  return m ? m->periodicidades : QString();
}

Integer EsModeloProduccion(const QString& modelo) {
  const catalogo::Modelo* m = catalogo::Diseno(modelo, 0);
  return m && m->familia == catalogo::Familia::Produccion ? 1 : 0;
}

QString DameStringDeduccion(const QString& codigo) {
  const Deduccion* d = buscarDeduccion(codigo);
  return d ? textoDeduccion(*d, d->ventana) : QString();
}

QString DameStringDeduccionImpreso(const QString& codigo, const QString& modelo) {
  const Deduccion* d = buscarDeduccion(codigo);
  if (!d) return {};
  // Code "1" takes string 380 on model 581 and 368 on any other model, while "A" and "B" have the
  // same string everywhere.
  return textoDeduccion(*d, modelo == QLatin1String("581") ? d->impreso581 : d->impreso);
}

QString ObtenerDeduccion(const QString& caption) {
  const QString t = caption.toUpper().trimmed();
  // The older wording is no row of the table and is tried by itself. It gives "A", and
  // DameStringDeduccion turns "A" into the newer wording, so a round trip changes the text.
  if (mismaCaption(t, articulo51Anterior)) return QStringLiteral("A");
  // Only the window captions are compared, not the strings meant for printing.
  for (const Deduccion& d : deducciones)
    if (mismaCaption(t, d.ventana)) return QString::fromLatin1(d.codigo);
  return {};
}

QString DameStringEpigrafeDeduccion(const QString& codigo) {
  const Deduccion* d = buscarDeduccion(codigo);
  // "A" and "B" give the empty text here, although DameStringDeduccion has a caption for them.
  return d && esEpigrafe(*d) ? textoDeduccion(*d, d->ventana) : QString();
}

QString ObtenerEpigrafeDeduccion(const QString& caption) {
  const QString t = caption.toUpper().trimmed();
  for (const Deduccion& d : deducciones)
    if (esEpigrafe(d) && mismaCaption(t, d.ventana)) return QString::fromLatin1(d.codigo);
  return {};
}
