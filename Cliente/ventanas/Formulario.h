#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>
#include <span>
#include <utility>

#include "variant/Error.h"
#include "ventanas/Imagenes.h"

class CajaImagen;
class QLabel;

// The designs measure in twips: 15 twips are one pixel at 96 dpi.
constexpr int TwipsPorPixel = 15;
inline int Pixeles(double twips) { return qRound(twips / TwipsPorPixel); }

// The font of every window built from a design, the same on every machine
// (fonts-liberation): the designs' places were made for it.
QFont FuenteVentanas();

// A caption: a string-table id, shown in the current language, or a fixed text.
struct Texto {
  constexpr Texto() = default;
  constexpr Texto(int id) : id(id) {}
  constexpr Texto(const char* fijo) : fijo(fijo) {}
  int id = 0;
  const char* fijo = nullptr;

  bool vacio() const { return id == 0 && fijo == nullptr; }
  QString texto() const;  // the text of id + BaseIdioma, or the fixed text
};

// A caption as it shows: "&" marks the access letter and is not shown ("&&" shows one).
QString SinMnemonico(const QString& texto);

// Makes a control of one kind inside its parent.
using Fabrica = QWidget* (*)(QWidget* padre);

// The names of a picture button's image, caption label and focus frame when
// they are not "img", "lbl" and "shp" followed by the box's name less "pic".
struct Partes {
  const char* imagen;
  const char* etiqueta;
  const char* marco;
};

// One control of a window's design: kind, name, field tag, place and size in
// twips (a size of 0 keeps the control's natural size), caption, and the name
// of the frame or picture box that holds it (none: the window itself). A
// picture button is one row: the builder puts its image, its caption (the
// row's) and its focus frame inside it.
struct Control {
  Fabrica tipo;
  const char* nombre;
  const char* tag;
  int left, top, width, height;
  Texto texto = {};
  const char* contenedor = nullptr;
  const Partes* partes = nullptr;
};

// The kinds of control of the designs.
namespace tipo {
QWidget* Etiqueta(QWidget* padre);         // label (words wrap)
QWidget* CajaTexto(QWidget* padre);        // one-line text box
QWidget* TextoMultilinea(QWidget* padre);  // multi-line text box, words wrap
QWidget* Boton(QWidget* padre);            // command button
QWidget* Casilla(QWidget* padre);          // check box
QWidget* Opcion(QWidget* padre);           // option button
QWidget* Marco(QWidget* padre);            // frame with a caption
QWidget* Imagen(QWidget* padre);           // image
QWidget* CajaImagen(QWidget* padre);       // picture box (CajaImagen) holding what the design puts in it
QWidget* Forma(QWidget* padre);            // shape: a rectangle's outline
QWidget* Panel(QWidget* padre);            // shape: a light grey rectangle, behind what follows it
QWidget* Barra(QWidget* padre);            // shape: the dark blue bar of a progress bar, as wide as the part done
QWidget* ListaVista(QWidget* padre);       // report-style list view
QWidget* Contenedor(QWidget* padre);       // plain frame that holds a part (a page) placed in it

// The amount box ("CajaNumLib.CajaNum") with `enteros` whole digits and two decimals.
QWidget* CajaNumerica(QWidget* padre, int enteros);
template <int Enteros>
QWidget* Numerica(QWidget* padre) {
  return CajaNumerica(padre, Enteros);
}
// The amount box showing an amount the program computes: read-only, out of
// the tab order and not bound.
QWidget* CajaCalculada(QWidget* padre, int enteros);
template <int Enteros>
QWidget* Calculada(QWidget* padre) {
  return CajaCalculada(padre, Enteros);
}

// Picture buttons, by what they do: the picture comes with the kind.
QWidget* BotonImagen(QWidget* padre, Dibujo dibujo);
template <Dibujo D>
QWidget* ConDibujo(QWidget* padre) {
  return BotonImagen(padre, D);
}
inline constexpr Fabrica BotonAceptar = ConDibujo<Dibujo::Aceptar>;
inline constexpr Fabrica BotonCancelar = ConDibujo<Dibujo::Cancelar>;
inline constexpr Fabrica BotonCerrar = ConDibujo<Dibujo::Cerrar>;
inline constexpr Fabrica BotonContinuar = ConDibujo<Dibujo::Continuar>;
inline constexpr Fabrica BotonExplorar = ConDibujo<Dibujo::Explorar>;
inline constexpr Fabrica BotonSalir = ConDibujo<Dibujo::Salir>;
inline constexpr Fabrica BotonNueva = ConDibujo<Dibujo::Nueva>;
inline constexpr Fabrica BotonBorrar = ConDibujo<Dibujo::Borrar>;
inline constexpr Fabrica BotonImprimir = ConDibujo<Dibujo::Imprimir>;
inline constexpr Fabrica BotonDatos = ConDibujo<Dibujo::Datos>;
inline constexpr Fabrica BotonEditar = ConDibujo<Dibujo::Editar>;
inline constexpr Fabrica BotonDeclarante = ConDibujo<Dibujo::Declarante>;
// Opens a pick list; while it has the focus it shows the focused picture.
inline constexpr Fabrica BotonLista = ConDibujo<Dibujo::Lista>;
// A picture button of kind F whose focus frame is dotted.
QWidget* ConMarcoPunteado(QWidget* boton);
template <Fabrica F>
QWidget* ConMarco(QWidget* padre) {
  return ConMarcoPunteado(F(padre));
}
// The list button, and a dotted focus frame around the focused picture.
inline constexpr Fabrica BotonListaConMarco = ConMarco<BotonLista>;
inline constexpr Fabrica BotonUnoF = ConDibujo<Dibujo::UnoF>;
inline constexpr Fabrica BotonTodosF = ConDibujo<Dibujo::TodosF>;
inline constexpr Fabrica BotonUnoB = ConDibujo<Dibujo::UnoB>;
inline constexpr Fabrica BotonAnteriores = ConDibujo<Dibujo::Anteriores>;
inline constexpr Fabrica BotonPosteriores = ConDibujo<Dibujo::Posteriores>;
inline constexpr Fabrica BotonTodosB = ConDibujo<Dibujo::TodosB>;
inline constexpr Fabrica BotonCastellano = ConDibujo<Dibujo::Castellano>;
inline constexpr Fabrica BotonEuskera = ConDibujo<Dibujo::Euskera>;
}  // namespace tipo

// A window's controls built from its design table, kept in the table's order
// (the order in which binding and validation walk them; also the tab order).
// The caption labels of a frame are grey and bold.
// Every caption gets the room it needs, in either language: a label or
// button whose text is wider than its box grows to the right as far as its
// neighbours allow, and a label then wraps and grows downwards; the window
// (and what holds it) grows to hold every control. This is done when the
// captions are set, when the window shows and whenever a caption changes.
// A window that shows in a scrolling frame of the main window's area and is
// wider than the area closes up its controls sideways, so that only its
// height scrolls; so does a part (a page) placed in such a window, and both
// again whenever the window's frame changes its size.
class Formulario {
 public:
  Formulario(QWidget* ventana, std::span<const Control> diseno);
  ~Formulario();
  Formulario(const Formulario&) = delete;
  Formulario& operator=(const Formulario&) = delete;

  const QList<QWidget*>& controles() const { return controles_; }

  // The control of that name; error 730 when the design has none.
  template <class W = QWidget>
  W* control(QStringView nombre) const {
    W* w = qobject_cast<W*>(buscar(nombre));
    if (!w) throw noEncontrado(nombre);
    return w;
  }

  // Sets every caption of the design again (after a change of language).
  void ponerTextos() const;

  // Gives every caption its room and the window its size (see above).
  void encajar() const;

 private:
  void crear(const Control& c);
  void crearPartes(const Control& c, ::CajaImagen* caja);
  void anadir(QWidget* w, const Texto& texto);
  void darSitio() const;
  QWidget* buscar(QStringView nombre) const;
  static plataforma::Error noEncontrado(QStringView nombre);

  class Encaje;
  QWidget* ventana_;
  Encaje* encaje_;
  QList<QWidget*> controles_;
  QList<std::pair<QWidget*, Texto>> textos_;
  mutable bool encajando_ = false;
};

// The property of a control that opens over the others (a pick list): the
// window does not grow to hold it.
inline constexpr const char* PropiedadSuperpuesto = "superpuesto";
// The property of a container that holds a part (a page).
inline constexpr const char* PropiedadContenedor = "contenedor";

// The look of a frame's caption labels: grey (&H808080) and bold.
void RotuloDeMarco(QLabel* etiqueta);

// The caption of any kind of control; a label's access letter then moves
// the focus to the next control of its window.
void PonerTexto(QWidget* control, const QString& texto);
