// The liquidation block of model 581: seven tax lines, each the first row of
// a group of three deduction rows; groups for the deductions of an epigraph
// that no tax line has; the totals.
#include <algorithm>
#include <array>
#include <vector>

#include "printing/autoliquidacion/BloqueLiquidacion.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "variant/VariantArray.h"

using plataforma::Variant;

namespace {

constexpr int Grupos = 7, FilasGrupo = 3, Filas = Grupos * FilasGrupo;
// The deduction rows: row r (from 0) has its top at 86 + 4 r, its texts at 87 + 4 r.
constexpr double PrimeraFila = 86, AltoFila = 4;
// The title stands on the identification's offset (8), not on the block's (15).
constexpr double YTitulo = 8 + 36 - 15;

constexpr Rotulo rotulos581[] = {
    {Centrado, 10, YTitulo, 182, "Aitorpen-likidazioa / Declaración-liquidación", 9, true},
    {Centrado, 115, 74, 77, "Kuotako kenkariak / Deducciones de la cuota", 8, true, SinBanco},
    {Centrado, 10, 77, 18, "Epigrafea", 8, true, SinBanco},
    {Centrado, 10, 81, 18, "Epígrafe", 8, true, SinBanco},
    {Centrado, 28, 77, 32, "Oinarri ezargarria", 8, true, SinBanco},
    {Centrado, 28, 81, 32, "Base imponible", 8, true, SinBanco},
    {Centrado, 60, 77, 25, "Zerga tasa", 8, true, SinBanco},
    {Centrado, 60, 81, 25, "Tipo impositivo", 8, true, SinBanco},
    {Centrado, 85, 77, 30, "Kuota osoa", 8, true, SinBanco},
    {Centrado, 85, 81, 30, "Cuota íntegra", 8, true, SinBanco},
    {Centrado, 115, 79, 40, "Kontzeptua", 8, true, SinBanco},
    {Centrado, 115, 82, 40, "Concepto", 8, true, SinBanco},
    {Centrado, 155, 79, 37, "Kuota kengarria", 8, true, SinBanco},
    {Centrado, 155, 82, 37, "Cuota deducible", 8, true, SinBanco},
    {Izquierda, 57, 172, 0, "GUZTIRA / TOTAL:", 8, true, SinBanco},
    {Izquierda, 85, 178, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar:", 8, true, SinBanco},
    {Izquierda, 85, 178, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar:", 8, false, Banco},
};

// The rows (a group's first one across the block, the others from the
// deductions' rule), the outer frame and the total cells.
constexpr std::array<Trazado, Filas + 5> recuadros581 = [] {
  std::array<Trazado, Filas + 5> t{};
  for (int r = 0; r < Filas; ++r)
    t[r] = {Recuadro, r % FilasGrupo == 0 ? 10.0 : 115.0, PrimeraFila + AltoFila * r, 192,
            PrimeraFila + AltoFila * (r + 1), SinBanco};
  t[Filas] = {Recuadro, 10, 74, 192, 170, SinBanco};
  t[Filas + 1] = {Recuadro, 85, 170, 115, 174, SinBanco};
  t[Filas + 2] = {Recuadro, 155, 170, 192, 174, SinBanco};
  t[Filas + 3] = {Recuadro, 10, 74, 192, 184, Banco};
  t[Filas + 4] = {Recuadro, 155, 176, 192, 180};
  return t;
}();

// The column rules of the tax lines stand in the heading and in each group's first row.
constexpr double Columnas[] = {28, 60, 85};
constexpr std::array<Trazado, 3 + 3 + 3 * (Grupos - 1)> lineas581 = [] {
  std::array<Trazado, 3 + 3 + 3 * (Grupos - 1)> t{};
  std::size_t i = 0;
  t[i++] = {Linea, 115, 78, 192, 78, SinBanco};
  for (const double x : Columnas) t[i++] = {Linea, x, 74, x, 90, SinBanco};
  t[i++] = {Linea, 115, 74, 115, 170, SinBanco};
  t[i++] = {Linea, 155, 78, 155, 170, SinBanco};
  for (int j = 0; j < Grupos - 1; ++j)
    for (const double x : Columnas) t[i++] = {Linea, x, 98.0 + 12 * j, x, 102.0 + 12 * j, SinBanco};
  return t;
}();

constexpr Columna columnas581[] = {
    {"BasImp", FormatoBase, 58, Regla::PorEpigrafe},
    {"Tipo", FormatoTipo, 83, Regla::PorEpigrafe},
    {"Cuota", FormatoCuota, 113, Regla::PorEpigrafe},
};
constexpr Rejilla rejilla581 = {.lineas = Grupos, .paso = AltoFila * FilasGrupo, .epigrafe = true, .xEpigrafe = 10,
                                .anchoEpigrafe = 18, .yEpigrafe = 87, .soloConEpigrafe = false, .yValores = 87.5,
                                .columnas = columnas581, .tamano = 7};

constexpr Valor totales581[] = {
    {"CuoInt", FormatoCuota, Derecha, 113, 171.5, SinBanco},
    {"CuoDed", FormatoCuota, Derecha, 190, 171, SinBanco},
    {"CuoIng", FormatoCuota, Derecha, 190, 178},
};

// A stored deduction: slot s (from 0) holds its epigraph, heading code and
// quota in hundredths from element 29 + 3 s of the stored row.
constexpr int Ranuras = 21, PrimeraRanura = 29;
struct Deduccion {
  QString epigrafe, concepto;
  Variant cuota;
};

std::vector<Deduccion> deducciones(const Variant& fila) {
  std::vector<Deduccion> v;
  if (fila.isNull()) return v;
  const plataforma::VariantArray& a = fila.array();
  for (int s = 0; s < Ranuras; ++s) {
    const int e = PrimeraRanura + 3 * s;
    Deduccion d{a(e).toString(), a(e + 1).toString(), a(e + 2)};
    if (!d.epigrafe.trimmed().isEmpty()) v.push_back(std::move(d));
  }
  return v;
}

// The deductions of one epigraph and the group whose rows they take (-1
// none left); `epigrafe` is printed in its first row unless a tax line's is.
struct Unidad {
  int grupo;
  QString epigrafe;
  std::vector<const Deduccion*> deducciones;
};

// The deductions of each tax line in its own group, each under the first
// line of its epigraph; then those of each epigraph without a tax line, in
// the order of their slots, in the groups of the lines without an epigraph.
std::vector<Unidad> agrupar(const std::array<QString, Grupos>& lineas, const std::vector<Deduccion>& todas) {
  std::vector<Unidad> unidades;
  std::vector<int> libres;
  auto deLinea = [&](const QString& epigrafe) {
    for (const QString& l : lineas)
      if (!l.trimmed().isEmpty() && l == epigrafe) return true;
    return false;
  };
  for (int k = 0; k < Grupos; ++k) {
    if (lineas[k].trimmed().isEmpty()) {
      libres.push_back(k);
      continue;
    }
    if (std::find(lineas.begin(), lineas.begin() + k, lineas[k]) != lineas.begin() + k) continue;
    Unidad u{k, {}, {}};
    for (const Deduccion& d : todas)
      if (d.epigrafe == lineas[k]) u.deducciones.push_back(&d);
    unidades.push_back(std::move(u));
  }
  const std::size_t propias = unidades.size();
  for (const Deduccion& d : todas) {
    if (deLinea(d.epigrafe)) continue;
    auto u = std::find_if(unidades.begin() + std::ptrdiff_t(propias), unidades.end(),
                          [&](const Unidad& x) { return x.epigrafe == d.epigrafe; });
    if (u == unidades.end()) {
      const std::size_t n = unidades.size() - propias;
      unidades.push_back({n < libres.size() ? libres[n] : -1, d.epigrafe, {}});
      u = unidades.end() - 1;
    }
    u->deducciones.push_back(&d);
  }
  return unidades;
}

// Which rows hold a deduction, and which have their epigraph cell taken.
struct Ocupacion {
  std::array<bool, Filas> fila{}, epigrafe{};
  // The first free row from `desde` on, going round; with `celda`, one whose
  // epigraph cell is free if any is.
  int libre(int desde, bool celda) const {
    for (const bool exigir : {celda, false})
      for (int i = 0; i < Filas; ++i) {
        const int r = (desde + i) % Filas;
        if (!fila[r] && !(exigir && epigrafe[r])) return r;
      }
    return -1;
  }
};

struct Sitio {
  int fila;
  const Deduccion* deduccion;
};
// The rows of the deductions, and those where an epigraph without a tax line prints.
struct Colocacion {
  std::vector<Sitio> deducciones, epigrafes;
};

// Every deduction a row: a group's own rows first; a fourth deduction of a
// group, or one whose epigraph found no group, takes the next free row, so
// that nothing prints over anything else. There are as many rows as slots.
Colocacion colocar(const std::vector<Unidad>& unidades, const std::array<QString, Grupos>& lineas) {
  Ocupacion o;
  for (int k = 0; k < Grupos; ++k) o.epigrafe[k * FilasGrupo] = !lineas[k].trimmed().isEmpty();
  Colocacion c;
  std::vector<std::size_t> colocadas(unidades.size(), 0);
  for (std::size_t i = 0; i < unidades.size(); ++i) {
    const Unidad& u = unidades[i];
    if (u.grupo < 0) continue;
    if (!u.epigrafe.isEmpty()) c.epigrafes.push_back({u.grupo * FilasGrupo, u.deducciones.front()});
    o.epigrafe[u.grupo * FilasGrupo] = true;
    for (; colocadas[i] < u.deducciones.size() && colocadas[i] < FilasGrupo; ++colocadas[i]) {
      const int r = u.grupo * FilasGrupo + int(colocadas[i]);
      o.fila[r] = true;
      c.deducciones.push_back({r, u.deducciones[colocadas[i]]});
    }
  }
  for (std::size_t i = 0; i < unidades.size(); ++i) {
    const Unidad& u = unidades[i];
    int ultima = u.grupo < 0 ? Filas - 1 : u.grupo * FilasGrupo + FilasGrupo - 1;
    for (std::size_t j = colocadas[i]; j < u.deducciones.size(); ++j) {
      const bool primera = u.grupo < 0 && j == 0;
      const int r = o.libre(ultima + 1, primera);
      if (r < 0) break;
      if (primera && !o.epigrafe[r]) {
        o.epigrafe[r] = true;
        c.epigrafes.push_back({r, u.deducciones[j]});
      }
      o.fila[r] = true;
      c.deducciones.push_back({r, u.deducciones[j]});
      ultima = r;
    }
  }
  return c;
}

double yFila(double d, int fila) { return d + PrimeraFila + 1 + AltoFila * fila; }

void imprimirDeducciones(const Hoja& h, double d) {
  Impresora& p = h.p;
  std::array<QString, Grupos> lineas;
  for (int k = 0; k < Grupos; ++k)
    lineas[k] = LeerPropiedad(h.registro(), QStringLiteral("Epigrafe%1").arg(k + 1)).toString();
  const std::vector<Deduccion> todas = deducciones(LeerPropiedad(h.registro(), QStringLiteral("CargarDeduccionesEpi")));
  const Colocacion c = colocar(agrupar(lineas, todas), lineas);
  p.FontSize(7);
  for (const Sitio& e : c.epigrafes) p.ImprimirCentrado(10, yFila(d, e.fila), 18, e.deduccion->epigrafe);
  for (const Sitio& s : c.deducciones) {
    p.FontSize(6);
    p.ImprimirCentrado(115, yFila(d, s.fila), 40, s.deduccion->concepto);
    p.FontSize(7);
    p.ImprimirDerecha(190, yFila(d, s.fila),
                      FormatoImpreso(s.deduccion->cuota.toDouble() / 100, FormatoCuota, Cero::EnBlanco));
  }
}

// The deductions from the return's stored row, then the totals, in size 7.
void datos581(const Hoja& h, double d) {
  if (!h.banco()) imprimirDeducciones(h, d);
  h.p.FontSize(7);
  ImprimirValores(h.p, h.registro(), totales581, d, h.banco());
}

}  // namespace

extern const BloqueLiquidacion Liquidacion581 = {.clave = "CL581", .desde = 0, .hasta = 0, .fondo = 0,
                                                 .rotulos = rotulos581, .recuadros = recuadros581,
                                                 .rejilla = &rejilla581, .valores = {}, .lineas = lineas581,
                                                 .datos = datos581};
