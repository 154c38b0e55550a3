#pragma once

#include <QFrame>
#include <QPixmap>
#include <optional>

#include "ventanas/Imagenes.h"

class QLabel;

// A picture box. Used as a picture button it holds an image, a caption label
// and a focus frame (the shapes inside it): a click on it or on what it holds,
// or Enter while it has the focus, raises `pulsado` (Space and Escape do not); the
// focus frame shows while it has the focus, unless the button has a focused
// picture, which it shows then instead (or as well, for a button that keeps
// its frame). Enabled it is white; disabled it is grey (&HC0C0C0, unless
// EstadoCaja gives it another) with its caption dark enough to read and its
// picture greyed.
class CajaImagen : public QFrame {
  Q_OBJECT
 public:
  explicit CajaImagen(QWidget* padre, std::optional<Dibujo> dibujo = std::nullopt);

  // The picture of a picture button, and whether it shows a caption beside
  // it (buttons of a picture alone carry their own tooltip).
  std::optional<Dibujo> dibujo() const { return dibujo_; }
  bool conTexto() const;
  // Its image and caption, once the form builder has put them in.
  void ponerPartes(QLabel* imagen, QLabel* etiqueta);
  QLabel* imagen() const { return imagen_; }
  QLabel* etiqueta() const { return etiqueta_; }
  // Its own picture: shown at once, or once the focus leaves when it then
  // shows its focused picture.
  void ponerImagen(const QPixmap& imagen);
  // The picture it shows while it has the focus, and whether its focus frame
  // shows with it.
  void ponerImagenConFoco(const QPixmap& imagen, bool conMarco = false);
  // The button keeps the grey of a disabled one (&HC0C0C0), enabled or not.
  void ponerSiempreGris();
  // The tooltip in the current language: the caption without its access
  // mark, or the picture's own text.
  QString ayuda() const;

 signals:
  void pulsado();

 protected:
  bool event(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void mostrarFoco(bool conFoco);
  void mostrarMarco(bool visible);
  std::optional<Dibujo> dibujo_;
  QLabel* imagen_ = nullptr;
  QLabel* etiqueta_ = nullptr;
  QPixmap imagenPropia_;
  QPixmap imagenConFoco_;
  bool marcoConImagen_ = false;
  bool pulsando_ = false;
};

// Whether a key pressed on a focused picture button presses it: Enter alone.
bool PulsaBoton(const QKeyEvent& tecla);
