#include <gtest/gtest.h>

#include <QLineEdit>

#include "cajanum/CajaNum.h"
#include "production/frmZunoProduccion.h"

namespace {

// A column opens while its key box holds a code and closes, losing its
// amounts, when the key is emptied; grade boxes are no keys, and the boxes
// of a beer page's exits with duty by degree are left to their page.
TEST(HostProduccion, AColumnOpensByItsKeyAndClosesEmptied) {
  frmZunoProduccion host;
  QWidget pagina;
  const auto caja = [&](const char* nombre, const char* texto) -> QLineEdit* {
    QLineEdit* c = QString::fromLatin1(nombre).startsWith(u"cnu") ? new cajanum::CajaNum(&pagina) : new QLineEdit(&pagina);
    c->setObjectName(QLatin1String(nombre));
    c->setText(QLatin1String(texto));
    return c;
  };
  QLineEdit* clave = caja("txtPM_MATERIA3", "12");
  QLineEdit* importe = caja("cnuPM_EXINI3", "5,00");
  QLineEdit* otra = caja("cnuPM_EXINI2", "7,00");
  QLineEdit* porGrado = caja("cnuCE_SCONIMPGP3", "1,00");
  caja("txtPE_GRADO2", "");
  const QList<QWidget*> controles = pagina.findChildren<QWidget*>();

  EXPECT_FALSE(host.HabilitarCampos(controles));
  EXPECT_TRUE(importe->isEnabled());
  EXPECT_EQ(importe->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_TRUE(otra->isEnabled());  // column 2 has no key box: the grade is none

  clave->setText(QStringLiteral("  "));
  EXPECT_TRUE(host.HabilitarCampos(controles));
  EXPECT_FALSE(importe->isEnabled());
  EXPECT_EQ(importe->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(importe->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(importe->text(), "");
  EXPECT_TRUE(porGrado->isEnabled());
  EXPECT_EQ(porGrado->text(), "1,00");
  // Closed already and empty: nothing more is lost.
  EXPECT_FALSE(host.HabilitarCampos(controles));
}

}  // namespace
