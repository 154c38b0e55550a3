#pragma once

#include <QString>
#include <span>

#include "com/Objeto.h"
#include "printing/Impresora.h"

// The fixed parts of a printed block written as data: its texts, lines and
// boxes at their places, and the record values it prints. Every y is the
// block's offset plus the value given; x is where it stands on the page.

// Which copies carry an item: every copy, every copy but the bank's, or the bank's alone.
enum class Copias { Todas, SinBanco, Banco };
// How a text stands at x: its top-left corner at (x, y) (Texto), centred in
// the band from x to x + ancho with its top at y (Centrado), starting or
// ending at x and raised by 0.35 of its height (Izquierda, Derecha). A
// bilingual text, "euskera / castellano", prints its Basque half in italics
// and its Spanish half upright, starting at x like Izquierda (Bilingue) or
// centred like Centrado (BilingueCentrado).
enum class Alineacion { Texto, Centrado, Izquierda, Derecha, Bilingue, BilingueCentrado };

// A text printed in size `tamano`, bold or not, italic or not, in the face in
// force; with `cadena` the text is that entry of the string table (by its
// number, whatever the language) followed by `texto`, or after it with
// `delante` ("(B) " and the entry), in capitals with `mayusculas`; with
// `ambas`, a bilingual text is `texto` and entry n + 1000, " / ", then
// `texto` and entry n ("(B) Fabrikatua / (B) Fabricado").
struct Rotulo {
  Alineacion alineacion;
  double x, y, ancho;
  const char* texto;
  double tamano;
  bool negrita;
  Copias copias = Copias::Todas;
  bool cursiva = false;
  int cadena = 0;
  bool delante = false;
  bool mayusculas = false;
  bool ambas = false;
};

// A line from (x1, y1) to (x2, y2), a box with those corners, a run of n
// horizontal lines from x1 to x2 `paso` apart from y1 down, or a run of n
// vertical lines from y1 to y2 `paso` apart from x1 rightwards.
struct Trazado {
  enum Tipo { Linea, Recuadro, Horizontales, Verticales } tipo;
  double x1, y1, x2, y2;
  Copias copias = Copias::Todas;
  int n = 1;
  double paso = 0;
};

// How a zero value prints: blank (EnBlanco); formatted (Formateado).
enum class Cero { EnBlanco, Formateado };

// A record's value, formatted with its pattern and printed at (x, y); with no
// pattern it prints as it is held, a text cell.
struct Valor {
  const char* propiedad;
  const char* formato;
  Alineacion alineacion;
  double x, y;
  Copias copias = Copias::Todas;
  Cero cero = Cero::EnBlanco;
};

// A row of value cells: the record's properties named by `raiz` and the
// column numbers from `primera`, `columnas` of them, the first at x and each
// next one `paso` further right; a centred cell is centred in its `paso`.
// With `abajo` they make a column: each next one `paso` further down, a
// centred one centred on x. With `detras`, the value of that stem and number
// follows each cell's text as it is held (a grade after its code).
struct Celdas {
  const char* raiz;
  int primera, columnas;
  const char* formato;
  Alineacion alineacion;
  double x, paso, y;
  Cero cero = Cero::EnBlanco;
  bool abajo = false;
  const char* detras = nullptr;
};

// Whether an item of these copies stands on the bank's copy (`banco`) or on another one.
bool EnEjemplar(Copias copias, bool banco);

void Rotular(Impresora& impresora, std::span<const Rotulo> rotulos, double desplazamiento, bool banco);
void Trazar(Impresora& impresora, std::span<const Trazado> trazos, double desplazamiento, bool banco);
void ImprimirValores(Impresora& impresora, com::Objeto& registro, std::span<const Valor> valores,
                     double desplazamiento, bool banco);
void ImprimirCeldas(Impresora& impresora, com::Objeto& registro, std::span<const Celdas> celdas, double desplazamiento);

// One text printed as the alignment says.
void ImprimirAlineado(Impresora& impresora, Alineacion alineacion, double x, double y, double ancho,
                      const QString& texto);

// A record's property read by name.
plataforma::Variant LeerPropiedad(com::Objeto& registro, const QString& propiedad);
// A number written with its pattern in the Spanish form, blank when it reads
// as zero unless `cero` says it prints formatted; with no pattern, the value as it is held.
QString FormatoImpreso(const plataforma::Variant& valor, const char* formato, Cero cero);
