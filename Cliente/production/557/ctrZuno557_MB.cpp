#include "production/557/ctrZuno557_MB.h"

#include "production/557/Paginas557.h"

namespace {

using namespace pagina557;

// The first column is two pixels narrower at its left end and the letters
// stand at the frame's left: the widest caption, the peninsula's pure alcohol
// in Basque, then shows clear of the letters' brackets and of the boxes.
constexpr Rejilla rejilla{.izquierdas = {2640, 4065, 5490, 6915, 8340, 9765},
                          .anchos = {1440, 1440, 1440, 1440, 1440, 1470},
                          .topEncabezados = 135,
                          .topClaves = 345,
                          .altoClave = 360,
                          .altoCaja = 360,
                          .izquierdaRotulo = 345,
                          .anchoRotulo = 2250,
                          .izquierdaLetra = 0,
                          .anchoLetra = AnchoLetra,
                          .clavesAlFinal = true,
                          .dentroBoton = {AnchoBoton, AnchoBoton, AnchoBoton, AnchoBoton, AnchoBoton, AnchoBoton}};

// The tops of the amount rows under the key row; the boxes of two rows in a row share their border.
constexpr int Tops[] = {690, 1035, 1380, 1725, 2070, 2415, 2760, 3090, 3435, 3780, 4125, 4470, 4815, 5160, 5505};
constexpr int TopFila(int r) { return Tops[r - 1]; }
// The difference row stands on a grey band across the page.
constexpr int TopBanda = 5850, AltoBanda = 360, TopDiferencia = 5910, TopRecepciones = 6195, TopBotones = 6570;
constexpr int AnchoPagina = 11610, AltoPagina = 6930;
// The pure alcohol of the peninsula's exits takes two lines in Basque only a
// pixel wider than the other captions, on their centre.
constexpr int AnchoPba = 2280, IzquierdaPba = rejilla.izquierdaRotulo - (AnchoPba - rejilla.anchoRotulo) / 2;
// The frame holds the buttons too, and ends four pixels right of the sixth column.
constexpr int AnchoMarco = rejilla.izquierdas[5] + rejilla.anchos[5] + 60, AltoMarco = 6915;
constexpr Fila Exini{"MB_EXINI", TopFila(1)}, Elab{"MB_ELAB", TopFila(2)}, Einter{"MB_EINTER", TopFila(3)},
    Eresto{"MB_ERESTO", TopFila(4)}, Eimpor{"MB_EIMPOR", TopFila(5)}, Pbv{"MB_SCONIMPPBV", TopFila(6)},
    Pba{"MB_SCONIMPPBA", TopFila(7)}, Cv{"MB_SCONIMPCV", TopFila(8)}, Ca{"MB_SCONIMPCA", TopFila(9)},
    Sinter{"MB_SINTER", TopFila(10)}, Sresto{"MB_SRESTO", TopFila(11)}, Sexpor{"MB_SEXPOR", TopFila(12)},
    Sexent{"MB_SEXENT", TopFila(13)}, Propio{"MB_PROPIO", TopFila(14)}, Exfin{"MB_EXFIN", TopFila(15)},
    Recep{"MB_RECEP", TopRecepciones};

// The rules of the caption area: a group's bounds cross the letter column,
// the bounds between rows of one group only the captions'; none under the
// pure alcohol of the peninsula's exits, whose caption needs the room; the
// one under the Canaries' pure alcohol a pixel below the boxes' bound, so
// that its caption's two lines stand clear of the rules over and under them.
constexpr int IzquierdaRotulos = rejilla.izquierdaRotulo, FinRotulos = rejilla.izquierdas[0] - 15;
constexpr Raya Grupo(int y) { return {0, y, FinRotulos}; }
constexpr Raya EnGrupo(int y) { return {IzquierdaRotulos, y, FinRotulos - IzquierdaRotulos}; }
constexpr Raya rayas[] = {Grupo(rejilla.topClaves), Grupo(Exini.top),    Grupo(Elab.top),      Grupo(Einter.top),
                          EnGrupo(Eresto.top),      EnGrupo(Eimpor.top), Grupo(Pbv.top),       EnGrupo(Pba.top),
                          EnGrupo(Ca.top),          EnGrupo(Sinter.top + 15), EnGrupo(Sresto.top), EnGrupo(Sexpor.top),
                          EnGrupo(Sexent.top),      Grupo(Propio.top),   Grupo(Exfin.top)};

// The page with the production row's caption of string `Elaborado`.
template <int Elaborado>
constexpr auto Diseno() {
  constexpr Control propios[] = {
      {tipo::Forma, "Shape1", "", 0, 0, AnchoMarco, AltoMarco},
      {tipo::Etiqueta, "lblPRODUCTOS", "", rejilla.izquierdas[0], 0, 8205, 150, 318},
      {tipo::Etiqueta, "lblCLAVE", "", rejilla.izquierdaRotulo, rejilla.topClaves + 45, rejilla.anchoRotulo,
       AltoEtiqueta, 298},
      Rotulo<rejilla>("lblEXINI", Exini.top, 245),
      Rotulo<rejilla>("lblELAB", Elab.top, Elaborado),
      Rotulo<rejilla>("lblEINTER", Einter.top, 248),
      Rotulo<rejilla>("lblERESTO", Eresto.top, 249),
      Rotulo<rejilla>("lblEIMPOR", Eimpor.top, 300),
      Rotulo<rejilla>("lblSCONIMPPBV", Pbv.top, 283),
      {tipo::Etiqueta, "lblSCONIMPPBA", "", IzquierdaPba, Pba.top, AnchoPba, rejilla.altoCaja, 283},
      Rotulo<rejilla>("lblSCONIMPCV", Cv.top, 284),
      // A pixel up: the descender of its second line clears the rule under it.
      Rotulo<rejilla>("lblSCONIMPCA", Ca.top - 15, 284),
      Rotulo<rejilla>("lblSINTER", Sinter.top, 252),
      Rotulo<rejilla>("lblSRESTO", Sresto.top, 253),
      Rotulo<rejilla>("lblSEXPOR", Sexpor.top, 254),
      Rotulo<rejilla>("lblSEXENT", Sexent.top, 255),
      Rotulo<rejilla>("lblPROPIO", Propio.top, 285),
      Rotulo<rejilla>("lblEXFIN", Exfin.top, 256),
      {tipo::Etiqueta, "lblDIFER", "", rejilla.izquierdaRotulo, TopBanda + 15, rejilla.anchoRotulo, 165, 257},
      {tipo::Etiqueta, "Label18", "", rejilla.izquierdaRotulo, TopBanda + 195, rejilla.anchoRotulo, 165},
      Rotulo<rejilla>("lblRECEP", TopRecepciones, 258),
      Letra<rejilla>("lblB", Exini.top, "(A)"),
      Letra<rejilla>("lblC", Elab.top, "(B)"),
      Letra<rejilla>("lblD", Eresto.top, "(C)"),
      Letra<rejilla>("lblE", (Pbv.top + Sexent.top) / 2, "(D)"),
      Letra<rejilla>("lblF", Propio.top, "(E)"),
      Letra<rejilla>("Label13", Exfin.top, "(F)"),
      Letra<rejilla>("Label15", TopBanda, "(G)"),
  };
  return Unir(std::to_array<Control>({{tipo::Selector, "lsvMB_CLAVE", "", 0, 0, 0, 3855},
                                      Banda<0, TopBanda, AnchoMarco, AltoBanda>}),
              Rayas<rayas>, Encabezados<rejilla, 277>,
              Columnas<rejilla, "MB_CLAVE", Exini, Elab, Einter, Eresto, Eimpor, Pbv, Pba, Cv, Ca, Sinter, Sresto,
                       Sexpor, Sexent, Propio, Exfin, Recep>,
              Diferencias<rejilla, "MB_DIFER", TopDiferencia>, propios,
              std::to_array({Atras<TopBotones>, Cancelar<TopBotones>, Guardar<TopBotones>, Adelante<TopBotones>}),
              ClavesAlFinal<rejilla, "MB_CLAVE">);
}
constexpr auto antes2009 = Diseno<246>();
constexpr auto desde2009 = Diseno<299>();

// The title, the key row's caption and the row captions but the composed ones.
constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblCLAVE",  "lblEXINI",  "lblELAB",   "lblEINTER",
                                      "lblERESTO",    "lblEIMPOR", "lblSINTER", "lblSRESTO", "lblSEXPOR",
                                      "lblSEXENT",    "lblPROPIO", "lblEXFIN",  "lblDIFER",  "lblRECEP"};
// The exits with duty: the destination in capitals, then the real volume
// ("Volumen real", 309) or the pure alcohol ("Alcohol puro", 316) as stored.
constexpr RotuloCompuesto compuestos[] = {{"lblSCONIMPPBV", 283, 309, " ", true, true},
                                          {"lblSCONIMPPBA", 283, 316, " ", true, true},
                                          {"lblSCONIMPCV", 284, 309, " ", true, true},
                                          {"lblSCONIMPCA", 284, 316, " ", true, true}};

// The exits with duty count in pure alcohol, not in real volume.
constexpr LetraDiferencia terminos[] = {
    {"lblB", {"MB_EXINI"}},
    {"lblC", {"MB_ELAB"}},
    {"lblD", {"MB_EINTER", "MB_ERESTO", "MB_EIMPOR"}},
    {"lblE", {"MB_SCONIMPPBA", "MB_SCONIMPCA", "MB_SINTER", "MB_SRESTO", "MB_SEXPOR", "MB_SEXENT"}},
    {"lblF", {"MB_PROPIO"}},
    {"Label13", {"MB_EXFIN"}}};
constexpr FormulaDiferencia formula{"Label18", terminos};

}  // namespace

const DisenoPagina ctrZuno557_MB{"ctrZuno557_MB", antes2009, AnchoPagina, AltoPagina, {}, mayusculas,
                                 BotonesBebidas, &Bebidas, compuestos, &Letra557, nullptr, &formula, &FocoBebidas};
const DisenoPagina ctrZuno557_MB_New2009{"ctrZuno557_MB_New2009", desde2009, AnchoPagina, AltoPagina, {},
                                         mayusculas, BotonesBebidas, &Bebidas, compuestos, &Letra557, nullptr,
                                         &formula, &FocoBebidas};
