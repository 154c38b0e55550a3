#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "Revision.h"

// The audit judges what a window draws: two captions whose ink touches or
// stands one blank pixel apart, a caption that a box drawn over it covers,
// and a caption its label cuts each fail; two pixels apart they stand clear.

namespace {

// A label of the window with that text at that place, as wide as its text.
QLabel* etiqueta(QWidget* ventana, const char* nombre, const QString& texto, QPoint donde) {
  auto* l = new QLabel(texto, ventana);
  l->setObjectName(QLatin1String(nombre));
  l->move(donde);
  l->resize(l->fontMetrics().horizontalAdvance(texto) + 2, l->fontMetrics().height());
  return l;
}

// The bounds of what a label draws, in its window: its pixels unlike the one at its top left corner.
QRect tintaDe(QLabel* l) {
  const QImage imagen = l->grab().toImage();
  QRect tinta;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if (imagen.pixel(x, y) != imagen.pixel(0, 0)) tinta |= QRect(x, y, 1, 1);
  return tinta.translated(l->pos());
}

// Beside `izquierda`, a label whose ink starts `hueco` blank pixels after its ink.
void alLado(QWidget* ventana, QLabel* izquierda, int hueco) {
  QLabel* derecha = etiqueta(ventana, "lblTasa", QStringLiteral("Zerga tasa"), izquierda->pos());
  derecha->move(derecha->x() + tintaDe(izquierda).right() + 1 + hueco - tintaDe(derecha).left(), derecha->y());
}

// Under `arriba`, a box drawn after it whose top stands `hueco` blank pixels below its ink.
void debajo(QWidget* ventana, QLabel* arriba, int hueco) {
  auto* caja = new QLineEdit(ventana);
  caja->setObjectName(QStringLiteral("txtClave"));
  caja->setGeometry(arriba->x(), tintaDe(arriba).bottom() + 1 + hueco, 120, 24);
}

struct Caso {
  const char* que;
  std::function<void(QWidget*)> disponer;
  const char* falta;  // what the audit says, or nothing when all stands clear
};

TEST(Revision, ACaptionFailsWhereItsInkTouchesAnotherOrAControlOrIsCutAndPassesTwoPixelsClear) {
  const QString base = QStringLiteral("Oinarri likidagarria"), producto = QStringLiteral("1. produktua");
  const Caso casos[] = {
      {"captions touching", [&](QWidget* v) { alLado(v, etiqueta(v, "lblBase", base, {10, 10}), 0); },
       "runs into lblTasa"},
      {"captions a pixel apart", [&](QWidget* v) { alLado(v, etiqueta(v, "lblBase", base, {10, 10}), 1); },
       "runs into lblTasa"},
      {"captions two pixels apart", [&](QWidget* v) { alLado(v, etiqueta(v, "lblBase", base, {10, 10}), 2); }, nullptr},
      {"a box over a caption", [&](QWidget* v) { debajo(v, etiqueta(v, "lblPro1", producto, {10, 10}), -2); },
       "is covered by txtClave"},
      {"a box a pixel under a caption", [&](QWidget* v) { debajo(v, etiqueta(v, "lblPro1", producto, {10, 10}), 1); },
       "is covered by txtClave"},
      {"a box two pixels under a caption",
       [&](QWidget* v) { debajo(v, etiqueta(v, "lblPro1", producto, {10, 10}), 2); }, nullptr},
      {"a caption its label cuts",
       [&](QWidget* v) {
         QLabel* l = etiqueta(v, "lblBase", base, {10, 10});
         l->resize(l->width() - 12, l->height());
       },
       "is cut by its label's end"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    QWidget ventana;
    ventana.resize(400, 120);
    c.disponer(&ventana);
    const QStringList solapes = Solapes(&ventana);
    if (!c.falta) {
      EXPECT_EQ(solapes, QStringList());
      continue;
    }
    if (solapes.size() != 1) {
      ADD_FAILURE() << "said: " << solapes.join(u'\n').toStdString();
      continue;
    }
    EXPECT_TRUE(solapes[0].contains(QLatin1String(c.falta))) << solapes[0].toStdString();
    EXPECT_TRUE(solapes[0].contains(QLatin1String(" at rows "))) << solapes[0].toStdString();
  }
}

// The audit of a window's controls tells a label that cuts its text, as its ink shows it.
TEST(Revision, TheFaultsOfAWindowTellALabelThatCutsItsText) {
  QWidget ventana;
  ventana.resize(400, 120);
  QLabel* l = etiqueta(&ventana, "lblBase", QStringLiteral("Oinarri likidagarria"), {10, 10});
  EXPECT_EQ(Faltas(&ventana, QStringLiteral("prueba")), QStringList());
  l->resize(l->width() - 12, l->height());
  const QStringList faltas = Faltas(&ventana, QStringLiteral("prueba"));
  ASSERT_EQ(faltas.size(), 1) << faltas.join(u'\n').toStdString();
  EXPECT_TRUE(faltas[0].contains(QLatin1String("lblBase"))) << faltas[0].toStdString();
  EXPECT_TRUE(faltas[0].contains(QLatin1String("is cut by its label's end"))) << faltas[0].toStdString();
}

}  // namespace
