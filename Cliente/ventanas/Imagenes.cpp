#include "ventanas/Imagenes.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QStandardPaths>
#include <span>

#include "variant/Error.h"

namespace {

// Each picture: its name in the icon themes (none: the program's own only)
// and the program's own image.
struct Origen {
  Dibujo dibujo;
  const char* tema;
  const char* propio;
};
constexpr Origen origenes[] = {
    {Dibujo::Aceptar, "dialog-ok", "aceptar"},
    {Dibujo::Cancelar, "dialog-cancel", "cancelar"},
    {Dibujo::Cerrar, "window-close", "cancelar"},
    {Dibujo::Continuar, "go-next", "continuar"},
    {Dibujo::Explorar, "document-open", "explorar"},
    {Dibujo::Salir, "application-exit", "tlbMdi/Salir"},
    {Dibujo::Nueva, "document-new", "tlbMdi/Nueva"},
    {Dibujo::Borrar, "edit-delete", "tlbMdi/Eliminar"},
    {Dibujo::Imprimir, "document-print", "imprimir"},
    {Dibujo::Datos, "document-edit", "editar"},
    {Dibujo::Editar, "edit-rename", "editar"},
    {Dibujo::Declarante, "user-identity", "declarante"},
    {Dibujo::UnoF, "go-next", "unoF"},
    {Dibujo::TodosF, "go-last", "todosF"},
    {Dibujo::UnoB, "go-previous", "unoB"},
    {Dibujo::Anteriores, "go-previous", "unoB"},
    {Dibujo::Posteriores, "go-next", "unoF"},
    {Dibujo::TodosB, "go-first", "todosB"},
    {Dibujo::Lista, "go-down", "lista"},
    {Dibujo::Orden, "view-sort-ascending", "orden"},
    {Dibujo::Exclamacion, "dialog-warning", "aviso"},
    {Dibujo::Error, "dialog-error", "error"},
    {Dibujo::Castellano, nullptr, "castellano"},
    {Dibujo::Euskera, nullptr, "euskera"},
    {Dibujo::Logo, nullptr, "zuno"},
};

// The main window's image lists: index, picture and whether it has the
// focused look; image 5 of the 32-pixel list and image 32 of the 16-pixel
// one are a pick button's picture while it has the focus.
struct ImagenLista {
  int indice;
  Dibujo dibujo;
  bool conFoco = false;
};
constexpr ImagenLista listaMDI32[] = {
    {2, Dibujo::Informacion}, {3, Dibujo::Pregunta}, {4, Dibujo::Lista},  {ImagenConFocoMDI32, Dibujo::Lista, true},
    {15, Dibujo::Pregunta},   {20, Dibujo::TodosB},  {21, Dibujo::TodosB}, {22, Dibujo::TodosF},
    {23, Dibujo::TodosF},     {25, Dibujo::Aceptar}, {27, Dibujo::Aceptar}, {28, Dibujo::UnoF},
    {29, Dibujo::UnoF},       {30, Dibujo::UnoB},    {31, Dibujo::UnoB},
};
constexpr ImagenLista listaMDI16[] = {
    {ImagenConFocoMDI16, Dibujo::Lista, true},
};
constexpr int LadoMDI32 = 32, LadoMDI16 = 16;

// The icon themes are looked for in the desktop's data folders too, and a
// desktop that names no theme (or lacks a picture) gets Breeze's.
bool prepararTemas() {
  QStringList carpetas = QIcon::themeSearchPaths();
  for (const QString& c : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                    QStandardPaths::LocateDirectory))
    if (!carpetas.contains(c)) carpetas << c;
  QIcon::setThemeSearchPaths(carpetas);
  if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QStringLiteral("breeze"));
  QIcon::setFallbackThemeName(QStringLiteral("breeze"));
  return true;
}

// The message box's icons, drawn by the program: a white sign on a disc.
struct Disco {
  Dibujo dibujo;
  QRgb color;
  char16_t signo;
};
constexpr Disco discos[] = {
    {Dibujo::Informacion, qRgb(0x00, 0x00, 0x80), u'i'},  // dark blue
    {Dibujo::Pregunta, qRgb(0x00, 0x80, 0x00), u'?'},     // green
};

QPixmap dibujarDisco(const Disco& d, int lado) {
  QPixmap imagen(lado, lado);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(d.color));
  pintor.drawEllipse(QRectF(0.5, 0.5, lado - 1, lado - 1));
  QFont letra(QStringLiteral("Liberation Serif"));
  letra.setBold(true);
  letra.setPixelSize(lado * 3 / 4);
  pintor.setFont(letra);
  pintor.setPen(Qt::white);
  pintor.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, QString(QChar(d.signo)));
  return imagen;
}

}  // namespace

QIcon Icono(Dibujo dibujo) {
  for (const Disco& d : discos)
    if (d.dibujo == dibujo) {
      QIcon icono;
      for (const int lado : {16, 32, 48}) icono.addPixmap(dibujarDisco(d, lado));
      return icono;
    }
  static const bool temas = prepararTemas();
  Q_UNUSED(temas);
  for (const Origen& o : origenes) {
    if (o.dibujo != dibujo) continue;
    const QIcon propio(QStringLiteral(":/recursos/imagenes/%1.png").arg(QLatin1String(o.propio)));
    return o.tema ? QIcon::fromTheme(QLatin1String(o.tema), propio) : propio;
  }
  return {};
}

namespace {
// The focused look: the picture's shape in the highlighted text's colour on
// the highlight's colour, as a selected row shows.
QPixmap conFoco(const QPixmap& imagen) {
  const QPalette colores = QGuiApplication::palette();
  QImage figura = imagen.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter pintor(&figura);
  pintor.setCompositionMode(QPainter::CompositionMode_SourceIn);
  pintor.fillRect(figura.rect(), colores.color(QPalette::Active, QPalette::HighlightedText));
  pintor.end();
  QImage resultado(figura.size(), QImage::Format_ARGB32_Premultiplied);
  resultado.setDevicePixelRatio(figura.devicePixelRatio());
  resultado.fill(colores.color(QPalette::Active, QPalette::Highlight));
  QPainter(&resultado).drawImage(0, 0, figura);
  return QPixmap::fromImage(resultado);
}

QPixmap imagenDeLista(std::span<const ImagenLista> lista, int lado, int indice) {
  for (const ImagenLista& i : lista)
    if (i.indice == indice) {
      const QPixmap imagen = Icono(i.dibujo).pixmap(lado);
      return i.conFoco ? conFoco(imagen) : imagen;
    }
  throw plataforma::Error::runtime(plataforma::errores::SubindiceFueraDeIntervalo, QString::number(indice));
}
}  // namespace

QPixmap ImagenMDI32(int indice) { return imagenDeLista(listaMDI32, LadoMDI32, indice); }
QPixmap ImagenMDI16(int indice) { return imagenDeLista(listaMDI16, LadoMDI16, indice); }
