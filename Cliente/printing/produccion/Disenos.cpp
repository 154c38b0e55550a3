// The layouts of the printed production returns: per model and era, the
// page's orientation, the blocks' offsets, the titles, the identification's
// own lines and labels, the sections and the date and signature block.
#include "printing/produccion/ImprimirZunoProd.h"

namespace {

// Short names for the tables below. Cursiva and Todas also give a meaning to the last values of a
// label, which would otherwise be a bare flag and an enumerator.
constexpr Alineacion Izquierda = Alineacion::Izquierda;
constexpr Alineacion Bilingue = Alineacion::Bilingue;
constexpr Copias Todas = Copias::Todas;
constexpr bool Cursiva = true;
constexpr auto Vertical = Trazado::Linea;
constexpr auto Casilla = Trazado::Recuadro;

constexpr auto Retrato = QPageLayout::Portrait;
constexpr auto Apaisada = QPageLayout::Landscape;

// The labels of the portrait identification that change with the era; the
// floor's two languages stand on two lines to fit their cell.
constexpr Rotulo identificacion2009[] = {
    {Izquierda, 41, 45, 0, "Deiturak eta izena edo sozietate izena", 7, false, Todas, Cursiva},
    {Izquierda, 41, 48, 0, "Apellidos y nombre o razón social", 7, false},
    {Izquierda, 126, 55, 0, "Solairua", 7, false, Todas, Cursiva},
    {Izquierda, 126, 58, 0, "Piso", 7, false},
};
// Here both languages of the floor fit on one line, so a single bilingual label takes the place of
// the two stacked ones.
constexpr Rotulo identificacionAntes[] = {
    {Izquierda, 41, 45, 0, "Deiturak eta izena (edo enpresaren izena)", 7, false, Todas, Cursiva},
    {Izquierda, 41, 48, 0, "Apellidos y nombre (o razón social)", 7, false},
    {Bilingue, 126, 55, 0, "Oina / Piso", 7, false},
};

// The accrual boxes and labels of the portrait identification: model 570
// adds the sheet number and the number of sheets.
constexpr Trazado casillas[] = {
    {Casilla, 181, 47, 186, 52}, {Casilla, 186, 47, 191, 52}, {Casilla, 181, 64, 186, 69}, {Casilla, 186, 64, 191, 69}};
// The year and period rows keep two boxes side by side, meeting at x 186, but move closer
// together. That leaves room for two single boxes below, from y 60 to 67 and from 67 to 74, which
// share an edge.
constexpr Trazado casillas570[] = {{Casilla, 181, 46, 186, 51}, {Casilla, 186, 46, 191, 51},
                                   {Casilla, 181, 53, 186, 58}, {Casilla, 186, 53, 191, 58},
                                   {Casilla, 181, 60, 186, 67}, {Casilla, 181, 67, 186, 74}};
// Each caption has Basque on one line and Spanish 3 mm below, level with its row of boxes: 48 and
// 51 for the boxes from 47 to 52, 65 and 68 for those from 64 to 69.
constexpr Rotulo devengo[] = {
    {Izquierda, 165, 48, 0, "Ekitaldia", 7, false}, {Izquierda, 165, 51, 0, "Ejercicio", 7, false},
    {Izquierda, 165, 65, 0, "Aldia", 7, false},     {Izquierda, 165, 68, 0, "Periodo", 7, false}};
// Four rows, 7 mm apart, in place of two: the Basque lines stand at 47, 54, 61 and 68, the Spanish
// ones 3 mm lower.
constexpr Rotulo devengo570[] = {
    {Izquierda, 165, 47, 0, "Ekitaldia", 7, false},    {Izquierda, 165, 50, 0, "Ejercicio", 7, false},
    {Izquierda, 165, 54, 0, "Aldia", 7, false},        {Izquierda, 165, 57, 0, "Periodo", 7, false},
    {Izquierda, 165, 61, 0, "Orri zk. a", 7, false},   {Izquierda, 165, 64, 0, "Nº Hoja", 7, false},
    {Izquierda, 165, 68, 0, "Orri kopurua", 7, false}, {Izquierda, 165, 71, 0, "De", 7, false}};
// These places must follow the boxes of casillas: x 183 lies in the left box, 181 to 186, and 49
// and 66 lie 2 mm below the tops at 47 and 64.
constexpr SitiosDevengo sitios = {183, 49, 66};
// The same 2 mm below the tops of casillas570, at 46 and 53. Moving a row of boxes means changing
// these numbers too.
constexpr SitiosDevengo sitios570 = {183, 48, 55};

// The landscape identification: the label that changes with the era, and
// the establishment row's labels of each model.
constexpr Rotulo apaisada2009[] = {
    {Bilingue, 76, 2, 0, "Deiturak eta izena edo, edo sozietate izena / Apellidos y nombre o razón social", 7, false},
};
// In the landscape labels y counts from the top of the block, here 2, while the portrait ones give
// places on the page, such as 45.
constexpr Rotulo apaisadaAntes[] = {
    {Bilingue, 76, 2, 0, "Deiturak eta izena (edo enpresaren izena) / Apellidos y nombre (o razón social)", 7, false},
};
// Model 553 of 2009 splits the row in two cells, so it has two captions; the second starts at x
// 91, just right of the line that lineas553 draws at 90.
constexpr Rotulo establecimiento553[] = {
    {Bilingue, 51, 18, 0, "Establezimendua / Establecimiento", 7, false},
    {Bilingue, 91, 18, 0, "Helbidea, udalerria eta probintzia / Domicilio, municipio y provincia", 7, false},
};
// One caption over an undivided row, used by model 555 in both eras and by the earlier 553.
constexpr Rotulo establecimiento[] = {
    {Bilingue, 51, 18, 0, "Helbidea, udalerria eta probintzia / Domicilio, municipio y provincia", 7, false},
};
// Goes with establecimiento553 and datos553; the earlier 553 is given no lines.
constexpr Trazado lineas553[] = {{Vertical, 90, 16, 90, 24}};
constexpr SitiosDevengo sitiosApaisada = {257, 4, 12};

// Each value starts at the x of its caption, 51 and 91, 3 mm below it: caption at y 18, value at
// 21.
constexpr TextoRegistro datos553[] = {{51, 21, "NESTAB"}, {91, 21, "DIRESTAB"}, {231, 21, "CAE"}};
// Without the dividing line the two properties share one entry at x 51, instead of having a cell
// each.
constexpr TextoRegistro datos553Antes[] = {{51, 21, "NESTAB", "DIRESTAB"}, {231, 21, "CAE"}};
constexpr TextoRegistro datos555[] = {{51, 21, "DIRESTAB"}, {231, 21, "CAE"}};

// The date and signature blocks.
constexpr FechaFirma fechaVertical2009 = {192, 26, 21, 152, 7, 12,
                                          "Subjektu pasiboaren sinadura", "Firma del Sujeto Pasivo", 80, 5};
// Same measures as the block of 2009; only the words under the signature change, from taxpayer to
// declarant.
constexpr FechaFirma fechaVerticalAntes = {192, 26, 21, 152, 7, 12, "Aitortzailearen sinadura", "Firma del declarante",
                                           80, 5};
// The right edge, 276, is that of the landscape header's frame, as 192 is that of the portrait
// one.
constexpr FechaFirma fecha553 = {276, 26, 10, 266, 7, 12, "Subjektu pasiboaren sinadura", "Firma del Sujeto Pasivo",
                                 118, 5};
// Lower than the block of 553, 22 against 26, with its inner distances reduced to match; the width
// stays the same.
constexpr FechaFirma fecha555 = {276, 22, 10, 266, 3, 8, "Subjektu pasiboaren sinadura", "Firma del Sujeto Pasivo",
                                 118, 2};
// The measures of fecha553 with the earlier wording, shared by both landscape models of that era.
constexpr FechaFirma fechaApaisadaAntes = {276, 26, 10, 266, 7, 12, "Aitortzailearen sinadura", "Firma del declarante",
                                           118, 5};

// The titles of the models.
constexpr Titulos titulos553 = {"Ardoaren eta edari hartzituen gaineko zerga",
                                "Impuesto sobre el vino y las bebidas fermentadas",
                                "Fabriketan eta gordailu fiskaletan izandako mugimenduen hiruhileko laburpena",
                                "Resumen trimestral de movimientos en fábricas y depósitos fiscales", "553"};
// Both the Basque name of the tax and the two titles of the declaration differ from those of 2009,
// so 553 needs a set for each era.
constexpr Titulos titulos553Antes = {
    "Ardo eta edari hartzituen gaineko zerga", "Impuesto sobre el vino y las bebidas fermentadas",
    "Ardo eta edari hartzituen fabrika eta gordailu fiskaletan egindako eragiketen aitorpena",
    "Declaración de operaciones en fábricas y depósitos fiscales de vino y bebidas fermentadas", "553"};
// The final true sets enUnaLinea: the header prints the tax's two names as one bilingual line
// instead of two stacked ones. Both eras use this set.
constexpr Titulos titulos555 = {"Tarteko produktuen gaineko zerga", "Impuestos sobre productos intermedios",
                                "Fabriketan eta gordailu fiskaletan egindako eragiketen aitorpena",
                                "Declaración de operaciones en fábricas y depósitos fiscales", "555", true};
// The first four texts are the tax in Basque and Spanish, then the declaration in Basque and
// Spanish. The header reads them as UTF-8, but the number as Latin-1, so the number should stay
// plain digits.
constexpr Titulos titulos554 = {"Alkoholaren eta edari deribatuen gaineko zerga",
                                "Impuesto sobre el alcohol y bebidas derivadas",
                                "Alkohol fabrika eta gordailu fiskaletan egindako eragiketen aitorpena",
                                "Declaración de operaciones en fábricas y depósitos fiscales de alcohol", "554"};
constexpr Titulos titulos557 = {
    "Alkoholaren eta edari deribatuen gaineko zerga", "Impuesto sobre el alcohol y bebidas derivadas",
    "Edari deribatuen fabriketan eta gordailu fiskaletan egindako eragiketen aitorpena",
    "Declaración de operaciones en fábricas y depósitos fiscales de bebidas derivadas", "557"};
// Differs from titulos557 only in the Basque title of the declaration.
constexpr Titulos titulos557Antes = {
    "Alkoholaren eta edari deribatuen gaineko zerga", "Impuesto sobre el alcohol y bebidas derivadas",
    "Edari deribatuen eta gordailu fiskaletan egindako eragiketen aitorpena",
    "Declaración de operaciones en fábricas y depósitos fiscales de bebidas derivadas", "557"};
constexpr Titulos titulos558 = {"Garagardoaren gaineko zerga", "Impuesto sobre la cerveza",
                                "Garagardo fabrika eta gordailu fiskaletan egindako eragiketen aitorpena",
                                "Declaración de operaciones en fábricas y depósitos fiscales de cerveza", "558"};
// Serves both eras, like the sets of 554, 555, 558 and 580; only 553 and 557 have an earlier one.
constexpr Titulos titulos570 = {"Hidrokarburoen gaineko zerga", "Impuesto sobre hidrocarburos",
                                "Hidrokarburo fabrika eta gordailu fiskaletan egindako eragiketen aitorpena",
                                "Declaración de operaciones en fábricas y depósitos fiscales de hidrocarburos", "570"};
constexpr Titulos titulos580 = {
    "Tabako laboreen gaineko zerga", "Impuesto sobre las labores del tabaco",
    "Tabako laboreen fabrika eta gordailu fiskaletan egindako eragiketen aitorpena",
    "Declaración de operaciones en fábricas y depósitos fiscales de labores de tabaco", "580"};

// A landscape page (553, 555) and a portrait one (the stock accounts), with
// the model's sections.
constexpr DisenoProduccion apaisada(const char* clase, bool desde2009, Desplazamientos desp, const Titulos& titulos,
                                    std::span<const Trazado> lineas, std::span<const Rotulo> rotulosModelo,
                                    std::span<const TextoRegistro> datos, double yRotulo, const FechaFirma& fecha,
                                    std::span<const Seccion> secciones = {}) {
  // The null pointer stands where the portrait page passes ImprimirEstablecimiento: here the
  // establishment's row belongs to the identification, so its labels and data are handed over with
  // it. The era chooses only the name label; everything else that changes with it comes in as an
  // argument.
  return {clase,      desde2009, Apaisada,      desp, titulos, ImprimirCabeceraApaisada, ImprimirIdentificacionApaisada,
          nullptr,    lineas,    desde2009 ? std::span<const Rotulo>(apaisada2009) : std::span<const Rotulo>(apaisadaAntes),
          rotulosModelo, sitiosApaisada, datos, secciones, yRotulo, fecha};
}
constexpr DisenoProduccion vertical(const char* clase, bool desde2009, Desplazamientos desp, const Titulos& titulos,
                                    bool es570, std::span<const Seccion> secciones = {}) {
  // The flag es570 switches boxes, captions and value places together, because the three describe
  // the same rows. The conversions to span are needed: the arrays differ in length, so a bare
  // conditional would turn them into pointers and lose their sizes. The era chooses the
  // identification's labels and the signature block. The empty braces are the data list that only
  // landscape pages fill.
  return {clase,
          desde2009,
          Retrato,
          desp,
          titulos,
          ImprimirCabecera,
          ImprimirIdentificacion,
          ImprimirEstablecimiento,
          es570 ? std::span<const Trazado>(casillas570) : std::span<const Trazado>(casillas),
          desde2009 ? std::span<const Rotulo>(identificacion2009) : std::span<const Rotulo>(identificacionAntes),
          es570 ? std::span<const Rotulo>(devengo570) : std::span<const Rotulo>(devengo),
          es570 ? sitios570 : sitios,
          {},
          secciones,
          268,
          desde2009 ? fechaVertical2009 : fechaVerticalAntes};
}

// Each model appears twice, once with true for the layout of 2009 and once with false for the
// earlier one. The first two offsets are 34 and 59 on landscape pages and 0 on portrait ones,
// whose coordinates are already places on the page. The landscape header's frame ends at 5 + 28 =
// 33, so an offset of 34 starts just below it. Key and era together must stay unique, since the
// search stops at the first match.
const DisenoProduccion disenos[] = {
    apaisada("cl553", true, {34, 59, 0, 0, 172}, titulos553, lineas553, establecimiento553, datos553, 192, fecha553,
             Secciones553),
    apaisada("cl555", true, {34, 59, 101, 123, 169}, titulos555, {}, establecimiento, datos555, 192, fecha555,
             Secciones555),
    vertical("cl554", true, {0, 0, 101, 153, 235}, titulos554, false, Secciones554),
    vertical("cl557", true, {0, 0, 101, 148, 240}, titulos557, false, Secciones557),
    vertical("cl558", true, {0, 0, 101, 134, 240}, titulos558, false, Secciones558),
    vertical("cl570", true, {0, 0, 101, 0, 235}, titulos570, true, Secciones570),
    vertical("cl580", true, {0, 0, 101, 0, 235}, titulos580, false, Secciones580),
    apaisada("cl553", false, {34, 59, 101, 0, 166}, titulos553Antes, {}, establecimiento, datos553Antes, 192,
             fechaApaisadaAntes, Secciones553Antes),
    apaisada("cl555", false, {34, 59, 101, 119, 165}, titulos555, {}, establecimiento, datos555, 192,
             fechaApaisadaAntes, Secciones555Antes),
    vertical("cl554", false, {0, 0, 101, 153, 235}, titulos554, false, Secciones554Antes),
    vertical("cl557", false, {0, 0, 101, 148, 240}, titulos557Antes, false, Secciones557Antes),
    vertical("cl558", false, {0, 0, 101, 134, 240}, titulos558, false, Secciones558Antes),
    vertical("cl570", false, {0, 0, 101, 0, 235}, titulos570, true, Secciones570Antes),
    vertical("cl580", false, {0, 0, 101, 0, 235}, titulos580, false, Secciones580Antes),
};

}  // namespace

// Both the whole key and the era must match: "cl553" with true finds the first entry, with false
// the earlier layout of the same model. The result points into the table, which lasts as long as
// the program, so the caller must not delete it.
const DisenoProduccion* DisenoImpresion(const QString& claseModelo, bool desde2009) {
  for (const DisenoProduccion& d : disenos)
    if (d.desde2009 == desde2009 && claseModelo == QLatin1StringView(d.clase)) return &d;
  // A key with no production layout, such as "cl560", ends here, so callers must test the pointer
  // before using it.
  return nullptr;
}
