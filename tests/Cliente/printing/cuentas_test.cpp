/*
 * Checks the stock accounts on the printed returns cl554, cl557, cl558, cl570 and cl580, in the
 * form used from 2009 and the one before it. The table `formas` states where fills, lines,
 * pictures, labels and values belong; `celdas` turns its rows into values with positions, and
 * `ConForma` loads those values into a record and prints it into a recording. The tests then
 * search the recorded strokes for what the table says. Record and expectation come from the same
 * table, so a row added there is both filled in and looked for. Two tests leave this path: one
 * reads the values back from a PDF, the other prints the program's own records.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "Hojas.h"
#include "LecturaPdf.h"
#include "printing/TrabajoImpresion.h"
#include "printing/produccion/ImprimirZunoProd.h"
#include "production/554/cZuno554.h"
#include "production/557/cZuno557.h"
#include "production/558/cZuno558.h"
#include "production/570/cZuno570.h"
#include "production/580/cZuno580.h"
#include "servicios/Periodos.h"

using plataforma::Integer;
using plataforma::Variant;

namespace {

// The labels of a section as the form gives them: a bilingual pair centred
// in its band (P), a Basque line in italics (E) or a Spanish line upright
// (C) centred in it, each with its top at y from the section's top.
struct Etiqueta {
  // `verEtiqueta` splits a 'P' text at its first " / " and checks the two halves apart; another
  // type is looked up as one text, in italics just when it is 'E'.
  char tipo;
  // x and ancho are page millimetres and give the centre: 21 and 45 centre the text at 43.5. y
  // counts from the section's top, so 7 in a section at 101 means 108 on the page.
  double x, ancho, y;
  // Held as UTF-8 and compared with its blanks untouched, so a trailing space as in "Peninsula e
  // Illes Balears " belongs to the expected text.
  const char* texto;
};

// A section of a portrait form: its top edge on the page, its height, its
// fills, its label column's ruling and pictures in the form's notation
// ("H x1-x2: y, y; V x: y1-y2; P picture (x, y)"), its labels, and its
// values: a heading row of codes centred in bands `paso` wide from xCodigos
// and rows of amounts, from y 7 each 5 mm lower, ending at xImportes and
// each next column `paso` further right.
struct Fondo {
  // Page coordinates, unlike the labels and ruling, whose heights count from the section's top. A
  // section that moves needs its fills moved by hand as well: the one at 153 has fills starting at
  // 153.1 and 153.3.
  double x1, y1, x2, y2;
  // Written without the alpha byte; `rellenado` adds an opaque one before comparing.
  QRgb color;
};
// Where a section has a code row, its height is 5 mm for that row plus 5 mm for each amount row: 8
// rows give 45, 15 give 80. Adding a row therefore changes alto, the foot of the fills, the ruling
// and the labels below it, besides the list in filas.
struct SeccionEsperada {
  // Millimetres on the page. Their sum is the foot of the section, 101 + 45 = 146, which the frame
  // and the column lines must reach.
  double arriba, alto;
  // The value columns are 21 mm wide and end at 192, so six start at 66 and four at 108. The
  // number 8 marks the raw materials section, which has a ruling of its own and is left out of the
  // band and grid checks.
  int columnas;
  // An initializer_list refers to its elements and does not own them. The arrays behind these
  // lists last as long as `formas`, which is static; a section built as a local and returned by
  // value would be left with dangling lists.
  std::initializer_list<Fondo> rellenos;
  // A list of strings so that a ruling shared by several forms can stand beside the pictures that
  // belong to one of them.
  std::initializer_list<const char*> cuadricula;
  std::initializer_list<Etiqueta> etiquetas;
  // The property's name without its column number: "PM_MATERIA" stands for PM_MATERIA1 to
  // PM_MATERIA6. Null means the section has no code row.
  const char* codigos;
  // Decides the type put into the record: text such as "EP2" when true, an Integer such as 22 when
  // false.
  bool codigosTexto;
  // Left edge of the first code's band. The second code is centred at 66 + 21 + 10.5 = 97.5.
  double xCodigos;
  // Property names without their column number, from the top row down. The order matters, since a
  // name's place in the list gives its height: the third one is 7 + 2 * 5 = 17 mm below the
  // section's top.
  std::initializer_list<const char*> filas;
  // The right edge of the first column's amounts, 0.5 mm inside the column's line: 86.5 against
  // 87, or 128.5 against 129 on cl580.
  double xImportes;
};
struct Forma {
  // Handed to `BasesImpresion::opciones` as the class to print, and compared by `celdas` to add
  // the raw materials of cl558.
  const char* clase;
  // Chooses both the year of the return and the registered print routine, so the two cannot
  // disagree.
  bool desde2009;
  // Ordered from the top of the page and not empty: the tests take the first section as the stock
  // account and the foot of the last one as the end of the values.
  std::initializer_list<SeccionEsperada> secciones;
};

// Plain RGB with a zero alpha byte, so comparing either directly with an opaque colour would fail.
constexpr QRgb Gris = 0xE0E0E0, Claro = 0xE8E8E8;

// The labels of the finished-products sections and the hydrocarbons account
// that every one of them has: the produced row and the entries.
#define ENTRADAS                                                                                    \
  {'P', 21, 45, 7, "(A) Hasierako izakina / (A) Existencia inicial"},                               \
      {'P', 21, 45, 12, "(B) Fabrikatua / (B) Fabricado"}, {'E', 27, 41, 16, "Barruko eragiketak"}, \
      {'C', 27, 41, 18, "Operaciones interiores"}, {'E', 27, 41, 21, "EBren gainerakoak"},          \
      {'C', 27, 41, 23, "Resto U.E."}, {                                                            \
    'P', 27, 41, 27, "Inportazioa / Importación"                                                   \
  }
// Given without outer braces so that it can fill a whole list. The rows are 5 mm high: a one-line
// label has its top 2 mm into its row, a two-line label has tops at 1 and 3 mm, as 11 and 13 do in
// the row from 10 to 15. Used by cl554 from 2009 and by cl557 in both eras.
#define CUENTA_ALCOHOL                                                                                     \
  {'P', 21, 45, 2, "Gakoak / Claves"}, {'P', 21, 45, 7, "(A) Hasierako izakina / (A) Existencia inicial"}, \
      {'E', 27, 39, 11, "Barruko eragiketak"}, {'C', 27, 39, 13, "Operaciones interiores"},                \
      {'P', 27, 40, 17, "EBren gainerakoak / Resto U.E."}, {'P', 27, 40, 22, "Inportazioa / Importación"}, \
      {'P', 21, 45, 27, "(C) Erabilia / (C) Empleado"},                                                    \
      {'P', 21, 45, 32, "(D) Amaierako izakina / (D) Existencia final"},                                   \
      {'P', 21, 45, 37, "(E) Diferentzia / (E) Diferencia"}, {                                             \
    'P', 21, 45, 42, "Jasotako produktuak / Recepciones"                                                   \
  }
// Heights count from the section's top: in a section at 101, "V 27: 10-25" is a line at x 27 from
// 111 to 126. The lines at 15 and 20 start at 27, not 21.1, which leaves the strip with the
// entries picture undivided.
const char* const RejillaCuentaAlcohol =
    "H 21.1-66: 5, 10; P pic554PM (10.2, 2); P picEntradasPeque (22, 10.5); V 27: 10-25; H 27-66: 15, 20; "
    "H 21.1-66: 25, 30, 35, 40";
// Shared by the second section of cl554 and of cl558 in both eras. Its last line, at 75, is the
// top of the last row in the sections 80 mm high, and falls on the foot of the cl558 section that
// is 75 mm high.
const char* const RejillaElaborados =
    "H 21.1-66: 5, 10, 15; P pic570CEntrada (22, 15.5); V 27: 15-30; H 27-66: 20, 25; H 21.1-66: 30; "
    "P picDSalidas (21.8, 38); P picRegSuspensivo (33.2, 41); V 27: 30-60; V 33: 40-60; V 41: 30-55; "
    "H 41-66: 35; H 27-66: 40; H 41-66: 45, 50; H 33-66: 55; H 21.1-66: 60, 65, 70, 75";
// The taxed block from 30 to 50 holds four rows: the line at 40 halves it from x 33, and the lines
// at 35 and 45 halve each part again from x 45. They match the four MB_SCONIMP rows, whose amounts
// stand at 32, 37, 42 and 47.
const char* const Rejilla557 =
    "P pic557MA (12, 2); H 21.1-66: 5, 10, 15; P pic570CEntrada (22, 15.5); V 27: 15-30; H 27-66: 20, 25; "
    "H 21.1-66: 30; P picDSalidas (21.8, 45); P picConImpuestos (27.4, 31); P picSinImpuestosPeq (27.4, 51); "
    "P picRegSuspensivo (33.2, 51); V 27: 30-70; V 33: 30-70; V 41: 50-65; V 45: 30-50; H 45-66: 35; "
    "H 33-66: 40; H 45-66: 45; H 27-66: 50; H 41-66: 55, 60; H 33-66: 65; H 21.1-66: 70, 75, 80, 85";
// Two tables side by side in one section: classes 01 to 05 between x 21 and 106, classes 06 to 10
// between 106 and 192. The line at 106 closes the first and opens the second.
const char* const Rejilla558 =
    "P pic558PM (12, 0); H 21-192: 5, 10, 15, 20, 25; V 21: 0-30; V 36: 0-30; V 66: 0-30; V 86: 0-30; "
    "V 106: 0-30; V 121: 0-30; V 151: 0-30; V 171: 0-30; V 192: 0-30";
// The line at x 41 comes in two pieces, 35-50 and 55-65, because the exemptions row between them
// has one label running from 33 to 66 and must not be cut.
const char* const Rejilla570 =
    "P picDetOpe (12, 25); H 21.1-66: 5, 10, 15; P pic570CEntrada (22, 15.5); V 27: 15-30; H 27-66: 20, 25; "
    "H 21.1-66: 30; P pic570Salidas (21.8, 38); P pic570ESinIMp (27.4, 37); P picRegSuspensivo (33.2, 36); "
    "V 27: 25-55; V 33: 35-55; V 41: 35-50; V 41: 55-65; H 27-66: 35; H 41-66: 40, 45; H 33-66: 50; "
    "H 21.1-66: 55; H 41-66: 60; H 21.1-66: 65, 70, 75, 80";
// The label column reaches 108 instead of 66, since this form has four value columns: 192 - 4 * 21
// = 108. From x 81 the rows alternate value and quantity, hence the short lines at 35, 45, 55 and
// 65.
const char* const Rejilla580 =
    "P picDetOpe (12, 25); H 21.1-108: 5, 10, 15; P pic570CEntrada (24, 15.5); V 31: 15-30; H 31-108: 20, 25; "
    "H 21.1-108: 30; P pic570Salidas (24, 46); P pic580SinImp (34, 42); P pic580RegSusp (44, 40); V 31: 30-75; "
    "V 41: 40-75; V 51: 40-70; V 81: 30-70; H 81-108: 35; H 31-108: 40; H 81-108: 45; H 51-108: 50; "
    "H 81-108: 55; H 51-108: 60; H 81-108: 65; H 41-108: 70; H 21.1-108: 75, 80, 85, 90";

// The class codes "01" to "10" are labels here, not values of the record, so they are expected
// even when the amounts are blank. Classes 06 to 10 repeat the heights of 01 to 05, from 7 to 27,
// in the right half.
#define ETIQUETAS_558                                                                                               \
  {'P', 21, 15, 2, "Gakoak / Claves"}, {'P', 36, 30, 2, "Mota / Clase"}, {'E', 66, 20, 1, "Kilogramoak"},           \
      {'C', 66, 20, 3, "Kilogramos"}, {'E', 86, 20, 1, "Est. Lehor.%"}, {'C', 86, 20, 3, "% Ext. Seco"},            \
      {'P', 106, 15, 2, "Gakoak / Claves"}, {'P', 121, 30, 2, "Mota / Clase"}, {'E', 151, 20, 1, "Kilogramoak"},    \
      {'C', 151, 20, 3, "Kilogramos"}, {'E', 171, 20, 1, "Est. Lehor.%"}, {'C', 171, 20, 3, "% Ext. Seco"},         \
      {'C', 21, 15, 7, "01"}, {'P', 36, 30, 7, "Malta / Malta"}, {'C', 21, 15, 12, "02"},                           \
      {'P', 36, 30, 12, "Garagarra / Cebada"}, {'C', 21, 15, 17, "03"}, {'E', 36, 30, 16, "Arroza eta semola"},     \
      {'C', 36, 30, 18, "Arroz y sémola"}, {'C', 21, 15, 22, "04"}, {'E', 36, 30, 21, "Artoa eta gritza"},          \
      {'C', 36, 30, 23, "Maíz y gritz"}, {'C', 21, 15, 27, "05"}, {'E', 36, 30, 26, "Fekula eta almidoia"},         \
      {'C', 36, 30, 28, "Fécula y almidón"}, {'C', 106, 15, 7, "06"}, {'E', 121, 30, 6, "Azukrea eta glukosa"},     \
      {'C', 121, 30, 8, "Azúcar y glucosa"}, {'C', 106, 15, 12, "07"}, {'E', 121, 30, 11, "Beste gai estrakiboak"}, \
      {'C', 121, 30, 13, "Otras Materias extractivas"}, {'C', 106, 15, 17, "08"},                                   \
      {'E', 121, 30, 16, "Kolorezko malta"}, {'C', 121, 30, 18, "Malta color"}, {'C', 106, 15, 22, "09"},           \
      {'P', 121, 30, 22, "Lupulua / Lúpulo"}, {'C', 106, 15, 27, "10"}, {'E', 121, 30, 26, "Lupula extraktua"}, {   \
    'C', 121, 30, 28, "Extracto de lúpulo"                                                                         \
  }
// No codes and no rows: the null name makes `celdas` skip the heading, and the 20 values of this
// section come from its cl558 branch. The height is a heading and five classes, 6 * 5 = 30.
#define MATERIAS_558                                            \
  {                                                             \
    101, 30, 8,                                                 \
        {{10.1, 101.1, 24, 130.9, Gris},                        \
         {21.1, 101.1, 66, 130.9, Claro},                       \
         {106, 101.1, 151, 130.9, Claro},                       \
         {66, 101.1, 106, 106, Claro},                          \
         {151, 101.1, 192, 106, Claro}},                        \
        {Rejilla558}, {ETIQUETAS_558}, nullptr, false, 0, {}, 0 \
  }

// Variadic because the preprocessor splits arguments at commas inside braces as well: a single
// label such as {'E', 45, 11, 36, "..."} arrives as five arguments. `__VA_ARGS__` puts them back
// together, commas included. The argument is the pair of labels that differs between the eras.
#define ETIQUETAS_570(...)                                                                                       \
  {'P', 21, 45, 2, "Epigrafeak / Epígrafes"}, ENTRADAS, {'E', 27, 41, 31, "(D) Zergapetuak"},                    \
      {'C', 27, 41, 33, "(D) Con impuesto"}, __VA_ARGS__, {'E', 45, 11, 41, "EBren gainerakoak"},                \
      {'C', 45, 11, 43, "Resto U.E."}, {'E', 45, 11, 46, "Esportazioak"}, {'C', 45, 11, 48, "Exportaciones"},    \
      {'P', 33, 33, 52, "Salbuespenak / Exenciones"}, {'E', 21, 20, 57, "(E) Autokontsumoa"},                    \
      {'C', 21, 20, 60, "(E) Autoconsumo"}, {'E', 45, 11, 56, "Zergapetuak"}, {'C', 45, 11, 58, "Con impuesto"}, \
      {'E', 45, 11, 61, "Zergapetu gabea"}, {'C', 45, 11, 63, "Sin impuesto"},                                   \
      {'P', 21, 45, 67, "(F) Amaierako izakina / (F) Existencia final"},                                         \
      {'P', 21, 45, 72, "(G) Diferentzia / (G) Diferencia"}, {                                                   \
    'P', 21, 45, 77, "Jasotako produktuak / Recepciones"                                                         \
  }
// Fifteen amount rows and the epigraph row make the height of 80. The arguments pass straight on
// to the labels, so the two eras share geometry and property names.
#define CUENTA_570(...)                                                                          \
  {                                                                                              \
    101, 80, 6, {{10.1, 101.1, 66, 180.9, Gris}, {21.3, 101.3, 66, 180.9, Claro}}, {Rejilla570}, \
        {ETIQUETAS_570(__VA_ARGS__)}, "EPIG", true, 66,                                          \
        {"EXINI",  "ELAB",   "EINTER",  "ERESTO",  "EIMPOR", "SCONIMP", "SINTER", "SRESTO",      \
         "SEXPOR", "SEXENT", "AUTCIMP", "AUTSIMP", "EXFIN",  "DIFER",   "RECEP"},                \
        86.5                                                                                     \
  }

// The labels down to the exemptions row, at 72. What follows depends on the era, as does the
// wording for domestic operations at 41 to 44, so `CUENTA_580` takes those as arguments.
#define ETIQUETAS_580                                                                                             \
  {'P', 21, 87, 2, "Epigrafeak / Epígrafes"}, {'P', 21, 87, 7, "(A) Hasierako izakina / (A) Existencia inicial"}, \
      {'P', 21, 87, 12, "(B) Fabrikatua / (B) Fabricado"},                                                        \
      {'P', 31, 77, 17, "Barruko eragiketak / Operaciones interiores"},                                           \
      {'P', 31, 77, 22, "EBren gainerakoak / Resto U.E."}, {'P', 31, 77, 27, "Inportazioa / Importación"},        \
      {'P', 31, 50, 33, "(D) Zergapetuak / (D) Con impuesto"}, {'P', 81, 27, 32, "Balioa / Valor"},               \
      {'P', 81, 27, 37, "Kantitatea / Cantidad"}, {'P', 81, 27, 42, "Balioa / Valor"},                            \
      {'P', 81, 27, 47, "Kantitatea / Cantidad"}, {'P', 51, 30, 53, "EBren gainerakoak / Resto U.E."},            \
      {'P', 81, 27, 52, "Balioa / Valor"}, {'P', 81, 27, 57, "Kantitatea / Cantidad"},                            \
      {'P', 51, 30, 63, "Esportazioak / Exportaciones"}, {'P', 81, 27, 62, "Balioa / Valor"},                     \
      {'P', 81, 27, 67, "Kantitatea / Cantidad"}, {                                                               \
    'P', 41, 67, 72, "Salbuespenak / Exenciones"                                                                  \
  }

// Each model appears twice, from 2009 and before. Each test that loops over this table covers a
// new entry without further code.
const Forma formas[] = {
    {"cl554",
     true,
     {{101,
       45,
       6,
       {{10.1, 101.1, 66, 145.9, Gris}, {21.3, 101.3, 66, 145.9, Claro}},
       {RejillaCuentaAlcohol},
       {CUENTA_ALCOHOL},
       "PM_MATERIA",
       false,
       66,
       {"PM_EXINI", "PM_EINTERPP", "PM_ERESTO", "PM_EIMPOR", "PM_EMPL", "PM_EXFIN", "PM_DIFER", "PM_RECEP"},
       86.5},
      {153,
       80,
       6,
       {{10.1, 153.1, 21, 232.9, Gris}, {21.3, 153.3, 66, 232.9, Claro}},
       {"P pic554MA (12, 1); P picSinImpuestosPeq (27.4, 41)", RejillaElaborados},
       {{'P', 21, 45, 2, "Gakoak / Claves"},
        ENTRADAS,
        {'E', 27, 14, 33, "Zergapetuak"},
        {'C', 27, 14, 37, "Con impuesto"},
        {'E', 41, 25, 31, "Penintsula eta Balear Irlak"},
        {'C', 41, 25, 33, "Peninsula e Illes Balears "},
        {'P', 41, 25, 37, "Kanariak / Canarias"},
        {'E', 41, 25, 41, "Estat. barruko eragiketak"},
        {'C', 41, 25, 43, "Operaciones interiores"},
        {'E', 41, 25, 46, "EBren gainerakoak"},
        {'C', 41, 25, 48, "Resto U.E."},
        {'E', 41, 25, 51, "Esportazioa"},
        {'C', 41, 25, 53, "Exportación"},
        {'P', 33, 33, 57, "Salbuetsiak / Exentas"},
        {'E', 21, 45, 61, "(E) Eragiketa propioetan erabilia"},
        {'C', 21, 45, 63, "(E) Empleado operac. propios"},
        {'P', 21, 45, 67, "(F) Amaierako izakina / (F) Existencia final"},
        {'P', 21, 45, 72, "(G) Diferentzia / (G) Diferencia"},
        {'P', 21, 45, 77, "Jasotako produktuak / Recepciones"}},
       "MA_CLAVE",
       false,
       66,
       {"MA_EXINI", "MA_FABR", "MA_EINTER", "MA_ERESTO", "MA_EIMPOR", "MA_SCONIMPPB", "MA_SCONIMPC", "MA_SINTER",
        "MA_SRESTO", "MA_SEXPOR", "MA_SEXENT", "MA_PROPIO", "MA_EXFIN", "MA_DIFER", "MA_RECEP"},
       86.5}}},
    {"cl554",
     false,
     {{101,
       50,
       6,
       {{10.1, 101.1, 66, 150.9, Gris}, {21.3, 101.3, 66, 150.9, Claro}},
       {"H 21.1-66: 5, 10; P pic554PM (10.2, 4); P picEntradasPeque (22, 12); V 27: 10-30; V 47: 10-20; "
        "H 47-66: 15; H 27-66: 20, 25; H 21.1-66: 30, 35, 40, 45"},
       {{'P', 21, 45, 2, "Gakoak / Claves"},
        {'P', 21, 45, 7, "(A) Hasierako izakina / (A) Existencia inicial"},
        {'E', 27, 20, 11, "Barruko"},
        {'E', 27, 20, 13, "eragiketak"},
        {'C', 27, 20, 16, "Operaciones"},
        {'C', 27, 20, 18, "interiores"},
        {'E', 45, 20, 11, "Prod. propioak"},
        {'E', 45, 20, 16, "Besteen produkt."},
        {'C', 45, 20, 13, "Prod. propios"},
        {'C', 45, 20, 18, "Prod. Ajenos"},
        {'P', 27, 40, 22, "EBren gainerakoak / Resto U.E."},
        {'P', 27, 40, 27, "Inportazioa / Importación"},
        {'P', 21, 45, 32, "(C) Erabilia / (C) Empleado"},
        {'P', 21, 45, 37, "(D) Amaierako izakina / (D) Existencia final"},
        {'P', 21, 45, 42, "(E) Diferentzia / (E) Diferencia"},
        {'P', 21, 45, 47, "Jasotako produktuak / Recepciones"}},
       "PM_MATERIA",
       false,
       66,
       {"PM_EXINI", "PM_EINTERPP", "PM_EINTERPA", "PM_ERESTO", "PM_EIMPOR", "PM_EMPL", "PM_EXFIN", "PM_DIFER",
        "PM_RECEP"},
       86.5},
      {153,
       80,
       6,
       {{10.1, 153.1, 21, 232.9, Gris}, {21.3, 153.3, 66, 232.9, Claro}},
       {"P pic554MA (12, 1); P picSinImpuestosPeq (27.4, 41)", RejillaElaborados},
       {{'P', 21, 45, 2, "Gakoak / Claves"},
        ENTRADAS,
        {'E', 27, 14, 33, "Zergapetuak"},
        {'C', 27, 14, 37, "Con impuesto"},
        {'E', 41, 25, 31, "Penintsula e illes balears "},
        {'C', 41, 25, 33, "Peninsula e illes balears"},
        {'P', 41, 25, 37, "Kanariak / Canarias"},
        {'E', 41, 25, 41, "Barruko eragiketak"},
        {'C', 41, 25, 43, "Operaciones interiores"},
        {'E', 41, 25, 46, "EBren gainerakoak"},
        {'C', 41, 25, 48, "Resto U.E."},
        {'E', 41, 25, 51, "Esportazioa"},
        {'C', 41, 25, 53, "Exportación"},
        {'P', 33, 33, 57, "Salbuetsiak / Exentas"},
        {'E', 21, 45, 61, "(E) Erag. propioetan erabilia"},
        {'C', 21, 45, 63, "(E) Empleado operac. propios"},
        {'P', 21, 45, 67, "(F) Amaierako izakina / (F) Existencia final"},
        {'P', 21, 45, 72, "(G) Diferentzia / (G) Diferencia"},
        {'P', 21, 45, 77, "Jasotako produktuak / Recepciones"}},
       "MA_CLAVE",
       false,
       66,
       {"MA_EXINI", "MA_FABR", "MA_EINTER", "MA_ERESTO", "MA_EIMPOR", "MA_SCONIMPPB", "MA_SCONIMPC", "MA_SINTER",
        "MA_SRESTO", "MA_SEXPOR", "MA_SEXENT", "MA_PROPIO", "MA_EXFIN", "MA_DIFER", "MA_RECEP"},
       86.5}}},
#define CUENTA_557                                                                                               \
  {                                                                                                              \
    101, 45, 6, {{10.1, 101.1, 66, 145.9, Gris}, {21.3, 101.3, 66, 145.9, Claro}}, {RejillaCuentaAlcohol},       \
        {CUENTA_ALCOHOL}, "PM_MATERIA", false, 66,                                                               \
        {"PM_EXINI", "PM_EINTER", "PM_ERESTO", "PM_EIMPOR", "PM_EMPL", "PM_EXFIN", "PM_DIFER", "PM_RECEP"}, 86.5 \
  }
#define MOVIMIENTO_557(balear, balears, recepciones)                                                 \
  {                                                                                                  \
    148, 90, 6, {{10.1, 148.1, 21, 237.9, Gris}, {21.3, 148.3, 66, 237.9, Claro}}, {Rejilla557},     \
        {{'P', 21, 45, 2, "Gakoak / Claves"},                                                        \
         ENTRADAS,                                                                                   \
         {'E', 33, 12, 31, "Penintsula"},                                                            \
         {'E', 33, 12, 33, balear},                                                                  \
         {'C', 33, 12, 35, "Peninsula"},                                                             \
         {'C', 33, 12, 37, balears},                                                                 \
         {'E', 45, 21, 31, "Bol.Erreal"},                                                            \
         {'C', 45, 21, 33, "Vol. Real"},                                                             \
         {'E', 45, 21, 35, "Alkohol purua"},                                                         \
         {'C', 45, 21, 37, "Alcohol puro"},                                                          \
         {'E', 33, 12, 42, "Kanariak"},                                                              \
         {'C', 33, 12, 45, "Canarias"},                                                              \
         {'E', 45, 21, 41, "Bol.Erreal"},                                                            \
         {'C', 45, 21, 43, "Vol. Real"},                                                             \
         {'E', 45, 21, 45, "Alkohol purua"},                                                         \
         {'C', 45, 21, 47, "Alcohol puro"},                                                          \
         {'E', 41, 25, 51, "Barruko eragiketak"},                                                    \
         {'C', 41, 25, 53, "Operaciones interiores"},                                                \
         {'E', 41, 25, 56, "EBren gainerakoak"},                                                     \
         {'C', 41, 25, 58, "Resto U.E."},                                                            \
         {'E', 41, 25, 61, "Esportazioa"},                                                           \
         {'C', 41, 25, 63, "Exportación"},                                                           \
         {'P', 33, 33, 67, "Salbuetsiak / Exentas"},                                                 \
         {'E', 21, 45, 71, "(E) Erag. propioetan erabilia"},                                         \
         {'C', 21, 45, 73, "(E) Empleado operac. propios"},                                          \
         {'P', 21, 45, 77, "(F) Amaierako izakina / (F) Existencia final"},                          \
         {'P', 21, 45, 82, "(G) Diferentzia / (G) Diferencia"},                                      \
         {'P', 21, 45, 87, recepciones}},                                                            \
        "MB_CLAVE", false, 66,                                                                       \
        {"MB_EXINI",      "MB_ELAB",      "MB_EINTER",    "MB_ERESTO", "MB_EIMPOR", "MB_SCONIMPPBV", \
         "MB_SCONIMPPBA", "MB_SCONIMPCV", "MB_SCONIMPCA", "MB_SINTER", "MB_SRESTO", "MB_SEXPOR",     \
         "MB_SEXENT",     "MB_PROPIO",    "MB_EXFIN",     "MB_DIFER",  "MB_RECEP"},                  \
        86.5                                                                                         \
  }
    {"cl557",
     true,
     {CUENTA_557, MOVIMIENTO_557("Balear Irlak", "Illes Balears ", "Jasotako produktuak / Recepciones")}},
    {"cl557",
     false,
     {CUENTA_557, MOVIMIENTO_557("illes balears ", "illes balears ", "Jasotako kantitateak / Recepciones")}},
    {"cl558",
     true,
     {MATERIAS_558,
      {134,
       80,
       6,
       {{10.1, 134.1, 21, 213.9, Gris}, {21.3, 134.3, 66, 213.9, Claro}},
       {"P pic558CE (12, 7); P picSinImpuestosPeq (27.6, 41)", RejillaElaborados},
       {{'P', 21, 45, 2, "Epigrafeak / Epígrafes"},
        ENTRADAS,
        {'E', 27, 14, 33, "Zergapetuak"},
        {'C', 27, 14, 37, "Con impuesto"},
        {'E', 41, 25, 31, "Bzb.ko plato gradua"},
        {'C', 41, 25, 33, "Gº Plato medio"},
        {'E', 41, 25, 36, "Bolumena (hl)"},
        {'C', 41, 25, 38, "Volumen HL."},
        {'E', 41, 25, 41, "Barruko eragiketak"},
        {'C', 41, 25, 43, "Operaciones interiores"},
        {'E', 41, 25, 46, "EBren gainerakoak"},
        {'C', 41, 25, 48, "Resto U.E."},
        {'E', 41, 25, 51, "Esportazioak"},
        {'C', 41, 25, 53, "Exportación"},
        {'E', 33, 33, 56, "Eragiketa Salbuetsiak"},
        {'C', 33, 33, 58, "Operaciones exentas"},
        {'E', 21, 45, 60, "(E) Eragiketa propioetan erabilia"},
        {'C', 21, 45, 63, "(E) Empleado en operaciones propias"},
        {'P', 21, 45, 66, "(F) Amaierako izakina / (F) Existencia final"},
        {'P', 21, 45, 71, "(G) Diferentzia / (G) Diferencia"},
        {'P', 21, 45, 76, "Jasotako produktuak / Recepciones"}},
       "CE_EPIG",
       true,
       66,
       {"CE_EXINI", "CE_ELAB", "CE_EINTER", "CE_ERESTO", "CE_EIMPOR", "CE_SCONIMPGP", "CE_SCONIMPCNE", "CE_SINTER",
        "CE_SRESTO", "CE_SEXPOR", "CE_SEXENT", "CE_OPEPRO", "CE_EXFIN", "CE_DIFER", "CE_RECEP"},
       86.5}}},
    {"cl558",
     false,
     {MATERIAS_558,
      {134,
       75,
       6,
       {{10.1, 134.1, 21, 208.9, Gris}, {21.3, 134.3, 66, 208.9, Claro}},
       {"P pic558CE (12, 7); P picSinImpuestosPeq (27.6, 41)", RejillaElaborados},
       {{'P', 21, 45, 2, "Epigrafeak / Epígrafes"},
        ENTRADAS,
        {'E', 27, 14, 33, "Zergapetuak"},
        {'C', 27, 14, 37, "Con impuesto"},
        {'E', 41, 25, 31, "plato gradua (b/b)"},
        {'C', 41, 25, 33, "Gº Plato medio"},
        {'E', 41, 25, 36, "Kontsumo ez salbuetsia"},
        {'C', 41, 25, 38, "Consumo no exento"},
        {'E', 41, 25, 41, "Barruko eragiketak"},
        {'C', 41, 25, 43, "Operaciones interiores"},
        {'E', 41, 25, 46, "EBren gainerakoak"},
        {'C', 41, 25, 48, "Resto U.E."},
        {'E', 41, 25, 51, "Esportazioa"},
        {'C', 41, 25, 53, "Exportación"},
        {'E', 33, 33, 56, "Eragiketa Salbuetsiak"},
        {'C', 33, 33, 58, "Operaciones exentas"},
        {'P', 21, 45, 62, "(E) Amaierako izakina / (E) Existencia final"},
        {'P', 21, 45, 67, "(F) Diferentzia / (F) Diferencia"},
        {'P', 21, 45, 72, "Jasotako kantitateak / Recepciones"}},
       "CE_EPIG",
       true,
       66,
       {"CE_EXINI", "CE_ELAB", "CE_EINTER", "CE_ERESTO", "CE_EIMPOR", "CE_SCONIMPGP", "CE_SCONIMPCNE", "CE_SINTER",
        "CE_SRESTO", "CE_SEXPOR", "CE_SEXENT", "CE_EXFIN", "CE_DIFER", "CE_RECEP"},
       86.5}}},
    {"cl570", true, {CUENTA_570({'E', 45, 11, 36, "Barruko eragiketak"}, {'C', 45, 11, 38, "Operaciones interiores"})}},
    {"cl570", false, {CUENTA_570({'E', 45, 11, 36, "Estatu barruan"}, {'C', 45, 11, 38, "Ambito interno"})}},
#define FILAS_580_2009                                                                                               \
  "EXINI", "ELAB", "EINTER", "ERESTO", "EIMPOR", "SCONIMPV", "SCONIMPC", "SINTERV", "SINTERC", "SRESTOV", "SRESTOC", \
      "SEXPORV", "SEXPORC", "SEXENT", "OPEPRO", "EXFIN", "DIFER", "RECEP"
#define FILAS_580_ANTES                                                                                              \
  "EXINI", "ELAB", "EINTER", "ERESTO", "EIMPOR", "SCONIMPV", "SCONIMPC", "SINTERV", "SINTERC", "SRESTOV", "SRESTOC", \
      "SEXPORV", "SEXPORC", "SEXENT", "EXFIN", "DIFER", "RECEP"
#define CUENTA_580(alto, filas, ...)                                                                               \
  {                                                                                                                \
    101, alto, 4, {{10.1, 101.1, 108, 100.9 + alto, Gris}, {21.3, 101.3, 108, 100.9 + alto, Claro}}, {Rejilla580}, \
        {ETIQUETAS_580, __VA_ARGS__}, "EPIG", true, 107.5, {filas}, 128.5                                          \
  }
    {"cl580",
     true,
     {CUENTA_580(95, FILAS_580_2009, {'E', 51, 30, 41, "Barruko eragiketak"},
                 {'C', 51, 30, 44, "Operaciones interiores"},
                 {'P', 21, 87, 77, "(F) Eragiketa propioetan erabilia / (F) Empleado en operaciones propias"},
                 {'P', 21, 87, 82, "(G) Amaierako izakina / (G) Existencia final"},
                 {'P', 21, 87, 87, "(H) Diferentzia / (H) Diferencia"},
                 {'P', 21, 87, 92, "Jasotako produktuak / Recepciones"})}},
    {"cl580",
     false,
     {CUENTA_580(90, FILAS_580_ANTES, {'P', 51, 30, 43, "Estatu barruan / Ambito interno"},
                 {'P', 21, 87, 77, "(F) Amaierako izakina / (F) Existencia final"},
                 {'P', 21, 87, 82, "(G) Diferentzia / (G) Diferencia"},
                 {'P', 21, 87, 87, "Jasotako produktuak / Recepciones"})}},
};

// Goes into the failure messages, for example "cl554 before 2009": the loops over the forms would
// otherwise not tell which one failed.
std::string nombre(const Forma& f) { return std::string(f.clase) + (f.desde2009 ? " from 2009" : " before 2009"); }

// A value the form prints: the record's property, what it holds, the text
// printed, and where.
struct Celda {
  // With the column number already appended, as in PM_EXINI1.
  QString propiedad;
  // Its type matters as well as its value: the test of blank values picks an empty string, an
  // Integer 0 or a 0.0 by it.
  Variant valor;
  // Kept apart from the value because the print uses a decimal comma and two decimals: 1.1 is
  // expected as "1,10".
  QString texto;
  // Tells which point of the text x refers to. It also serves the tests as the mark of an amount,
  // since amounts are right aligned and codes centred.
  Como como;
  // Page millimetres; y is the top of the text.
  double x, y;
};

// The cells of a form, each value telling its place: amount row g (counted
// over the whole page) in column k holds g,k; a code is 11k, an epigraph "EPk".
QList<Celda> celdas(const Forma& f) {
  QList<Celda> c;
  // Not reset between sections, which keeps the amounts of a form distinct. In cl554 from 2009 the
  // first section uses rows 1 to 8, so MA_EXINI2, on the first row of the second, holds 9.2.
  int g = 0;
  for (const SeccionEsperada& s : f.secciones) {
    // The test for a null name stands in the loop's condition, so a section without codes adds no
    // heading cells.
    for (int k = 1; s.codigos && k <= s.columnas; ++k) {
      const QString propiedad = QString::fromLatin1(s.codigos) + QString::number(k);
      // The value depends on the column, 11, 22, 33 or "EP1", "EP2", "EP3", so a code printed one
      // column off is noticed.
      const Variant valor = s.codigosTexto ? Variant(QStringLiteral("EP%1").arg(k)) : Variant(Integer(11 * k));
      // Column 2 of a section at 101 with codes from 66 gives x = 66 + 21 + 10.5 = 97.5 and y =
      // 103.
      c.append({propiedad, valor, valor.toString(), Como::Centrado, s.xCodigos + 21 * (k - 1) + 10.5, s.arriba + 2});
    }
    // Starts again in each section, unlike the row counter: the first 5 mm belong to the codes and
    // the text begins 2 mm into its row.
    double y = s.arriba + 7;
    for (const char* fila : s.filas) {
      ++g;
      // The column becomes the first decimal: row 2, column 3 holds 2.3 and prints as "2,30". This
      // works for up to nine columns; a tenth would carry into the row number.
      for (int k = 1; k <= s.columnas; ++k)
        c.append({QString::fromLatin1(fila) + QString::number(k), g + k / 10.0,
                  QStringLiteral("%1,%2").arg(g).arg(k * 10), Como::Derecha, s.xImportes + 21 * (k - 1), y});
      y += 5;
    }
  }
  // The raw materials of the beer return: class n's kilograms and dry extract.
  if (std::string(f.clase) == "cl558")
    for (int n = 1; n <= 10; ++n) {
      // Classes 1 to 5 stand in the left table, 6 to 10 in the right one.
      const bool izquierda = n <= 5;
      // The heading takes the first 5 mm. Class 2 stands at 101 + 10 + 2 = 113, and class 7,
      // counted as 7 - 5 = 2, at the same height on the right.
      const double y = 101 + 5 * (izquierda ? n : n - 5) + 2;
      // The decimals 05 for kilograms and 03 for dry extract tell the two columns apart, and also
      // set them off from the account's amounts, whose decimals are multiples of ten.
      c.append({QStringLiteral("PM_KILO%1").arg(n), n + 0.05, QStringLiteral("%1,05").arg(n), Como::Derecha,
                izquierda ? 85.5 : 170.5, y});
      // Both right edges lie 0.5 mm inside their lines, at 106 and 192.
      c.append({QStringLiteral("PM_EXTR%1").arg(n), n + 0.03, QStringLiteral("%1,03").arg(n), Como::Derecha,
                izquierda ? 105.5 : 191.5, y});
    }
  // In cl558 the raw materials come after the account's cells although they stand higher on the
  // page; the tests go by position, not by this order.
  return c;
}

// A return of the form's model whose every printed value tells its place.
struct ConForma : BasesImpresion {
  // Keeps a reference to the form, so the form must outlive this object; the tests pass elements
  // of the static table.
  explicit ConForma(const Forma& f) : forma(f) {
    // This assignment replaces the whole map, so the cells have to be added after it.
    r.valores = {{"DIRESTAB", "CL/ FABRICA 3 BILBO"}, {"CAE", "ES00048WB001Z"}};
    for (const Celda& c : celdas(f)) r.valores[c.propiedad] = c.valor;
  }
  // Hides the base's function of the same name, hence the qualified call inside. The result is a
  // reference, so a test can still change the options before printing, as the PDF test does.
  cZunoImprimir& opciones() {
    cZunoImprimir& o = BasesImpresion::opciones(forma.clase, r);
    // One year on each side of the change of form.
    o.Ejercicio = forma.desde2009 ? 2010 : 2008;
    return o;
  }
  // Picked by the same flag as the year in `opciones`, so the year and the routine belong to the
  // same era.
  const RutinaImpresion& rutina() const {
    return *ImpresionRegistrada(forma.desde2009 ? NombreImpresionProd2009 : NombreImpresionProd);
  }
  // Prints into a recording instead of a printer and returns one document per copy.
  QList<DocumentoGrabado> imprimir() {
    Grabacion g;
    // EXPECT rather than ASSERT: a fatal assertion returns without a value and does not compile in
    // a function that returns a list. The callers check the number of documents before indexing
    // it.
    EXPECT_TRUE(ImprimirDeclaracion(opciones(), rutina(), g));
    return g.documentos();
  }
  const Forma& forma;
  // Public on purpose: several tests overwrite values here after construction and before
  // `imprimir`.
  RegistroPrueba r;
};

// Each of the four edges may be off by less than 0.05 mm, but the colour must be equal.
// QColor::rgb() returns an opaque alpha, which is why 0xFF000000 is added to the table's colour.
bool rellenado(const DocumentoGrabado& d, const Fondo& r) {
  for (const Trazo& s : d.trazos)
    if (s.tipo == Trazo::Relleno && std::abs(s.desde.x() - r.x1) < 0.05 && std::abs(s.desde.y() - r.y1) < 0.05 &&
        std::abs(s.hasta.x() - r.x2) < 0.05 && std::abs(s.hasta.y() - r.y2) < 0.05 &&
        s.color.rgb() == (r.color | 0xFF000000))
      return true;
  return false;
}

// A picture is matched by its top left corner and its size in pixels, not by its contents. An
// empty image matches nothing, so a name that yields no picture fails the check.
bool pintada(const DocumentoGrabado& d, const QString& imagen, double x, double y) {
  const QSize pixeles = ImagenImpreso(imagen.toLatin1().constData()).size();
  for (const Trazo& t : d.trazos)
    if (t.tipo == Trazo::Imagen && std::abs(t.desde.x() - x) < 0.05 && std::abs(t.desde.y() - y) < 0.05 &&
        t.pixeles == pixeles && !pixeles.isEmpty())
      return true;
  return false;
}

double numero(const QString& t) { return t.trimmed().toDouble(); }

// Each line and picture of the ruling in the form's notation, from the section's top.
void verCuadricula(const DocumentoGrabado& d, const char* cuadricula, double arriba, const std::string& donde) {
  // Static, so that each pattern is built once although the function runs for each ruling of each
  // copy. "H 21.1-66: 5, 10" yields 21.1, 66 and the list "5, 10".
  static const QRegularExpression horizontal(QStringLiteral(R"(^H ([\d.]+)-([\d.]+): (.*)$)"));
  // One stretch per piece: a vertical line in two parts needs two "V" entries.
  static const QRegularExpression vertical(QStringLiteral(R"(^V ([\d.]+): ([\d.]+)-([\d.]+)$)"));
  // Takes the picture's name and its top left corner.
  static const QRegularExpression imagen(QStringLiteral(R"(^P (\w+) \(([\d.]+), ([\d.]+)\)$)"));
  // Pieces are parted by semicolons, since the commas belong to the lists of heights and the
  // picture coordinates.
  for (const QString& pieza : QString::fromLatin1(cuadricula).split(u';')) {
    const QString p = pieza.trimmed();
    const std::string que = donde + " " + p.toStdString();
    if (const auto h = horizontal.match(p); h.hasMatch()) {
      // Each height in the list is a line of its own: "H 27-66: 15, 20" in a section at 101 means
      // lines from x 27 to 66 at 116 and at 121.
      for (const QString& y : h.captured(3).split(u','))
        EXPECT_TRUE(Linea(d, numero(h.captured(1)), arriba + numero(y), numero(h.captured(2)), arriba + numero(y)))
            << que << " at " << y.toStdString();
    } else if (const auto v = vertical.match(p); v.hasMatch()) {
      // The same x at both ends; only the heights are moved by the section's top.
      EXPECT_TRUE(Linea(d, numero(v.captured(1)), arriba + numero(v.captured(2)), numero(v.captured(1)),
                        arriba + numero(v.captured(3))))
          << que;
    } else if (const auto i = imagen.match(p); i.hasMatch()) {
      // The picture's x is already a page coordinate, so just its y gets the section's top added.
      EXPECT_TRUE(pintada(d, i.captured(1), numero(i.captured(2)), arriba + numero(i.captured(3)))) << que;
    } else {
      // A piece that fits none of the patterns fails the test, so a slip in the notation cannot
      // pass as a line that was checked. An empty piece, as a trailing semicolon would leave, ends
      // here too.
      ADD_FAILURE() << "unread ruling " << que;
    }
  }
}

// A bilingual pair: its Basque half italic, its Spanish half upright right
// after it, both with their top at y, the pair centred in the band.
bool parEn(const DocumentoGrabado& d, const QString& euskera, const QString& castellano, double centro, double y) {
  // The same pair can stand in several rows, as "Balioa / Valor" does four times on cl580, so each
  // Basque text is tried with each Spanish one until a pair fits the height. The separator belongs
  // to the second text. The halves must touch: the Spanish left edge lies within 0.05 mm of the
  // Basque right edge.
  for (const Trazo& e : Textos(d, euskera))
    for (const Trazo& c : Textos(d, QStringLiteral(" / ") + castellano))
      if (std::abs(e.desde.y() - y) < 0.01 && std::abs(c.desde.y() - y) < 0.01 &&
          std::abs(c.desde.x() - XDe(e, Como::Derecha)) < 0.05 &&
          std::abs((e.desde.x() + XDe(c, Como::Derecha)) / 2 - centro) < 0.1 &&
          e.fuente == Fuente{"MS Sans Serif", 5, false, true} && c.fuente == Fuente{"MS Sans Serif", 5, false, false})
        return true;
  return false;
}

// Returns nothing so that ASSERT can be used inside; a missing label ends this call but the caller
// goes on to the next one.
void verEtiqueta(const DocumentoGrabado& d, const Etiqueta& e, double arriba, const std::string& donde) {
  const QString texto = QString::fromUtf8(e.texto);
  // For x 21, ancho 45 and y 7 in a section at 153, the centre is 43.5 and the top 160.
  const double centro = e.x + e.ancho / 2, y = arriba + e.y;
  if (e.tipo == 'P') {
    // The first separator divides the text, and 3 is its length: "Gakoak / Claves" becomes
    // "Gakoak" and "Claves".
    const qsizetype barra = texto.indexOf(QStringLiteral(" / "));
    EXPECT_TRUE(parEn(d, texto.left(barra), texto.mid(barra + 3), centro, y)) << donde << " " << e.texto;
    return;
  }
  // Found by text and position together, since a wording such as "Con impuesto" can occur more
  // than once on a form.
  const auto t = En(d, texto, Como::Centrado, centro, y);
  ASSERT_TRUE(t) << donde << " " << e.texto << " at " << y;
  // Labels are 5 point and not bold; the italics alone tell Basque from Spanish.
  EXPECT_EQ(t->fuente, (Fuente{"MS Sans Serif", 5, false, e.tipo == 'E'})) << donde << " " << e.texto;
}

// The values printed in 7-point bold from the stock account to the foot of the form's last section.
int valoresImpresos(const DocumentoGrabado& d, const Forma& f) {
  // An initializer_list has no back(), so the last element is taken from its end; the list must
  // not be empty.
  const SeccionEsperada& ultima = *(f.secciones.end() - 1);
  // The font separates values from labels, which are 5 point. The limits on height leave out bold
  // text in the heading of the page and below the last section.
  int n = 0;
  for (const Trazo& t : d.trazos)
    if (t.tipo == Trazo::Texto && !t.texto.isEmpty() && t.desde.y() > 100 &&
        t.desde.y() < ultima.arriba + ultima.alto && t.fuente == Fuente{"MS Sans Serif", 7, true, false})
      ++n;
  return n;
}

}  // namespace

// Compares the drawing itself, with no regard to the values. The raw materials section of cl558
// skips the grid part, as its own ruling describes it whole.
TEST(ImpresionCuentas, EveryFormDrawsItsSectionsFramesFillsBandAndRulingOnEveryCopy) {
  for (const Forma& f : formas) {
    ConForma bases(f);
    const QList<DocumentoGrabado> docs = bases.imprimir();
    // Fatal, because the loop below indexes four documents.
    ASSERT_EQ(docs.size(), 4) << nombre(f);
    for (int k = 0; k < 4; ++k) {
      const DocumentoGrabado& d = docs[k];
      const std::string donde = nombre(f) + " copy " + std::to_string(k);
      EXPECT_EQ(d.orientacion, QPageLayout::Portrait) << donde;
      for (const SeccionEsperada& s : f.secciones) {
        // 192 - 21 * 6 = 66 and 192 - 21 * 4 = 108, the left edge of the value grid.
        const double pie = s.arriba + s.alto, izquierda = 192 - 21 * s.columnas;
        EXPECT_TRUE(Recuadro(d, 10, s.arriba, 192, pie)) << donde << " at " << s.arriba;
        for (const Fondo& r : s.rellenos) EXPECT_TRUE(rellenado(d, r)) << donde << " fill at " << r.x1 << ", " << r.y1;
        // The band: the line closing the caption strip, the value grid.
        if (s.columnas != 8) {
          EXPECT_TRUE(Linea(d, 21.1, s.arriba, 21.1, pie)) << donde;
          // One line more than there are columns: six columns need seven lines, from 66 to 192.
          for (int i = 0; i <= s.columnas; ++i)
            EXPECT_TRUE(Linea(d, izquierda + 21 * i, s.arriba, izquierda + 21 * i, pie)) << donde << " column " << i;
          // The 0.01 keeps the foot itself in the loop in spite of rounding. A section from 101 to
          // 146 is checked at ten heights.
          for (double y = s.arriba; y <= pie + 0.01; y += 5)
            EXPECT_TRUE(Linea(d, izquierda, y, 192, y)) << donde << " row at " << y;
        }
        // The common grid covers what lies right of the label column; these rulings cover the
        // label column and the pictures.
        for (const char* c : s.cuadricula) verCuadricula(d, c, s.arriba, donde);
      }
      // No picture hides a line drawn before it.
      EXPECT_EQ(Tapadas(d), QStringList()) << donde;
      // The stock account's frame is drawn after everything inside it.
      const SeccionEsperada& cuenta = *f.secciones.begin();
      // True for a stroke that starts between the frame's top and foot. The 0.05 mm at each end
      // keeps strokes lying on the frame from counting as inside.
      const auto dentro = [&](const Trazo& t) {
        return t.desde.y() > cuenta.arriba + 0.05 && t.desde.y() < cuenta.arriba + cuenta.alto - 0.05;
      };
      // Identified by its top and foot. The strokes are in the order they were drawn, so the
      // position found here tells what came later.
      const auto marco = std::find_if(d.trazos.begin(), d.trazos.end(), [&](const Trazo& t) {
        return t.tipo == Trazo::Recuadro && std::abs(t.desde.y() - cuenta.arriba) < 0.05 &&
               std::abs(t.hasta.y() - cuenta.arriba - cuenta.alto) < 0.05;
      });
      // Fatal, since marco + 1 below would step past the end if no frame had been found.
      ASSERT_NE(marco, d.trazos.end()) << donde;
      // A later stroke inside the account could paint over the frame's lines, so none may start
      // there after it.
      EXPECT_TRUE(std::none_of(marco + 1, d.trazos.end(), dentro)) << donde;
    }
  }
}

TEST(ImpresionCuentas, EveryFormLabelsEachRowInBothLanguagesOnTheNormalAndTheBankCopies) {
  // The expected labels are the same in both passes: the choice of language must not change the
  // bilingual texts of the form.
  for (const plataforma::Integer base : {0, 1000}) {
    // Set before the form is printed and kept in scope until the end of the pass.
    const Idioma idioma(base);
    for (const Forma& f : formas) {
      ConForma bases(f);
      const QList<DocumentoGrabado> docs = bases.imprimir();
      ASSERT_EQ(docs.size(), 4) << nombre(f);
      // The first and the last of the four copies.
      for (int k : {0, 3})
        for (const SeccionEsperada& s : f.secciones)
          for (const Etiqueta& e : s.etiquetas)
            verEtiqueta(docs[k], e, s.arriba, nombre(f) + " copy " + std::to_string(k));
    }
  }
}

// Two checks that need each other: `Ver` finds each expected value in its place, and the count
// shows that there is nothing besides them.
TEST(ImpresionCuentas, EveryValuePrintsInItsCellAndNothingElseIsPrinted) {
  for (const Forma& f : formas) {
    ConForma bases(f);
    const QList<DocumentoGrabado> docs = bases.imprimir();
    ASSERT_EQ(docs.size(), 4) << nombre(f);
    const QList<Celda> esperadas = celdas(f);
    for (int k : {0, 3}) {
      const std::string donde = nombre(f) + " copy " + std::to_string(k);
      for (const Celda& c : esperadas)
        Ver(docs[k], c.texto, c.como, c.x, c.y, "MS Sans Serif", 7, true, donde + " " + c.propiedad.toStdString());
      // For cl554 from 2009 that is 12 codes and 23 rows of 6 amounts, 150 in total; for cl558
      // from 2009 it is 6 codes, 90 amounts and 20 raw material values, 116.
      EXPECT_EQ(valoresImpresos(docs[k], f), esperadas.size()) << donde;
    }
  }
}

// Goes through the real output instead of the recording, and then reads positions from the
// finished document.
TEST(ImpresionCuentas, EachFormPrintedToPdfReadsBackWithItsValuesInTheirColumns) {
  for (const Forma& f : formas) {
    ConForma bases(f);
    // Created before printing and kept in scope while the file is read back.
    ImpresionAPdf salida("cuentas.pdf");
    cZunoImprimir& o = bases.opciones();
    // With these three off, a single copy is left, which is why exactly one form feed is expected
    // in the text below.
    o.Interesado = o.Borrador = o.EntBank = false;
    ASSERT_TRUE(ImprimirDeclaracion(o, bases.rutina())) << nombre(f);
    std::string informe;
    EXPECT_TRUE(ComprobarPdf(salida.pdf, informe)) << nombre(f) << informe;
    EXPECT_EQ(TextoPdf(salida.pdf).count(QChar(u'\f')), 1) << nombre(f);
    // The amounts of the first row end at the right line of their columns, 0.5 mm inside.
    const QList<Celda> esperadas = celdas(f);
    // Counts matches, because the loops alone would pass if no amount had been found at all.
    int vistas = 0;
    // Words are matched by their text. Within a form the amounts differ from one another, so a
    // word belongs to one cell at most, and a word equal to no amount is skipped.
    for (const PalabraPdf& w : PalabrasPdf(salida.pdf))
      for (const Celda& c : esperadas)
        if (c.como == Como::Derecha && w.texto == c.texto) {
          // PDF coordinates are points, 72 to the inch of 25.4 mm: a right edge at 304.7 points is
          // 107.5 mm, the end of the second column.
          EXPECT_NEAR(w.xMax * 25.4 / 72, c.x, 0.6) << nombre(f) << " " << c.propiedad.toStdString();
          ++vistas;
        }
    // Equal counts rule out both a missing amount and one printed twice.
    EXPECT_EQ(vistas,
              std::count_if(esperadas.begin(), esperadas.end(), [](const Celda& c) { return c.como == Como::Derecha; }))
        << nombre(f);
  }
}

// Looks for texts and lines that run into each other with long amounts in the cells. The codes
// keep their usual values.
TEST(ImpresionCuentas, EveryPrintedTextOfEachFormStandsInItsPlace) {
  for (const Forma& f : formas) {
    ConForma bases(f);
    // Amounts of nine whole digits in every cell.
    for (const Celda& c : celdas(f))
      if (c.como == Como::Derecha) bases.r.valores[c.propiedad] = 123456789.12;
    const QList<DocumentoGrabado> docs = bases.imprimir();
    ASSERT_EQ(docs.size(), 4) << nombre(f);
    // The sections' texts, from the stock account down, and the identification block's.
    const auto fuera = [](double desde, double hasta) {
      return [=](const Trazo& t) {
        // For a text only the top counts; its second point is not used as a height.
        const double y2 = t.tipo == Trazo::Texto ? t.desde.y() : t.hasta.y();
        return std::min(t.desde.y(), y2) < desde || std::max(t.desde.y(), y2) > hasta;
      };
    };
    for (qsizetype k = 0; k < docs.size(); ++k) {
      // Two separate copies, since removing strokes changes the document and each check needs its
      // own part of the page.
      DocumentoGrabado secciones = docs[k], identificacion = docs[k];
      // Drops strokes with both ends above 100.5. One that crosses this height stays, so the
      // account's frame and lines are kept.
      secciones.trazos.removeIf([](const Trazo& t) { return t.desde.y() < 100.5 && t.hasta.y() < 100.5; });
      // Keeps just the strokes between 44 and 74 mm, a different rule from the one above: a stroke
      // that sticks out at either end goes.
      identificacion.trazos.removeIf(fuera(44, 74));
      EXPECT_EQ(Encimas(secciones), QStringList()) << nombre(f) << " copy " << k;
      EXPECT_EQ(Encimas(identificacion), QStringList()) << nombre(f) << " copy " << k;
    }
  }
}

// Starts from a record without amounts or codes, then puts back one negative amount, one tiny
// amount and one code.
TEST(ImpresionCuentas, ZeroAmountsAndCodesPrintBlankNegativesSignedAndABlankBeerEpigraphPrintsAsNothing) {
  for (const Forma& f : formas) {
    ConForma bases(f);
    // Each value is blanked within its own type, so the routine meets an empty string, an Integer
    // 0 or a 0.0 where it met a value of that type before.
    for (const Celda& c : celdas(f))
      bases.r.valores[c.propiedad] = c.valor.tipo() == plataforma::TipoVariant::String    ? Variant(QString())
                                     : c.valor.tipo() == plataforma::TipoVariant::Integer ? Variant(Integer(0))
                                                                                          : Variant(0.0);
    // A negative difference in the first column of the last section, and one code of a column kept.
    const SeccionEsperada& ultima = *(f.secciones.end() - 1);
    // Taken from the table again, so the positions stand although the record's values have been
    // replaced.
    const QList<Celda> esperadas = celdas(f);
    // The first match wins: on cl554 and cl557, which have two accounts, this is PM_DIFER1 in the
    // upper one. On cl554 from 2009 it is the seventh row, at 101 + 7 + 6 * 5 = 138.
    const auto diferencia = std::find_if(esperadas.begin(), esperadas.end(), [](const Celda& c) {
      return c.propiedad.contains(QLatin1StringView("DIFER")) && c.propiedad.endsWith(u'1');
    });
    // Fatal, as the iterator is dereferenced on the next line.
    ASSERT_NE(diferencia, esperadas.end()) << nombre(f);
    bases.r.valores[diferencia->propiedad] = -12.5;
    // An amount that formats as 0,00 prints nothing either.
    const auto primera = std::find_if(esperadas.begin(), esperadas.end(), [](const Celda& c) { return c.como == Como::Derecha; });
    bases.r.valores[primera->propiedad] = 0.004;
    // The third column's code, while the first two stay blank: a gap in the heading row must not
    // shift the codes that follow.
    const QString codigo = QString::fromLatin1(ultima.codigos) + u'3';
    // Given in the type that the section's codes have, text or Integer.
    bases.r.valores[codigo] = ultima.codigosTexto ? Variant(QStringLiteral("1.1")) : Variant(Integer(7));
    const QList<DocumentoGrabado> docs = bases.imprimir();
    ASSERT_EQ(docs.size(), 4) << nombre(f);
    for (const DocumentoGrabado& d : docs) {
      Ver(d, "-12,50", Como::Derecha, diferencia->x, diferencia->y, "MS Sans Serif", 7, true, nombre(f));
      // 52.5 is the centre of the third column, 2 * 21 + 10.5, so on most forms the code stands at
      // 66 + 52.5 = 118.5.
      Ver(d, ultima.codigosTexto ? "1.1" : "7", Como::Centrado, ultima.xCodigos + 52.5, ultima.arriba + 2,
          "MS Sans Serif", 7, true, nombre(f));
      // The negative amount and the code. The 0.004 would be a third if it printed, and so would a
      // zero elsewhere.
      EXPECT_EQ(valoresImpresos(d, f), 2) << nombre(f);
    }
    // Every label prints all the same, the beer's classes with their codes included.
    for (const SeccionEsperada& s : f.secciones)
      for (const Etiqueta& e : s.etiquetas) verEtiqueta(docs[0], e, s.arriba, nombre(f) + " with no amounts");
  }
}

// An amount too long for 21 mm must neither be cut nor pushed to the right: its right edge stays
// where a short amount has it.
TEST(ImpresionCuentas, AnAmountWiderThanItsColumnPrintsWholeAndRunsLeftAcrossTheColumnLine) {
  for (const Forma& f : formas) {
    ConForma bases(f);
    const QList<Celda> esperadas = celdas(f);
    // The codes come first in the list and are centred, so the first right aligned cell is the
    // first row's first column.
    const auto primera = std::find_if(esperadas.begin(), esperadas.end(), [](const Celda& c) { return c.como == Como::Derecha; });
    bases.r.valores[primera->propiedad] = 123456789012.5;
    // One copy is enough here; the others are not looked at.
    const DocumentoGrabado d = bases.imprimir().first();
    // Searching for the whole text at the usual right edge covers both points, that nothing is cut
    // and that the alignment holds.
    const auto t = En(d, QStringLiteral("123.456.789.012,50"), Como::Derecha, primera->x, primera->y);
    ASSERT_TRUE(t) << nombre(f);
    // The column's left line: 21 mm left of the line the amount ends 0.5 mm inside.
    EXPECT_LT(XDe(*t, Como::Texto), primera->x + 0.5 - 21) << nombre(f);
  }
}

// Uses the program's record objects instead of the stand-alone test record, so property names and
// units are checked against the real models.
TEST(ImpresionCuentas, TheProgramsRecordsOfEachModelPrintInBothErasAndABlankBeerEpigraphPrintsAsNothing) {
  BasesImpresion bases;
  // Created before the records are loaded, and without rows.
  bases.ejecutar(bases.lec, {"CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), "
                             "T06_NOMC TEXT(255), T06_NOME TEXT(255), T06_GRADO TEXT(1))"});
  const struct {
    const char* modelo;
    // A reference: what is assigned in the loop goes to the program's own object, and the same
    // object is then printed.
    com::Objeto& registro;
    const char* codigo;  // the code of the last section's second column
    // An Integer or a string, following the type of the codes in the form table.
    Variant valor;
    const char* importe;  // and its first amount
    // The right edge and top of that amount: 86.5 + 21 = 107.5, or 128.5 + 21 = 149.5 on cl580,
    // and 7 mm below the section's top, so 153 + 7 = 160 for cl554.
    double x, y;
  } modelos[] = {{"554", g554(), "MA_CLAVE2", Integer(3), "MA_EXINI2", 107.5, 160},
                 {"557", g557(), "MB_CLAVE2", Integer(3), "MB_EXINI2", 107.5, 155},
                 {"558", g558(), "CE_EPIG2", QStringLiteral("3"), "CE_EXINI2", 107.5, 141},
                 {"570", g570(), "EPIG2", QStringLiteral("3"), "EXINI2", 107.5, 108},
                 {"580", g580(), "EPIG2", QStringLiteral("3"), "EXINI2", 149.5, 108}};
  for (const auto& m : modelos) {
    // Opened on a stored return as the list of returns opens it.
    Asignar(m.registro, "SECDEC", bases.cabecera(m.modelo, 2010, "2", "03"));
    // The calls keep this order: the key of the stored return, the initial data, then year, period
    // and CAE, and last the loading.
    Leer(m.registro, "InicializarDatos");
    Asignar(m.registro, "Ejercicio", plataforma::Long{2010});
    Asignar(m.registro, "Periodo", DameStringPeriodo(3, 2));
    Asignar(m.registro, "CAE", QStringLiteral("ES00020AB001X"));
    Leer(m.registro, "CargarDeclaracion");
    // Assigned after the loading, so that the loaded data cannot replace them.
    Asignar(m.registro, m.codigo, m.valor);
    // The expected print is "1.234,50". The test record of the other tests holds the amount as
    // printed instead, 1.1 for "1,10".
    Asignar(m.registro, m.importe, 123450.0);  // in hundredths
    const std::string clase = std::string("cl") + m.modelo;
    // The same loaded record is printed twice; just the year in the options and the routine
    // change.
    for (const bool desde2009 : {true, false}) {
      cZunoImprimir& o = bases.opciones(clase.c_str(), m.registro);
      o.Ejercicio = desde2009 ? 2010 : 2008;
      Grabacion g;
      ASSERT_TRUE(
          ImprimirDeclaracion(o, *ImpresionRegistrada(desde2009 ? NombreImpresionProd2009 : NombreImpresionProd), g))
          << m.modelo;
      ASSERT_EQ(g.documentos().size(), 4) << m.modelo;
      // The centre of the second column, 66 + 31.5 = 97.5 or 107.5 + 31.5 = 139 on cl580. The
      // codes stand one row, 5 mm, above the first amounts.
      const double x = std::string(m.modelo) == "580" ? 139 : 97.5, y = m.y - 5;
      for (const DocumentoGrabado& d : g.documentos()) {
        Ver(d, "1.234,50", Como::Derecha, m.x, m.y, "MS Sans Serif", 7, true, m.modelo);
        Ver(d, "3", Como::Centrado, x, y, "MS Sans Serif", 7, true, m.modelo);
        // The first column has no code: its heading cell prints no character.
        for (const Trazo& t : d.trazos) {
          // Texts of the code row that begin in the left half of the first column, where a centred
          // text has to begin: from 66 to 76.5 when x is 97.5. The limit of 20.99 instead of 21
          // lets in an empty text, which begins at the centre itself.
          if (t.tipo == Trazo::Texto && std::abs(t.desde.y() - y) < 0.01 && t.desde.x() > x - 31.6 &&
              t.desde.x() < x - 20.99) {
            // A text drawn here may hold blanks but no visible character.
            EXPECT_EQ(t.texto.trimmed(), QString()) << m.modelo;
          }
        }
      }
    }
  }
}
