#pragma once

#include <QFrame>

// A picture box. Used as a picture button it holds an image, a caption label
// and a focus frame (the shapes inside it): a click on it or on what it holds,
// or Enter while it has the focus, raises `pulsado`; the focus frame shows
// while it has the focus.
class CajaImagen : public QFrame {
  Q_OBJECT
 public:
  explicit CajaImagen(QWidget* padre);

 signals:
  void pulsado();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void mostrarMarco(bool visible);
  bool pulsando_ = false;
};
