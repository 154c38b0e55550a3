#pragma once

#include "production/stockaccount/PaginasExistencias.h"

// What the two pages of model 580 (before 2009 and from 2009) share: four
// product columns; the exits with duty and under suspension take two rows
// each, the value above the quantity.
namespace pagina580 {

using existencias::Fila;
using existencias::Rotulo;

// The column headings a pixel over the design's, so that a heading's
// descenders stand clear of the epigraph boxes; no rule under the title,
// where the headings' ink stands.
inline constexpr existencias::Geometria Geometria{.izquierdas = {4080, 5535, 6960, 8385},
                                                  .anchos = {1470, 1440, 1440, 1440},
                                                  .altoCaja = 360,
                                                  .izquierdaRotulo = 1815,
                                                  .anchoRotulo = 2250,
                                                  .izquierdaLetra = 1440,
                                                  .topTitulo = 150,
                                                  .topEpigrafe = 345,
                                                  .altoEpigrafe = 360,
                                                  .izquierdasBoton = {5265, 6705, 8130, 9555},
                                                  .topBoton = 420,
                                                  .izquierdasTitulo = {4185, 5610, 7050, 8475}};

// The columns with the rows down to the exempt exits, then `Resto`.
template <Fila... Resto>
inline constexpr auto Columnas =
    existencias::Columnas<Geometria, 4, Fila{"EXINI", 690}, Fila{"ELAB", 1035}, Fila{"EINTER", 1380},
                          Fila{"ERESTO", 1725}, Fila{"EIMPOR", 2070}, Fila{"SCONIMPV", 2415}, Fila{"SCONIMPC", 2760},
                          Fila{"SINTERV", 3090}, Fila{"SINTERC", 3435}, Fila{"SRESTOV", 3780}, Fila{"SRESTOC", 4125},
                          Fila{"SEXPORV", 4470}, Fila{"SEXPORC", 4815}, Fila{"SEXENT", 5160}, Resto...>;

// The captions of the rows down to the exempt exits, the produced row's of
// string `Elaborado`, then `Resto`. The captions of the exits are composed
// (Compuestos); the design shows their first part.
template <int Elaborado, Rotulo... Resto>
inline constexpr auto Rotulos = existencias::Rotulos<
    Geometria, Rotulo{"EXINI", 690, 245}, Rotulo{"ELAB", 1035, Elaborado}, Rotulo{"EINTER", 1380, 248},
    Rotulo{"ERESTO", 1725, 249}, Rotulo{"EIMPOR", 2070, 300}, Rotulo{"SCONIMPV", 2415, 342},
    Rotulo{"SCONIMPC", 2760, 342}, Rotulo{"SINTERV", 3090, 252, 345}, Rotulo{"SINTERC", 3435, 252, 345},
    Rotulo{"SRESTOV", 3780, 253, 345}, Rotulo{"SRESTOC", 4125, 253, 345}, Rotulo{"SEXPORV", 4470, 254, 345},
    Rotulo{"SEXPORC", 4815, 254, 345}, Rotulo{"SEXENT", 5160, 255}, Resto...>;

// The value and quantity captions: the exit's caption and "Valor" (336) or
// "Cantidad" (337); those of the exits with duty in capitals.
inline constexpr RotuloCompuesto Compuestos[] = {
    {"lblSCONIMPV", 342, 336, "   ", true}, {"lblSCONIMPC", 342, 337, " ", true},
    {"lblSINTERV", 252, 336, " ", false},  {"lblSINTERC", 252, 337, " ", false},
    {"lblSRESTOV", 253, 336, " ", false},  {"lblSRESTOC", 253, 337, " ", false},
    {"lblSEXPORV", 254, 336, " ", false},  {"lblSEXPORC", 254, 337, " ", false},
};

// The suspended exits' captions, as high as their rows (not their boxes) and in
// Basque a pixel smaller again, so that their two lines stand clear of the rules.
inline constexpr const char* MenoresEnEuskera[] = {"lblSINTERV", "lblSINTERC", "lblSRESTOV",
                                                   "lblSRESTOC", "lblSEXPORV", "lblSEXPORC"};
inline constexpr LetraRotulos Letra580{existencias::LetraPagina.etiquetas, existencias::LetraPagina.menos,
                                       existencias::LetraPagina.encabezados, existencias::LetraPagina.centrados,
                                       MenoresEnEuskera};

using existencias::Letra;
// The title, the epigraph caption and the letters of the rows down to the
// exempt exits: the eight rows of the exits with duty and under suspension
// (D), the exempt exits (E). (D) stands at the middle of its rows, its
// letter's height clear of the value row below the middle, which its
// bracket leaves out.
inline constexpr Control Encabezados[] = {
    {tipo::Etiqueta, "lblPRODUCTOS", "", 4050, 0, 5715, 150, 333},
    {tipo::Etiqueta, "lblEPIG", "", 1545, 420, 2505, 195, 19},
    Letra<Geometria>("lblB", 690, "(A)"),
    Letra<Geometria>("lblC", 1035, "(B)"),
    Letra<Geometria>("lblD", 1725, "(C)"),
    Letra<Geometria>("lblE", 3675, "(D)", 195),
    Letra<Geometria>("lblF", 5160, "(E)"),
};

// The difference's terms down to the exempt exits: the exits count by their
// quantities, not their values.
inline constexpr LetraDiferencia TerminoExistencia{"lblB", {"EXINI"}};
inline constexpr LetraDiferencia TerminoElaborado{"lblC", {"ELAB"}};
inline constexpr LetraDiferencia TerminoEntradas{"lblD", {"EINTER", "ERESTO", "EIMPOR"}};
inline constexpr LetraDiferencia TerminoSalidas{"lblE", {"SCONIMPC", "SINTERC", "SRESTOC", "SEXPORC"}};
inline constexpr LetraDiferencia TerminoExentas{"lblF", {"SEXENT"}};

// The frame around the grid, four pixels clear of the boxes, and the grey
// band behind the difference row at `TopBanda`.
inline constexpr int IzquierdaMarco = 1470, TopMarco = 0, AnchoMarco = 8415;
template <int Abajo, int TopBanda>
inline constexpr Control Marcos[] = {
    {tipo::Panel, "Shape2", "", IzquierdaMarco, TopBanda, AnchoMarco, 360},
    {tipo::Forma, "Shape1", "", IzquierdaMarco, TopMarco, AnchoMarco, Abajo - TopMarco},
};

using existencias::Raya;
// The rules of the caption area down to the exempt exits, the column's
// rule down to `Fin`: a group's bounds cross the letter column, the bounds
// between rows of one group only the captions'. The band marks the
// difference row; no rule runs where a caption of two lines needs the room
// (under the exits with duty; over the exempt exits, where the exits' bound
// crosses the letter column alone). Then the rules between the column
// headings, from the frame's top down to the epigraph boxes.
template <int Fin>
inline constexpr Raya Rayas[] = {
    {1770, 345, Fin - 345, true}, {1470, 345, 2595},       {1470, 690, 2595},       {1470, 1035, 2595},
    {1470, 1380, 2595},           {1770, 1725, 2295},      {1770, 2070, 2295},      {1470, 2415, 2595},
    {1770, 2760, 2295},           {1770, 3435, 2295},      {1770, 3780, 2295},      {1755, 4125, 2310},
    {1770, 4470, 2295},           {1770, 4815, 2295},      {1470, 5505, 2595},      {1470, 5145, 300},
    {4080, 180, 150, true},       {5535, 180, 150, true},  {6960, 180, 150, true},  {8385, 180, 150, true},
    {9810, 180, 150, true}};

inline constexpr CodigosPagina Codigos = existencias::Codigos("580", 4, 5000);

// The Save and Cancel buttons at `Top` with the rule between them, then the epigraph list.
template <int Top>
inline constexpr Control Botones[] = {
    {tipo::ConMarco<tipo::BotonAceptar>, "picGuardar", "", 4005, Top, 1575, 285, 28},
    {tipo::ConMarco<tipo::BotonCancelar>, "picCancelar", "", 5985, Top, 1575, 285, 29},
    {tipo::Forma, "linBotones", "", 5775, Top, 15, 315},
    {tipo::Selector, "lsvEPIG", "", 0, 0, 0, 3855},
};

}  // namespace pagina580
