/*
 * Builds a window's controls from a table of Control rows: each row's function creates the widget,
 * and the constructor names, fills and places it. The widgets are kept in table order, so one
 * index means the same control in controles_ and diseno_. That order also matters in the table
 * itself, both for containers and for the focus of access letters.
 */
#include "shell/Formulario.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "shell/CajaImagen.h"
#include "shell/Cadenas.h"

// A fixed text wins over the identifier; with neither the result is empty.
QString Texto::texto() const {
  if (fijo) return QString::fromUtf8(fijo);
  return id ? CadenaIdioma(id) : QString();
}

namespace tipo {

QWidget* Etiqueta(QWidget* padre) {
  auto* l = new QLabel(padre);
  l->setTextFormat(Qt::PlainText);  // a caption shows user data as typed, never as markup
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

QWidget* CajaTexto(QWidget* padre) { return new QLineEdit(padre); }

QWidget* TextoMultilinea(QWidget* padre) {
  auto* t = new QPlainTextEdit(padre);
  t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return t;
}

QWidget* Boton(QWidget* padre) { return new QPushButton(padre); }
QWidget* Casilla(QWidget* padre) { return new QCheckBox(padre); }
QWidget* Opcion(QWidget* padre) { return new QRadioButton(padre); }
QWidget* Marco(QWidget* padre) { return new QGroupBox(padre); }
QWidget* Imagen(QWidget* padre) { return new QLabel(padre); }
// The leading "::" names the widget class, which this function's own name would otherwise hide.
QWidget* CajaImagen(QWidget* padre) { return new ::CajaImagen(padre); }

QWidget* Forma(QWidget* padre) {
  auto* f = new QFrame(padre);
  f->setFrameShape(QFrame::Box);
  // The constructor reads this mark to hide such frames inside a picture box.
  f->setProperty("forma", true);
  // Clicks pass through to whatever the frame is drawn over.
  f->setAttribute(Qt::WA_TransparentForMouseEvents);
  return f;
}

QWidget* ListaVista(QWidget* padre) {
  auto* l = new QTreeWidget(padre);
  l->setRootIsDecorated(false);
  l->setUniformRowHeights(true);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return l;
}

}  // namespace tipo

// The button branch covers push buttons, check boxes and radio buttons alike. The control must not
// be null, as the last branch uses it unchecked.
void PonerTexto(QWidget* control, const QString& texto) {
  if (auto* l = qobject_cast<QLabel*>(control)) l->setText(texto);
  else if (auto* b = qobject_cast<QAbstractButton*>(control)) b->setText(texto);
  else if (auto* g = qobject_cast<QGroupBox*>(control)) g->setTitle(texto);
  else if (auto* e = qobject_cast<QLineEdit*>(control)) e->setText(texto);
  else if (auto* t = qobject_cast<QPlainTextEdit*>(control)) t->setPlainText(texto);
  else control->setWindowTitle(texto);
}

Formulario::Formulario(QWidget* ventana, std::span<const Control> diseno) : diseno_(diseno) {
  for (const Control& c : diseno_) {
    // The container is looked up among the controls already built, so its row must stand before
    // those of its contents.
    QWidget* padre = c.contenedor ? control(QString::fromUtf8(c.contenedor)) : ventana;
    QWidget* w = c.tipo(padre);
    w->setObjectName(QString::fromUtf8(c.nombre));
    w->setProperty("Tag", QString::fromUtf8(c.tag));
    if (!c.texto.vacio()) PonerTexto(w, c.texto.texto());
    // Done after the text is set, so that the natural size fits the caption; a size of 0 in the
    // row then keeps that measure, for width and height separately.
    if (c.width == 0 || c.height == 0) w->adjustSize();
    w->setGeometry(Pixeles(c.left), Pixeles(c.top), c.width ? Pixeles(c.width) : w->width(),
                   c.height ? Pixeles(c.height) : w->height());
    // The shapes of a picture box are its focus frame.
    if (w->property("forma").toBool() && qobject_cast<::CajaImagen*>(padre)) w->hide();
    // Hidden frames are added too, or the indexes would no longer match the table.
    controles_.append(w);
  }
  // A caption's access letter moves the focus to the picture box that holds
  // the label, or else to the next control of the design.
  for (qsizetype i = 0; i < controles_.size(); ++i) {
    auto* etiqueta = qobject_cast<QLabel*>(controles_[i]);
    if (!etiqueta || !etiqueta->text().contains(u'&')) continue;
    if (auto* caja = qobject_cast<::CajaImagen*>(etiqueta->parentWidget()))
      etiqueta->setBuddy(caja);
    else if (i + 1 < controles_.size())
      etiqueta->setBuddy(controles_[i + 1]);
  }
}

// Rows without a text of their own are skipped, so what the program has put in those controls
// stays.
void Formulario::ponerTextos() const {
  for (qsizetype i = 0; i < controles_.size(); ++i)
    if (!diseno_[i].texto.vacio()) PonerTexto(controles_[i], diseno_[i].texto.texto());
}

// The match is exact, including case, and the first in table order wins.
QWidget* Formulario::buscar(QStringView nombre) const {
  for (QWidget* w : controles_)
    if (w->objectName() == nombre) return w;
  return nullptr;
}

// Only builds the error; raising it is left to the caller.
plataforma::Error Formulario::noEncontrado(QStringView nombre) {
  return plataforma::Error(730, QStringLiteral("Zuno"),
                           QStringLiteral("No se encontró el control %1").arg(nombre.toString()));
}
