#include "production/558/ctrZuno558_CE.h"

#include <algorithm>

#include "servicios/TablasConstantes.h"
#include "ventanas/Selector.h"

namespace {

constexpr int Izquierdas[] = {2610, 4065, 5490, 6915, 8340, 9765};
constexpr int Anchos[] = {1470, 1440, 1440, 1440, 1440, 1470};
// The column headings, and the list buttons inside the right end of the key boxes.
constexpr int IzquierdasEncabezado[] = {2715, 4140, 5580, 7005, 8445, 9870};
constexpr int IzquierdasBoton[] = {3795, 5235, 6660, 8085, 9510, 10965};
constexpr int TopBoton = 585;
constexpr int TopClaves = 510, AltoCaja = 375, AnchoBoton = 225, AltoBoton = 195;
// The frame ends four pixels right of the sixth column.
constexpr int IzquierdaRotulo = 345, AnchoRotulo = 2250, AnchoGrid = Izquierdas[5] + Anchos[5] + 60;
// The caption area's rules end a pixel short of the first column's boxes.
constexpr int IzquierdaRejilla = Izquierdas[0] - 15;
constexpr int AnchoPagina = 11610, AltoPagina = 6930, TopBotones = 6345;
constexpr int Ninguna = -1;
// The page is named by its title, "Cerveza elaborada en hectolitros"; the
// raw materials' button that shows it reads "Movimiento de alcohol".
constexpr int Titulo = 319;
// The letters two clear pixels right of the frame's line, their brackets
// two clear pixels left of the captions.
constexpr int IzquierdaLetra = 45, AnchoLetra = 300;

// A row of the beer account in each layout: the stem of its fields, its
// caption label and string, the top of its boxes and its group letter
// (Ninguna: the layout has no such row or letter), before 2009 another
// when `letraAntes` says so; from 2009 its caption's top and height when
// they differ from its boxes'; in either layout, how much lower than its
// boxes a caption of one line stands, beside its letter.
struct Fila {
  Patron raiz;
  const char* rotulo;
  int cadena, cadena2009;
  int top, top2009;
  const char* letra = nullptr;
  const char* nombreLetra = nullptr;
  int topLetra = Ninguna, topLetra2009 = Ninguna;
  const char* letraAntes = nullptr;
  int topRotulo2009 = Ninguna, altoRotulo2009 = 0;
  int bajadaRotulo = 0;
};

constexpr Fila Filas[] = {
    {"CE_EXINI", "lblEXINI", 245, 245, 870, 870, "(A)", "lblB", 960, 960, nullptr, Ninguna, 0, 90},
    {"CE_ELAB", "lblFABR", 299, 299, 1215, 1215, "(B)", "lblC", 1305, 1305, nullptr, Ninguna, 0, 90},
    {"CE_EINTER", "lblEINTER", 248, 248, 1575, 1575},
    {"CE_ERESTO", "lblERESTO", 249, 249, 1935, 1935, "(C)", "lblD", 2040, 2040},
    {"CE_EIMPOR", "lblEIMPOR", 300, 300, 2295, 2295, nullptr, nullptr, Ninguna, Ninguna, nullptr, Ninguna, 0, 75},
    {"CE_SCONIMPGP", "lblSCONIMPGP", 340, 340, 2640, 2640},
    {"CE_SCONIMPCNE", "lblSCONIMPCNE", 341, 363, 3000, 3000},
    {"CE_SINTER", "lblSINTER", 252, 252, 3360, 3360},
    {"CE_SRESTO", "lblSRESTO", 253, 253, 3720, 3720, "(D)", "lblE", 3802, 3802},
    {"CE_SEXPOR", "lblSEXPOR", 254, 254, 4065, 4065},
    {"CE_SEXENT", "lblSEXENT", 255, 255, 4425, 4425},
    {"CE_OPEPRO", "lblOPEPRO", 285, 285, Ninguna, 4785, "(E)", "Label1", Ninguna, 4875},
    {"CE_EXFIN", "lblEXFIN", 256, 256, 4785, 5145, "(F)", "Label13", 4875, 5250, "(E)", 5265, 165, 105},
    {"CE_RECEP", "lblRECEP", 258, 258, 5625, 5865, nullptr, nullptr, Ninguna, Ninguna, nullptr, Ninguna, 165, 105},
};
constexpr std::size_t NumeroFilas = std::size(Filas);

// The difference row: its labels' top, the band behind it, its letter and
// the letter's top, its caption's and the formula's tops, and the frame's
// height, a clear pixel or more below the receptions' boxes. The rule under
// the final stock crosses the letter and caption columns.
struct Diferencia {
  int top, topBanda, altoBanda;
  const char* letra;
  int topLetra, topRotulo, topFormula, altoGrid, topRaya;
};
// Before 2009 the band stands clear of the final stock's and the receptions'
// boxes; from 2009 the caption a pixel under the rule at the band's top.
constexpr Diferencia Diferencias[] = {{5250, 5175, 420, "(F)", 5280, 5190, 5385, 6045, 5145},
                                      {5610, 5520, 360, "(G)", 5595, 5535, 5670, 6270, 5520}};
// From 2009 a rule under the own operations too.
constexpr int TopRayaPropias = 5145;

template <bool D>
constexpr int TopDe(const Fila& f) {
  return D ? f.top2009 : f.top;
}

template <bool D>
constexpr std::size_t FilasDe = std::ranges::count_if(Filas, [](const Fila& f) { return TopDe<D>(f) != Ninguna; });

// The rows of a layout only.
template <bool D, std::size_t N>
constexpr auto DeLaEra(const std::array<Control, N>& todas) {
  std::array<Control, FilasDe<D>> r{};
  std::size_t k = 0;
  for (std::size_t i = 0; i < N; ++i)
    if (TopDe<D>(Filas[i]) != Ninguna) r[k++] = todas[i];
  return r;
}

// Column C: its heading, its key box and list button, then its boxes row by row.
template <bool D, int C>
constexpr auto Columna = Unir(
    std::to_array<Control>({
        {tipo::Etiqueta, ConNumero<"lblPro#", C>, "", IzquierdasEncabezado[C - 1], 285, 1320, 165, 276 + C},
        {tipo::CajaTexto, ConNumero<"txtCE_EPIG#", C>, ConNumero<"CE_EPIG#", C>, Izquierdas[C - 1], TopClaves,
         Anchos[C - 1], AltoCaja},
        {tipo::BotonListaConMarco, ConNumero<"picCE_EPIG#", C>, "", IzquierdasBoton[C - 1], TopBoton, AnchoBoton,
         AltoBoton},
    }),
    DeLaEra<D>([]<std::size_t... I>(std::index_sequence<I...>) {
      return std::to_array<Control>({{tipo::Numerica<9>, ConNumero<"cnu" + Filas[I].raiz + "#", C>,
                                      ConNumero<Filas[I].raiz + "#", C>, Izquierdas[C - 1],
                                      std::max(TopDe<D>(Filas[I]), 0), Anchos[C - 1], AltoCaja}...});
    }(std::make_index_sequence<NumeroFilas>())));

// A caption is as high as its row, up to the next row of the layout.
template <bool D>
constexpr int AltoRotulo(std::size_t i) {
  if (D && Filas[i].altoRotulo2009) return Filas[i].altoRotulo2009;
  for (std::size_t j = i + 1; j < NumeroFilas; ++j)
    if (TopDe<D>(Filas[j]) != Ninguna)
      return std::min(AltoCaja, TopDe<D>(Filas[j]) - TopDe<D>(Filas[i])) - Filas[i].bajadaRotulo;
  return AltoCaja - Filas[i].bajadaRotulo;
}

template <bool D>
constexpr int TopRotulo(const Fila& f) {
  return D && f.topRotulo2009 != Ninguna ? f.topRotulo2009 : TopDe<D>(f) + f.bajadaRotulo;
}

template <bool D>
constexpr auto Rotulos = DeLaEra<D>([]<std::size_t... I>(std::index_sequence<I...>) {
  return std::to_array<Control>({{tipo::Etiqueta, Filas[I].rotulo, "", IzquierdaRotulo, TopRotulo<D>(Filas[I]),
                                  AnchoRotulo, AltoRotulo<D>(I), D ? Filas[I].cadena2009 : Filas[I].cadena}...});
}(std::make_index_sequence<NumeroFilas>()));

template <bool D>
constexpr std::size_t LetrasDe =
    std::ranges::count_if(Filas, [](const Fila& f) { return (D ? f.topLetra2009 : f.topLetra) != Ninguna; });

template <bool D>
constexpr auto Letras = [] {
  std::array<Control, LetrasDe<D>> r{};
  std::size_t k = 0;
  for (const Fila& f : Filas)
    if (const int top = D ? f.topLetra2009 : f.topLetra; top != Ninguna)
      r[k++] = {tipo::Etiqueta, f.nombreLetra, "", IzquierdaLetra, top, AnchoLetra, 195,
                D || !f.letraAntes ? f.letra : f.letraAntes};
  return r;
}();

template <bool D>
constexpr auto Difer = PorLinea<1, 6>([]<int C> {
  return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lblCE_DIFER#", C>, ConNumero<"CE_DIFER#", C>,
                                  Izquierdas[C - 1], Diferencias[D].top, Anchos[C - 1], 240}});
});

inline constexpr Partes PartesAtras{"imgAtras", "lblAtras", "shpBoton1"};

// The rules of the caption area: the one under the final stock and, from
// 2009, the one under the own operations. The letter column has no rule of
// its own: the letters' brackets stand there, broken at the rows they leave out.
template <bool D>
constexpr auto Rayas = [] {
  constexpr Control final{tipo::Forma, "Line15", "", 0, Diferencias[D].topRaya, IzquierdaRejilla, 15};
  if constexpr (D)
    return std::to_array<Control>({final, {tipo::Forma, "Line17", "", 0, TopRayaPropias, IzquierdaRejilla, 15}});
  else
    return std::to_array<Control>({final});
}();

template <bool D>
constexpr auto Propios = [] {
  constexpr Diferencia d = Diferencias[D];
  return std::to_array<Control>({
      {tipo::Panel, "Shape2", "", 0, d.topBanda, AnchoGrid, d.altoBanda},
      {tipo::Forma, "Shape1", "", 0, 0, AnchoGrid, d.altoGrid},
      {tipo::Etiqueta, "lblPRODUCTOS", "", 2580, 45, 8670, 195, Titulo},
      {tipo::Etiqueta, "lblCLAVE", "", 75, 615, 2505, 195, 19},
      {tipo::Etiqueta, "lblDIFER", "", IzquierdaRotulo, d.topRotulo, AnchoRotulo, 195, 257},
      {tipo::Etiqueta, "Label18", "", 330, d.topFormula, AnchoRotulo, 195},
      {tipo::Etiqueta, "Label15", "", IzquierdaLetra, d.topLetra, AnchoLetra, 195, d.letra},
      {tipo::Selector, "lsvCE_EPIG", "", 0, 0, 0, 3855},
  });
}();

constexpr auto Botones = std::to_array<Control>({
    {tipo::ConMarco<tipo::BotonAnteriores>, "picAtras", "", 2815, TopBotones, 2565, 285, 287, nullptr, &PartesAtras},
    {tipo::ConMarco<tipo::BotonAceptar>, "picGuardar", "", 600, TopBotones, 1575, 285, 28},
    {tipo::ConMarco<tipo::BotonCancelar>, "picCancelar", "", 8880, TopBotones, 1575, 285, 29},
});

template <bool D>
constexpr auto Diseno =
    Unir(Propios<D>, Rayas<D>, Rotulos<D>, Letras<D>,
         PorLinea<1, 6>([]<int C> { return Columna<D, C>; }), Difer<D>, Botones);

// The row captions, of two lines in a letter two pixels smaller, so that
// both lines fit the height of their row in either language.
template <bool D>
constexpr auto Nombres = [] {
  std::array<const char*, FilasDe<D>> r{};
  std::size_t k = 0;
  for (const Fila& f : Filas)
    if (TopDe<D>(f) != Ninguna) r[k++] = f.rotulo;
  return r;
}();
template <bool D>
constexpr auto Menudas = Unir(Nombres<D>, std::to_array({"lblDIFER"}));
template <bool D>
constexpr LetraRotulos LetraMenuda{Menudas<D>, 2};
// The title, the key row's caption and the row captions in capitals.
template <bool D>
constexpr auto Mayusculas = Unir(std::to_array({"lblPRODUCTOS", "lblCLAVE"}), Menudas<D>);

// The difference's terms, lettered as the printed form of each era letters
// them: the exits count by volume, not by their mean degree Plato.
constexpr LetraDiferencia Entradas[] = {
    {"lblB", {"CE_EXINI"}}, {"lblC", {"CE_ELAB"}}, {"lblD", {"CE_EINTER", "CE_ERESTO", "CE_EIMPOR"}},
    {"lblE", {"CE_SCONIMPCNE", "CE_SINTER", "CE_SRESTO", "CE_SEXPOR", "CE_SEXENT"}}};
constexpr auto Terminos2009 = Unir(Entradas, std::to_array<LetraDiferencia>({{"Label1", {"CE_OPEPRO"}}, {"Label13", {"CE_EXFIN"}}}));
constexpr auto TerminosAntes = Unir(Entradas, std::to_array<LetraDiferencia>({{"Label13", {"CE_EXFIN"}}}));
constexpr FormulaDiferencia Formula2009{"Label18", Terminos2009};
constexpr FormulaDiferencia FormulaAntes{"Label18", TerminosAntes};

// Page 0 is the raw materials.
constexpr BotonPagina Botones558[] = {{"picAtras", 0}};
// Tab goes down each column from its key box and list button, then back, save, cancel.
constexpr const char* BotonesFoco[] = {"picAtras", "picGuardar", "picCancelar"};
constexpr OrdenFoco Foco{ClavesFoco::AntesBoton, BotonesFoco};

// The beer epigraphs, listed on light blue; the exits at the mean degree
// Plato open by the epigraph's flag.
constexpr const char* Epigrafes[] = {"EP"};
constexpr CodigosPagina Codigos{"CE_EPIG", "CE_EXINI", 6,
                                {.modelo = "558", .tipos = Epigrafes, .mensaje = 343, .titulo = 344, .fondo = 0xC0F4FE},
                                "CE_SCONIMPGP", "CE_GRADO"};

}  // namespace

const DisenoPagina ctrZuno558_CE{"ctrZuno558_CE", Diseno<false>, AnchoPagina, AltoPagina, {}, Mayusculas<false>,
                                 Botones558, &Codigos, {}, &LetraMenuda<false>, nullptr,
                                 &FormulaAntes, &Foco, Titulo};
const DisenoPagina ctrZuno558_CE_New2009{"ctrZuno558_CE_New2009", Diseno<true>, AnchoPagina, AltoPagina, {},
                                         Mayusculas<true>, Botones558, &Codigos, {}, &LetraMenuda<true>,
                                         nullptr, &Formula2009, &Foco, Titulo};
