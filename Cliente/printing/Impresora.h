#pragma once

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>

// The printer of the printed forms. Coordinates are millimetres from the
// page's top-left corner, x to the right and y downwards; a text's line has
// its top at the current y. The font (face, size in points, bold, italic) is
// the printer's: it stays as the last call left it, and texts are measured
// and printed in it. The faces the forms name ("MS Sans Serif", "Arial",
// "Times New Roman") are printed in their Liberation twins.

struct Fuente {
  QString nombre = QStringLiteral("Arial");
  double tamano = 9;
  bool negrita = false;
  bool cursiva = false;
  bool operator==(const Fuente&) const = default;
};

// The installed face a form's face name is printed in.
QString FamiliaInstalada(const QString& nombre);
// The font of a printer font state, at its size in points.
class QFont;
QFont FuenteQt(const Fuente& fuente);

// What a printer draws on: a system printer or a PDF file (Cliente/printing
// LienzoQt), or a recording that tests read. A document is one copy of a
// return: one page in the orientation given.
class Lienzo {
 public:
  virtual ~Lienzo() = default;
  virtual void empezarDocumento(QPageLayout::Orientation orientacion) = 0;
  // `arriba` is the top of the text's line.
  virtual void texto(QPointF arriba, const QString& texto, const Fuente& fuente) = 0;
  virtual void linea(QPointF desde, QPointF hasta) = 0;
  virtual void recuadro(const QRectF& rectangulo) = 0;
  virtual void relleno(const QRectF& rectangulo, QColor color) = 0;
  // A picture at its natural size (96 pixels an inch), its top-left corner at `esquina`.
  virtual void imagen(QPointF esquina, const QImage& imagen) = 0;
  // The document is complete: it is sent or kept.
  virtual void terminarDocumento() = 0;
  // The document failed half-way: nothing of it is sent or kept.
  virtual void descartarDocumento() = 0;
};

// The size of a picture on the printed page, from the resolution it carries.
QSizeF MilimetrosImagen(const QImage& imagen);

// A picture of the printed forms by its name, read once a run: every copy
// draws the same image, which a PDF then holds once.
const QImage& ImagenImpreso(const char* nombre);

// The printer: its font state and current position, and the drawing
// primitives of the printed forms. A document starts with its first drawing,
// in the orientation set before it (portrait unless set), and ends with
// FinDocumento; a document nothing was drawn on sends nothing.
class Impresora {
 public:
  explicit Impresora(Lienzo& lienzo) : lienzo_(lienzo) {}
  ~Impresora();
  Impresora(const Impresora&) = delete;
  Impresora& operator=(const Impresora&) = delete;

  // The font state.
  const Fuente& fuente() const { return fuente_; }
  void FontName(const QString& nombre) { fuente_.nombre = nombre; }
  void FontSize(double puntos) { fuente_.tamano = puntos; }
  void FontBold(bool si) { fuente_.negrita = si; }
  void FontItalic(bool si) { fuente_.cursiva = si; }
  // The orientation of the document not started yet.
  void Orientation(QPageLayout::Orientation orientacion) { orientacion_ = orientacion; }
  QPageLayout::Orientation orientacion() const { return orientacion_; }

  // Measures in the current font, in millimetres: the printed width, and the
  // height of a printed line (leading included).
  double TextWidth(const QString& texto) const;
  double TextHeight(const QString& texto) const;
  // Prints at the current position, which it leaves after the text.
  void Print(const QString& texto);
  double CurrentX = 0;
  double CurrentY = 0;

  // The primitives of every printed form.
  // The text centred in the band from x to x + ancho, its top at y.
  void ImprimirCentrado(double x, double y, double ancho, const QString& texto);
  // The text's top-left corner at (x, y).
  void ImprimirTexto(double x, double y, const QString& texto);
  // Starting at x (Izquierda) or ending at x (Derecha), raised by 0.35 of its height.
  void ImprimirIzquierda(double x, double y, const QString& texto);
  void ImprimirDerecha(double x, double y, const QString& texto);
  // The Basque text in italics, then "/ " and the Spanish text upright, starting
  // at x and raised like ImprimirIzquierda; italics are left off.
  void ImprimirBilingue(double x, double y, const QString& euskera, const QString& castellano);
  // The Basque text in italics, " / " and the Spanish text upright, the whole
  // centred in the band from x to x + ancho, its top at y; italics are left off.
  void ImprimirBilingueCentrado(double x, double y, double ancho, const QString& euskera, const QString& castellano);
  void DibujarLinea(double x1, double y1, double x2, double y2);
  // The outline of the rectangle with those corners; y1 equal to y2 draws a line.
  void DibujarRecuadro(double x1, double y1, double x2, double y2);
  // The rectangle filled solid with `color` (0xBBGGRR, red in the lowest byte).
  void DibujarRecuadroRelleno(double x1, double y1, double x2, double y2, quint32 color);
  // n lines (rounded, halves to even), `paso` apart: vertical from y1 to y2
  // starting at x; horizontal from x1 to x2 starting at y, which is left n
  // steps lower.
  void DibujarLineasVerticales(double x, double n, double paso, double y1, double y2);
  void DibujarLineasHorizontales(double x1, double n, double paso, double& y, double x2);
  // The picture at its natural size, its top-left corner at (x, y).
  void PintarImagen(const QImage& imagen, double x, double y);

  // Ends the document: what was drawn is sent.
  void FinDocumento();

 private:
  Lienzo& empezado();
  static int veces(double n);

  Lienzo& lienzo_;
  Fuente fuente_;
  QPageLayout::Orientation orientacion_ = QPageLayout::Portrait;
  bool enDocumento_ = false;
};
