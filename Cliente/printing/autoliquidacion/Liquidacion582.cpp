// The liquidation block of model 582 on the landscape page: up to eight
// lines, each with the competent administration the goods were re-forwarded
// to, read from the return's row as stored, and the three totals.
#include "printing/autoliquidacion/BloqueLiquidacion.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "servicios/Cadenas.h"
#include "variant/VariantArray.h"

namespace {

// A total's caption, bold on every copy but the bank's.
constexpr Rotulo Total(double x, double y, const char* texto, Copias copias) {
  return {Izquierda, x, y, 0, texto, 8, copias == SinBanco, copias};
}

constexpr Rotulo rotulos582[] = {
    {Centrado, 10, 35, 276, "Aitorpen-likidazioa / Declaración-liquidación", 9, true},
    {Centrado, 10, 42, 18, "Epigrafea", 8, true, SinBanco},
    {Centrado, 10, 45, 18, "Epígrafe", 8, true, SinBanco},
    {Centrado, 28, 42, 50, "Oinarri ezargarria", 8, true, SinBanco},
    {Centrado, 28, 45, 50, "Base imponible", 8, true, SinBanco},
    {Centrado, 78, 40, 25, "Zerga tasa", 8, true, SinBanco},
    {Centrado, 78, 46, 25, "Tipo impositivo", 8, true, SinBanco},
    {Centrado, 103, 40, 105, "Berriro igorria / Reexpedido", 8, true, SinBanco},
    {Centrado, 103, 46, 80, "Adm. eskud. / Adm. comp.", 8, true, SinBanco},
    {Centrado, 183, 43.5, 25, "Zerga tasa", 8, true, SinBanco},
    {Centrado, 183, 46.5, 25, "Tipo Impositivo", 8, true, SinBanco},
    {Centrado, 208, 40, 25, "Zerga tasen ", 8, true, SinBanco},
    {Centrado, 208, 43, 25, "arteko diferentzia", 8, true, SinBanco},
    {Centrado, 208, 46, 25, "Diferencia de tipos", 8, true, SinBanco},
    {Centrado, 233, 42, 40, "Kuota osoa", 8, true, SinBanco},
    {Centrado, 233, 45, 40, "Cuota íntegra", 8, true, SinBanco},
    Total(10, 96, "Ordaintzeko zenbatekoa", SinBanco),
    Total(10, 99, "Importe a ingresar", SinBanco),
    Total(92, 96, "Itzultzeko zenbatekoa", SinBanco),
    Total(92, 99, "Importe a devolver", SinBanco),
    Total(184, 96, "Kuota osoa, guztira", SinBanco),
    Total(184, 99, "Total cuota íntegra", SinBanco),
    Total(10, 96, "Ordaintzeko zenbatekoa", Banco),
    Total(10, 99, "Importe a ingresar", Banco),
    Total(92, 96, "Itzultzeko zenbatekoa", Banco),
    Total(92, 99, "Importe a devolver", Banco),
    Total(184, 96, "Kuota osoa, guztira", Banco),
    Total(184, 99, "Total cuota íntegra", Banco),
};
// The outer frame, the eight row rules and the three total cells.
constexpr Trazado recuadros582[] = {
    {Recuadro, 10, 40, 276, 90},
    {Horizontales, 10, 50, 276, 0, SinBanco, 8, 5},
    {Recuadro, 46, 95, 86, 100},
    {Recuadro, 138, 95, 178, 100},
    {Recuadro, 233, 95, 276, 100},
};
// The column rules; the administration and its rate share the heading above 44.
constexpr Trazado lineas582[] = {
    {Linea, 78, 44, 208, 44, SinBanco},  {Linea, 28, 40, 28, 90, SinBanco},   {Linea, 78, 40, 78, 90, SinBanco},
    {Linea, 103, 40, 103, 90, SinBanco}, {Linea, 183, 44, 183, 90, SinBanco}, {Linea, 208, 40, 208, 90, SinBanco},
    {Linea, 233, 40, 233, 90, SinBanco},
};

// An amount or rate of the stored row: its element (for a line, counted from
// the line's epigraph, element 7k - 5), its scale, its pattern and zero rule,
// right-aligned at x.
struct Cantidad {
  int elemento;
  double escala;
  const char* formato;
  Cero cero;
  double x;
};
constexpr Cantidad cantidadesLinea[] = {
    {1, 100, FormatoCuota, Cero::EnBlanco, 77},        // tax base
    {2, 1000000, FormatoTipo, Cero::Formateado, 102},  // the epigraph's rate
    {4, 1000000, FormatoTipo, Cero::Formateado, 207},  // the administration's rate
    {5, 1000000, FormatoTipo, Cero::Formateado, 232},  // the difference of the two
    {6, 100, FormatoCuota, Cero::EnBlanco, 275},       // gross quota
};
constexpr int ElementoAdministracion = 3;
constexpr Cantidad totales582[] = {
    {58, 100, FormatoCuota, Cero::EnBlanco, 86},   // to pay
    {59, 100, FormatoCuota, Cero::EnBlanco, 178},  // to refund
    {60, 100, FormatoCuota, Cero::EnBlanco, 276},  // gross quota
};
constexpr int Lineas = 8;
constexpr double Paso = 5;

void imprimir(Impresora& p, const plataforma::VariantArray& fila, int primero, const Cantidad& c, double y) {
  p.ImprimirDerecha(c.x, y, FormatoImpreso(fila(primero + c.elemento).toDouble() / c.escala, c.formato, c.cero));
}

// The administration's name in the interface language; the code as stored
// when the read database does not know it.
QString administracion(com::Objeto& registro, const QString& codigo) {
  if (codigo.isEmpty()) return {};
  std::vector<plataforma::Variant> argumentos{codigo, IDI(QStringLiteral("C"), QStringLiteral("E"))};
  const plataforma::Variant encontrada =
      registro.invocar(QStringLiteral("ObtenerAdmComID"), com::Invocacion::Llamada, argumentos);
  return encontrada.isArray() ? encontrada.array()(1).toString() : codigo;
}

// The lines that have an epigraph fill the rows from the top, each line's
// values on its own row.
void imprimirLineas(const Hoja& h, const plataforma::VariantArray& fila, double d) {
  Impresora& p = h.p;
  double y = d + 52;
  p.FontSize(7);
  for (int k = 1; k <= Lineas; ++k) {
    const int primero = 7 * k - 5;
    const QString epigrafe = fila(primero).toString();
    if (epigrafe.trimmed().isEmpty()) continue;
    p.ImprimirCentrado(10, y, 18, epigrafe);
    for (const Cantidad& c : cantidadesLinea) imprimir(p, fila, primero, c, y);
    p.ImprimirCentrado(103, y, 80,
                       administracion(h.registro(), fila(primero + ElementoAdministracion).toString().trimmed()));
    y += Paso;
  }
}

// Nothing when the return was never stored; the lines on every copy but the
// bank's, the totals on every copy.
void valores582(const Hoja& h, double d) {
  const plataforma::Variant guardada =
      h.registro().invocar(QStringLiteral("FilaGuardada"), com::Invocacion::Llamada, {});
  if (!guardada.isArray()) return;
  const plataforma::VariantArray& fila = guardada.array();
  if (!h.banco()) imprimirLineas(h, fila, d);
  h.p.FontSize(10);
  for (const Cantidad& c : totales582) imprimir(h.p, fila, 0, c, d + 97);
  h.p.FontSize(7);
}

}  // namespace

extern const BloqueLiquidacion Liquidacion582 = {.clave = "CL582", .desde = 0, .hasta = 0, .fondo = 0,
                                                 .rotulos = rotulos582, .recuadros = recuadros582,
                                                 .rejilla = nullptr, .valores = {}, .lineas = lineas582,
                                                 .datos = valores582};
