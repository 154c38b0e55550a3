#include "ventanas/Cabecera.h"

#include <QEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <algorithm>

#include "ventanas/Dato.h"
#include "ventanas/Formulario.h"
#include "ventanas/Imagenes.h"
#include "ventanas/Ventanas.h"

namespace {

// The side of the header's pictures, in pixels.
constexpr int LadoImagen = 26;

// The sizes a declarant's name takes, in pixels, the first at which it
// fits: the window's, 6.75 pt (the designs' small size), then 6 pt.
constexpr int PixelesNombre[] = {0, 9, 8};

// A declarant's name on one line, clear of the controls its label runs
// under (the header's picture), at the first of those sizes at which it is
// whole; at the last size, cut with an ellipsis when it does not fit even
// then. Decided again whenever the label's width changes (a window that
// closes up).
class NombreDeclarante : public QObject {
 public:
  explicit NombreDeclarante(QLabel* etiqueta) : QObject(etiqueta), etiqueta_(etiqueta) {
    etiqueta->installEventFilter(this);
  }

  static void Poner(QLabel* etiqueta, const QString& nombre) {
    NombreDeclarante* n = nullptr;
    for (QObject* hijo : etiqueta->children())
      if ((n = dynamic_cast<NombreDeclarante*>(hijo))) break;
    if (!n) n = new NombreDeclarante(etiqueta);
    n->nombre_ = nombre;
    n->ajustar();
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize && !ajustando_) ajustar();
    return false;
  }

 private:
  // The width the name may take: its label's, up to the first control that stands over it.
  int sitio() const {
    const QRect g = etiqueta_->geometry();
    const QRect zona = ZonaTexto(etiqueta_);
    int ancho = zona.right() + 1;
    for (const QObject* o : etiqueta_->parentWidget()->children())
      if (const auto* v = qobject_cast<const QWidget*>(o);
          v && v != etiqueta_ && !v->isHidden() && !v->property("forma").toBool() && v->x() > g.x() &&
          v->geometry().intersects(g))
        ancho = std::min(ancho, v->x() - g.x());
    return ancho - zona.left();
  }

  void ajustar() {
    const QScopedValueRollback guarda(ajustando_, true);
    QFont letra = etiqueta_->font();
    for (const int pixeles : PixelesNombre) {
      letra.setPixelSize(pixeles ? pixeles : FuenteVentanas().pixelSize());
      etiqueta_->setFont(letra);
      if (!TextoCortado(etiqueta_->fontMetrics(), nombre_, sitio())) break;
    }
    PonerDato(etiqueta_, nombre_);
  }

  QLabel* etiqueta_;
  QString nombre_;
  bool ajustando_ = false;
};

}  // namespace

void PonerNombreDeclarante(QLabel* etiqueta, const QString& nombre) { NombreDeclarante::Poner(etiqueta, nombre); }

void PonerImagenesCabecera(QWidget* ventana) {
  const std::pair<const char*, Dibujo> imagenes[] = {{"ImgCabecera", Dibujo::Declarante}, {"Image1", Dibujo::Datos}};
  for (const auto& [nombre, dibujo] : imagenes)
    if (auto* imagen = ventana->findChild<QLabel*>(QLatin1String(nombre)))
      imagen->setPixmap(Icono(dibujo).pixmap(LadoImagen, LadoImagen));
}
