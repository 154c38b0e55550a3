#include "production/ColumnasPagina.h"
#include "ventanas/Paleta.h"

#include <QLineEdit>
#include <algorithm>

namespace {

const QColor Gris(paleta::GrisCerrado), Blanco(paleta::Blanco);

// A box of a column's amounts, by its name ("cnu" ... digit).
bool cajaDeColumna(const QWidget* w, QChar columna) {
  const QString nombre = w->objectName().toUpper();
  return nombre.startsWith(u"CNU") && nombre.back() == columna;
}

// An amount box of a column that the host switches: the boxes of a beer
// page's exits by degree Plato follow their page.
bool deColumna(const QWidget* w, QChar columna) {
  return cajaDeColumna(w, columna) && w->objectName().toUpper().mid(6, 9) != u"SCONIMPGP";
}

// Whether any box of a column shows an amount.
bool conImportes(const QList<QWidget*>& controles, QChar columna) {
  return std::ranges::any_of(controles, [&](const QWidget* w) {
    const auto* caja = qobject_cast<const QLineEdit*>(w);
    return caja && cajaDeColumna(w, columna) && !caja->text().isEmpty();
  });
}

// A grade box ("txt" ... "GRADO" ... digit).
bool esGrado(const QString& nombre) { return nombre.mid(6, 5) == u"GRADO"; }

// The grade box of a column, or nullptr for a column without a grade.
QLineEdit* gradoDe(const QList<QWidget*>& controles, QChar columna) {
  for (QWidget* w : controles) {
    const QString nombre = w->objectName().toUpper();
    if (nombre.startsWith(u"TXT") && esGrado(nombre) && nombre.back() == columna) return qobject_cast<QLineEdit*>(w);
  }
  return nullptr;
}

// A grade box and its list button take input, or not.
void HabilitarGrado(QLineEdit* grado, bool habilitar) {
  const QString boton = QStringLiteral("pic") + grado->objectName().mid(3);
  if (QWidget* b = grado->parentWidget()->findChild<QWidget*>(boton)) AbrirCaja(b, habilitar);
  AbrirCaja(grado, habilitar);
}

}  // namespace

void Rellenar(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, color);
  p.setColor(QPalette::Base, color);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void AbrirCaja(QWidget* caja, bool abrir) {
  caja->setEnabled(abrir);
  caja->setFocusPolicy(abrir ? Qt::StrongFocus : Qt::NoFocus);
  Rellenar(caja, abrir ? Blanco : Gris);
}

void VaciarColumna(const QList<QWidget*>& controles, QChar columna) {
  for (QWidget* w : controles)
    if (auto* caja = qobject_cast<QLineEdit*>(w); caja && cajaDeColumna(w, columna)) caja->clear();
  if (QLineEdit* grado = gradoDe(controles, columna)) grado->clear();
}

void HabilitarCampos(const QList<QWidget*>& controles) {
  for (QWidget* w : controles) {
    const QString nombre = w->objectName().toUpper();
    auto* clave = qobject_cast<QLineEdit*>(w);
    if (!clave || !nombre.startsWith(u"TXT") || esGrado(nombre) || !nombre.back().isDigit()) continue;
    const QChar columna = nombre.back();
    const bool conCodigo = !clave->text().trimmed().isEmpty();
    if (QLineEdit* grado = gradoDe(controles, columna)) HabilitarGrado(grado, conCodigo);
    const bool abierta = conCodigo || conImportes(controles, columna);
    for (QWidget* caja : controles)
      if (deColumna(caja, columna)) AbrirCaja(caja, abierta);
  }
}
