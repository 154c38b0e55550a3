#include <gtest/gtest.h>

#include <QLineEdit>

#include "cajanum/CajaNum.h"
#include "production/ColumnasPagina.h"

namespace {

// A column opens while its key box holds a code or any of its boxes shows an
// amount, and closes without losing a figure; grade boxes are no keys, a
// grade takes input with its code, and the boxes of a beer page's exits by
// degree Plato are left to their page.
TEST(HostProduccion, AColumnOpensByItsKeyOrItsAmountsAndClosesEmpty) {
  QWidget pagina;
  const auto caja = [&](const char* nombre, const char* texto) -> QLineEdit* {
    QLineEdit* c = QString::fromLatin1(nombre).startsWith(u"cnu") ? new cajanum::CajaNum(&pagina) : new QLineEdit(&pagina);
    c->setObjectName(QLatin1String(nombre));
    c->setText(QLatin1String(texto));
    return c;
  };
  QLineEdit* clave = caja("txtPM_MATERIA3", "12");
  QLineEdit* importe = caja("cnuPM_EXINI3", "");
  QLineEdit* otra = caja("cnuPM_EXFIN3", "");
  QLineEdit* porGrado = caja("cnuCE_SCONIMPGP3", "1,00");
  QLineEdit* producto = caja("txtPE_CLAVE2", "20");
  QLineEdit* grado = caja("txtPE_GRADO2", "");
  QLineEdit* elaborado = caja("cnuPE_EXINI2", "");
  const QList<QWidget*> controles = pagina.findChildren<QWidget*>();
  const auto abierta = [](const QWidget* w) {
    EXPECT_EQ(w->focusPolicy(), w->isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
    EXPECT_EQ(w->palette().color(QPalette::Base), w->isEnabled() ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xE0, 0xE0, 0xE0));
    return w->isEnabled();
  };

  HabilitarCampos(controles);
  EXPECT_TRUE(abierta(importe));
  EXPECT_TRUE(abierta(grado));
  EXPECT_TRUE(abierta(elaborado));  // a product's code opens it, grade or not

  clave->setText(QStringLiteral("  "));
  otra->setText(QStringLiteral("5,00"));
  producto->clear();
  HabilitarCampos(controles);
  EXPECT_TRUE(abierta(importe));  // column 3 shows an amount
  EXPECT_EQ(otra->text(), "5,00");
  EXPECT_FALSE(abierta(grado));
  EXPECT_FALSE(abierta(elaborado));

  otra->clear();
  porGrado->clear();
  HabilitarCampos(controles);
  EXPECT_FALSE(abierta(importe));
  EXPECT_TRUE(porGrado->isEnabled());

  // Emptying a column clears its amounts and its grade, whatever its key holds.
  grado->setText(QStringLiteral("A"));
  elaborado->setText(QStringLiteral("3,00"));
  importe->setText(QStringLiteral("4,00"));
  VaciarColumna(controles, u'2');
  EXPECT_EQ(grado->text(), "");
  EXPECT_EQ(elaborado->text(), "");
  EXPECT_EQ(importe->text(), "4,00");
}

}  // namespace
