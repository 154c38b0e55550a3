#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the program's windows. Each is taken from the desktop's
// icon theme (else the Breeze theme), and where neither has it, from the
// program's own images.
enum class Dibujo {
  Aceptar,
  Cancelar,
  Cerrar,
  Continuar,
  Explorar,
  Salir,
  Nueva,
  Borrar,
  Imprimir,
  Datos,
  Editar,
  Declarante,
  UnoF,
  TodosF,
  Anteriores,   // a page's previous columns, beside its caption
  Posteriores,  // a page's next columns, beside its caption
  UnoB,
  TodosB,
  Lista,
  Orden,
  Informacion,
  Pregunta,
  Exclamacion,
  Error,
  Castellano,
  Euskera,
  Logo,
};

QIcon Icono(Dibujo dibujo);

// The pictures of the main window's 32-pixel image list (1-based index), as
// 32-pixel images. A greyed image is the same picture as its normal one: a
// disabled picture box shows its picture greyed.
QPixmap ImagenMDI32(int indice);
// The pictures of its 16-pixel image list, as 16-pixel images.
QPixmap ImagenMDI16(int indice);
// A pick button's picture while it has the focus, in each list.
constexpr int ImagenConFocoMDI32 = 5, ImagenConFocoMDI16 = 32;
