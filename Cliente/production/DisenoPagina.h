#pragma once

#include <array>
#include <span>

#include "production/picker/SelectorCodigos.h"
#include "ventanas/Formulario.h"

// A title of a page whose columns go by column pages: the label and the
// string id it shows on each column page.
struct TituloPaginado {
  const char* etiqueta;
  std::span<const int> cadenas;
};

// The column paging of a page that shows `columnas` columns of its record
// at a time, on `paginas` column pages: on column page p a box or label
// whose design tag ends in column c shows and binds column c + columnas x (p - 1)
// of its stem; the buttons "picAtras" and "picAdelante" show the previous
// and the next column page, each disabled while there is none. No paging
// when `columnas` is 0.
struct Paginado {
  int columnas = 0;
  int paginas = 1;
  std::span<const TituloPaginado> titulos = {};
};

// A button of a page that shows another page of its model; the button that
// names the page shown is disabled (EstaPagina), or takes the focus and does
// nothing (SoloFoco).
struct BotonPagina {
  static constexpr int EstaPagina = -1;
  static constexpr int SoloFoco = -2;
  const char* boton;
  int pagina;
};

// The codes of a page whose columns each take a code from a code list, through
// the one code picker: the key boxes "txt" + `clave` + column (1 to
// `columnas`), their list buttons "pic" + `clave` + column, the pick list
// "lsv" + `clave` and each column's first amount box "cnu" + `primera` +
// column. A code picked or cleared is written back at once and the record
// derives its flags again (MarcaProduccion); the column then opens, or,
// its key cleared, loses its amounts and closes. The boxes "cnu" + `marcada`
// + column (none when nullptr) open while the record's flag `marca` + column
// is True, whatever the key holds; a code picked without the flag empties
// the box, which then closes. A box that shows an amount stays open.
// A page whose columns each take a second code that goes with the first (a
// grade beside a product's code) declares it as its `pareja`, picked from its
// own list: a pair another column holds is refused, a code picked moves the
// focus to the second code's button, and the column opens on the first code
// alone; emptying the second code empties nothing else.
struct CodigosPagina {
  const char* clave;
  const char* primera;
  int columnas;
  ListaCodigos lista;
  const char* marcada = nullptr;
  const char* marca = nullptr;
};

// A caption made of two strings joined by `separador`, both in capitals when
// `mayusculas`; with `soloPrimera` the second shows as stored.
struct RotuloCompuesto {
  const char* etiqueta;
  int primera, segunda;
  const char* separador;
  bool mayusculas;
  bool soloPrimera = false;
};

// The letter of a page's captions when it is not the window's: `menos`
// pixels smaller, for the labels named in `etiquetas` or, with none named,
// for every label of the page that shows no amount; so that a caption of two
// lines fits the height of its row. With `encabezados`, bold and grey,
// centred on the label's height (and on its width with `centrados`), and the
// column headings (the labels whose names begin with it) dark blue.
struct LetraRotulos {
  std::span<const char* const> etiquetas = {};
  int menos = 1;
  const char* encabezados = nullptr;
  bool centrados = false;
  // Captions a pixel smaller again in Basque, whose two lines would
  // otherwise reach the rules above and below their row.
  std::span<const char* const> menoresEnEuskera = {};
};

// A letter that names a term of a page's difference: its label, which shows
// the letter as "(A)" beside its rows, and the stems of those rows that the
// record's difference takes, all with one sign. The page draws the letter's
// span: a bracket at the label's right end along its rows, broken at each
// row between them that the letter does not name.
struct LetraDiferencia {
  const char* etiqueta;
  std::array<const char*, 8> filas;
};

// The label under a page's difference that spells it from its letters in
// order, each with the sign its rows take in the record's difference
// ("A + B - C - D").
struct FormulaDiferencia {
  const char* etiqueta;
  std::span<const LetraDiferencia> letras;
};

// Where the key boxes of a page's columns stand in its focus order: each just
// after its column's list button or just before it, all after the page's
// buttons from the last column back to the first, or nowhere: locked, they
// then take no focus.
enum class ClavesFoco { TrasBoton, AntesBoton, AlFinal, Fuera };

// The focus order of a page whose columns take codes: column by column, its
// list button with its key box where `claves` says, then its amount boxes top
// to bottom; after the last column the buttons `botones`, in that order.
struct OrdenFoco {
  ClavesFoco claves;
  std::span<const char* const> botones;
};

// A production page as its model declares it: its name (the name it is
// registered under, "ctrZuno553"), its controls, its size in twips, its
// column paging, the controls whose captions show in capitals, the
// buttons that show the model's other pages, the codes of its columns, the
// captions composed of two strings, the letter of its captions, a second
// code list paired with the first one, the formula of its difference, its
// focus order (none: the order of its controls) and the string that names it
// to the user when the button that shows it says something else (0: that
// button's caption names it). The boxes carry the tags of
// the record's fields; the buttons "picGuardar" and "picCancelar" save and
// cancel the return through the host.
struct DisenoPagina {
  const char* nombre;
  std::span<const Control> diseno;
  int ancho, alto;
  Paginado paginado = {};
  std::span<const char* const> mayusculas = {};
  std::span<const BotonPagina> paginas = {};
  const CodigosPagina* codigos = nullptr;
  std::span<const RotuloCompuesto> compuestos = {};
  const LetraRotulos* letra = nullptr;
  const CodigosPagina* pareja = nullptr;
  const FormulaDiferencia* formula = nullptr;
  const OrdenFoco* foco = nullptr;
  int rotulo = 0;
};
