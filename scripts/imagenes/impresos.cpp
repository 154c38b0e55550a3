// Draws the pictures of the printed forms into recursos/imagenes/impresos:
// the treasury's logo (68 by 68 pixels) and the payment letter's caption
// (44 by 80, the Basque and Spanish names read upwards), both in the
// 16 colours of the forms' pictures.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// The 16-colour palette the pictures are kept in.
QImage dieciseis(const QImage& rgb) {
  QList<QRgb> colores;
  for (const QRgb c : {0xFF000000u, 0xFF800000u, 0xFF008000u, 0xFF808000u, 0xFF000080u, 0xFF800080u, 0xFF008080u,
                       0xFFC0C0C0u, 0xFF808080u, 0xFFFF0000u, 0xFF00FF00u, 0xFFFFFF00u, 0xFF0000FFu, 0xFFFF00FFu,
                       0xFF00FFFFu, 0xFFFFFFFFu})
    colores.append(c);
  return rgb.convertToFormat(QImage::Format_Indexed8, colores, Qt::ThresholdDither | Qt::AvoidDither);
}

// The emblem fills the upper part of the picture: the letterhead prints the
// department's name under it.
QImage logo() {
  QImage i(68, 68, QImage::Format_RGB32);
  i.fill(Qt::white);
  QPainter p(&i);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPainterPath escudo;
  escudo.moveTo(14, 2);
  escudo.lineTo(54, 2);
  escudo.lineTo(54, 30);
  escudo.quadTo(54, 46, 34, 54);
  escudo.quadTo(14, 46, 14, 30);
  escudo.closeSubpath();
  p.setPen(QPen(QColor(0x00, 0x00, 0x80), 2));
  p.setBrush(QColor(0x00, 0x80, 0x00));
  p.drawPath(escudo);
  // An oak: trunk and crown on the green field, a band of red below.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x80, 0x80, 0x00));
  p.drawRect(31, 24, 6, 14);
  p.setBrush(QColor(0x00, 0xFF, 0x00));
  p.drawEllipse(QPointF(34, 18), 12, 10);
  p.setBrush(QColor(0xFF, 0x00, 0x00));
  p.drawRect(15, 40, 39, 3);
  p.end();
  return dieciseis(i);
}

QImage justificante() {
  QImage i(44, 80, QImage::Format_RGB32);
  i.fill(Qt::white);
  QPainter p(&i);
  p.setPen(Qt::black);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  // A quarter turn: the texts read upwards, one column each.
  p.translate(0, 80);
  p.rotate(-90);
  const char* columnas[] = {"Ordainagiria", "Justificante", "de ingreso"};
  for (int c = 0; c < 3; ++c) p.drawText(QRect(0, 1 + c * 14, 80, 14), Qt::AlignCenter, QString::fromLatin1(columnas[c]));
  p.end();
  return dieciseis(i);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QDir destino(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const bool bien = logo().save(destino.filePath(QStringLiteral("logo.png"))) &&
                    justificante().save(destino.filePath(QStringLiteral("justificante.png")));
  if (!bien) std::fprintf(stderr, "the pictures cannot be written\n");
  return bien ? 0 : 1;
}
