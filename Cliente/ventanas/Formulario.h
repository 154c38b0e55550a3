#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <span>

#include "variant/Error.h"

// The designs measure in twips: 15 twips are one pixel at 96 dpi.
constexpr int TwipsPorPixel = 15;
inline int Pixeles(double twips) { return qRound(twips / TwipsPorPixel); }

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

// Makes a control of one kind inside its parent.
using Fabrica = QWidget* (*)(QWidget* padre);

// One control of a window's design: kind, name, field tag, place and size in
// twips (a size of 0 keeps the control's natural size), caption, and the name
// of the frame or picture box that holds it (none: the window itself).
struct Control {
  Fabrica tipo;
  const char* nombre;
  const char* tag;
  int left, top, width, height;
  Texto texto = {};
  const char* contenedor = nullptr;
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
QWidget* CajaImagen(QWidget* padre);       // picture box (CajaImagen)
QWidget* Forma(QWidget* padre);            // shape: a rectangle's outline
QWidget* ListaVista(QWidget* padre);       // report-style list view
}  // namespace tipo

// A window's controls built from its design table, kept in the table's order
// (the order in which binding and validation walk them; also the tab order).
class Formulario {
 public:
  Formulario(QWidget* ventana, std::span<const Control> diseno);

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

 private:
  QWidget* buscar(QStringView nombre) const;
  static plataforma::Error noEncontrado(QStringView nombre);

  std::span<const Control> diseno_;
  QList<QWidget*> controles_;
};

// The caption of any kind of control.
void PonerTexto(QWidget* control, const QString& texto);
