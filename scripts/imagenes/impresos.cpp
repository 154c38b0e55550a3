// Draws the pictures of the printed forms into recursos/imagenes/impresos:
// the treasury's logo (68 by 68 screen pixels) and the payment letter's
// caption (44 by 80, the Basque and Spanish names read upwards), both in the
// 16 colours of the forms' pictures; and the captions of the identification
// blocks and the production forms, black on the grey of their bands, reading
// upwards, the Basque lines in italics above the Spanish ones. Sizes are given
// in screen pixels (96 per inch); each picture is drawn at 600 dots per inch
// and carries that resolution, so it prints at its size and sharp.
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdio>

namespace {

constexpr double PuntosPorPulgada = 600;
constexpr double Escala = PuntosPorPulgada / 96;

// A white picture of that size in screen pixels, at the print resolution, with
// a painter that draws in screen pixels.
QImage lienzo(int ancho, int alto, QColor fondo) {
  QImage i(qRound(ancho * Escala), qRound(alto * Escala), QImage::Format_RGB32);
  const int puntosPorMetro = qRound(PuntosPorPulgada / 0.0254);
  i.setDotsPerMeterX(puntosPorMetro);
  i.setDotsPerMeterY(puntosPorMetro);
  i.fill(fondo);
  return i;
}

void escalar(QPainter& p, const QImage& i, int ancho, int alto) {
  p.scale(double(i.width()) / ancho, double(i.height()) / alto);
}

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
  QImage i = lienzo(68, 68, Qt::white);
  QPainter p(&i);
  escalar(p, i, 68, 68);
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
  QImage i = lienzo(44, 80, Qt::white);
  QPainter p(&i);
  escalar(p, i, 44, 80);
  p.setPen(Qt::black);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setHintingPreference(QFont::PreferNoHinting);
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

// A caption of the production forms: its file, its size in pixels, its
// Basque lines and its Spanish lines.
struct Leyenda {
  const char* nombre;
  int ancho, alto;
  std::initializer_list<const char*> euskera, castellano;
};
const Leyenda leyendas[] = {
    {"picIdentificacion", 34, 110, {"Identifikazioa"}, {"Identificación"}},
    {"picDevengo", 30, 90, {"Zortzapena"}, {"Devengo"}},
    {"picEstablecimiento", 18, 84, {"Establezimendua"}, {"Establecimiento"}},
    {"picMovTrimestral", 26, 288, {"Produktuek hiruhilekoan izan dute mugimendua"}, {"Movimiento trimestral de productos"}},
    {"pic554PM", 40, 150, {"Lehen-gaiak", "alkohol puru hektolitrotan"}, {"Primeras materias", "en HL de alcohol puro"}},
    {"pic554MA", 28, 294, {"Alkohol mugimenduak alkohol puru hektolitrotan"},
     {"Mov. de alcohol en hectolitros de alcohol puro"}},
    {"pic557MA", 24, 324, {"Edari deribatuen mugimendua, alk. puru hektolitrotan"},
     {"Movimiento de bebidas en hectolitros de alcohol puro"}},
    {"pic558PM", 20, 110, {"Erabilitako lehengaiak"}, {"Primeras mat. empl."}},
    {"pic558CE", 23, 194, {"Garagardo mugimenduak, hektolitroan"}, {"Movimiento de cerveza elaborada en HL"}},
    {"picDetOpe", 24, 146, {"Eragiketen xehetasunak"}, {"Detalle de operaciones"}},
    {"picEntradasPeque", 20, 55, {"(B) Sarrerak"}, {"(B) Entradas"}},
    {"pic570CEntrada", 20, 57, {"(C) Sarrerak"}, {"(C) Entradas"}},
    {"picDSalidas", 19, 53, {"(D) Irteerak"}, {"(D) Salidas"}},
    {"pic570Salidas", 18, 37, {"Irteerak"}, {"Salidas"}},
    {"pic570ESinIMp", 20, 60, {"(E) Zer. gabe"}, {"(E) Sin imp."}},
    {"picConImpuestos", 20, 73, {"Zergapetua"}, {"Con impuestos"}},
    {"picSinImpuestosPeq", 21, 64, {"Zergapetu gabe"}, {"Sin Impuesto"}},
    {"picRegSuspensivo", 31, 50, {"Etendura", "erregimena"}, {"Régimen", "Suspensivo"}},
    {"pic580SinImp", 20, 87, {"(E) Zergapetu gabe"}, {"(E) Sin impuesto"}},
    {"pic580RegSusp", 20, 108, {"Suspentsio erregimenea"}, {"Régimen suspensivo"}},
};

// Each line in a band of its own across the picture's width, the text as
// large as the band and the picture's height let it be.
QImage leyenda(const Leyenda& l) {
  QImage i = lienzo(l.ancho, l.alto, QColor(0xE0, 0xE0, 0xE0));
  QPainter p(&i);
  escalar(p, i, l.ancho, l.alto);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(Qt::black);
  p.translate(0, l.alto);
  p.rotate(-90);
  QList<std::pair<QString, bool>> lineas;
  for (const char* t : l.euskera) lineas.append({QString::fromUtf8(t), true});
  for (const char* t : l.castellano) lineas.append({QString::fromUtf8(t), false});
  // The text keeps clear of the picture's edges, which stand on the form's cell lines.
  constexpr double margen = 1.5;
  const double costado = std::max(margen, l.ancho * 0.08);
  const double largo = l.alto - 2 * margen;
  const double banda = (l.ancho - 2 * costado) / lineas.size();
  QFont f(QStringLiteral("Liberation Sans"));
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setBold(true);
  double pixeles = banda * 0.95;
  for (const auto& [texto, cursiva] : lineas) {
    f.setItalic(cursiva);
    f.setPixelSize(qRound(pixeles));
    while (pixeles > 5 && QFontMetricsF(f).horizontalAdvance(texto) > largo) {
      pixeles -= 0.5;
      f.setPixelSize(qRound(pixeles));
    }
  }
  f.setPixelSize(qRound(pixeles));
  for (int k = 0; k < lineas.size(); ++k) {
    f.setItalic(lineas[k].second);
    p.setFont(f);
    p.drawText(QRectF(margen, costado + k * banda, largo, banda), Qt::AlignCenter, lineas[k].first);
  }
  p.end();
  return i;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QDir destino(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  bool bien = logo().save(destino.filePath(QStringLiteral("logo.png"))) &&
                    justificante().save(destino.filePath(QStringLiteral("justificante.png")));
  for (const Leyenda& l : leyendas)
    bien = bien && leyenda(l).save(destino.filePath(QString::fromLatin1(l.nombre) + QStringLiteral(".png")));
  if (!bien) std::fprintf(stderr, "the pictures cannot be written\n");
  return bien ? 0 : 1;
}
