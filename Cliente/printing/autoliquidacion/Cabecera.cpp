// The header of the portrait pages: frame, logo, letterhead, the tax's title
// and the model number.
#include "com/Biblioteca.h"
#include "printing/Rotulos.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"

namespace {

// The letterhead's fixed texts.
constexpr Rotulo membrete[] = {
    {Alineacion::Texto, 32, 16, 0, "Lorvenako Foru Aldundia", 7, false},
    {Alineacion::Texto, 32, 19, 0, "Diputación Foral de Lorvena", 7, false},
};

// The tax of each print key, Basque and Spanish, and its model number.
struct Impuesto {
  // The print key, matched exactly, capitals included.
  const char* clase;
  const char* euskera;
  const char* castellano;
  const char* numero;
};
// The two keys of model 564 share title and number. The landscape model 582 has no entry, as its
// page has a header of its own.
constexpr Impuesto impuestos[] = {
    {"cl560", "Elektrizitatearen gaineko zerga", "Impuesto sobre la electricidad", "560"},
    {"cl561", "Garagardoaren gaineko zerga", "Impuesto sobre la cerveza", "561"},
    {"cl562", "Tarteko produktuen gaineko zerga", "Impuesto sobre productos intermedios", "562"},
    {"cl563", "Alkoholaren eta edari deribatuen gaineko zerga ", "Impuesto sobre el alcohol y bebidas derivadas", "563"},
    {"cl564", "Hidrokarburoen gaineko zerga", "Impuesto sobre hidrocarburos", "564"},
    {"cl564Nuevo", "Hidrokarburoen gaineko zerga", "Impuesto sobre hidrocarburos", "564"},
    {"cl566", "Tabako laboreen gaineko zerga", "Impuesto sobre las labores del tabaco ", "566"},
    {"cl581", "Hidrokarburoen gaineko zerga", "Impuesto sobre hidrocarburos", "581"},
};

const Impuesto* impuesto(const QString& clase) {
  for (const Impuesto& i : impuestos)
    if (clase == QLatin1StringView(i.clase)) return &i;
  // For an unknown key the header still prints its frame, logo and letterhead, but no title or
  // number.
  return nullptr;
}

// The title of model 581: lower and larger, in Times New Roman, each line clear of the next.
constexpr Rotulo titulo581[] = {
    {Alineacion::Centrado, 70, 27, 100, "Aitorpen-likidazioa", 10, true},
    {Alineacion::Centrado, 70, 30.5, 100, "Declaración - liquidación", 10, true},
    {Alineacion::Centrado, 70, 15, 100, "Hidrokarburoen gaineko zerga", 13, true, Copias::Todas, true},
    {Alineacion::Centrado, 70, 20, 100, "Impuesto sobre hidrocarburos", 13, true},
};

void tituloModelo(const Hoja& h, const Impuesto& i) {
  // Model 581 takes its title from titulo581, so of its table entry only the number is printed.
  // Times New Roman stays in force afterwards, and the number prints in it too.
  if (h.o.ClaseModelo == u"cl581") {
    h.p.FontName(QStringLiteral("Times New Roman"));
    Rotular(h.p, titulo581, 0, h.banco());
    return;
  }
  // These four lines use the size 9 bold set by the caller.
  h.p.ImprimirCentrado(70, 22.5, 100, QStringLiteral("Aitorpen-likidazioa"));
  h.p.ImprimirCentrado(70, 26.5, 100, QStringLiteral("Declaración - liquidación"));
  h.p.ImprimirCentrado(70, 15, 100, QString::fromUtf8(i.euskera));
  h.p.ImprimirCentrado(70, 18, 100, QString::fromUtf8(i.castellano));
}

void membreteYTitulo(const Hoja& h) {
  Rotular(h.p, membrete, 0, h.banco());
  // The department's two lines, at y 31 and 34, and the web address at 38 inherit the size 7
  // regular of the letterhead, so they must follow it and precede the change to bold.
  ImprimirDepartamento(h.p, 31);
  h.p.ImprimirCentrado(12, 38, 50, WebHacienda());
  const Impuesto* i = impuesto(h.o.ClaseModelo);
  h.p.FontBold(true);
  h.p.FontSize(9);
  if (i) tituloModelo(h, *i);
  h.p.FontBold(true);
  // Set after the title, since titulo581 changes the size to 13; the number then fills the column
  // from x 170 to 192.
  h.p.FontSize(30);
  if (i) h.p.ImprimirCentrado(170, 22, 22, QString::fromLatin1(i->numero));
}

}  // namespace

void ImprimirDepartamento(Impresora& p, double y) {
  com::Referencia misc = com::Biblioteca::crearObjeto(QStringLiteral("SvrOrtuLib.cMiscelaneos"));
  misc.asignar(QStringLiteral("idioma"), Integer{1000});
  p.ImprimirTexto(12, y, misc.llamar(QStringLiteral("Korvalis")).toString());
  misc.asignar(QStringLiteral("idioma"), Integer{0});
  p.ImprimirTexto(12, y + 3, misc.llamar(QStringLiteral("Korvalis")).toString());
}

QString WebHacienda() { return QStringLiteral("www.lorvena.eus/ogasuna"); }

void ImprimirCabecera(const Hoja& h) {
  h.p.DibujarRecuadro(10, 14, 192, 42);
  h.p.PintarImagen(Logo(), 10.5, 14.5);
  // Chosen before the letterhead because Rotular sets size, weight and slant but not the face.
  h.p.FontName(QStringLiteral("MS Sans Serif"));
  h.p.FontSize(8);
  h.p.DibujarLinea(75, 14, 75, 42);
  h.p.DibujarLinea(170, 14, 170, 42);
  membreteYTitulo(h);
  // Leaves regular Arial for the blocks that follow; the size remains the 30 of the model number.
  h.p.FontName(QStringLiteral("Arial"));
  h.p.FontBold(false);
}
