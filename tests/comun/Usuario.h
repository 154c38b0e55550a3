#pragma once

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <functional>

#include "VentanasModales.h"
#include "ventanas/Formulario.h"
#include "ventanas/frmZunoListaErrores.h"

// What a user does on a window: type into a box, click a control, pick an entry.

// Replaces the box's text by typing, after selecting it with Home and Shift+End.
inline void escribir(QLineEdit* caja, const QString& texto) {
  QTest::keyClick(caja, Qt::Key_Home);
  QTest::keyClick(caja, Qt::Key_End, Qt::ShiftModifier);
  if (texto.isEmpty()) QTest::keyClick(caja, Qt::Key_Backspace);
  else QTest::keyClicks(caja, texto);
}

inline void pulsar(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

// The item of a list that shows `texto` in that column; nullptr when none does.
inline QTreeWidgetItem* elemento(QTreeWidget* lista, const QString& texto, int columna = 0) {
  for (int i = 0; i < lista->topLevelItemCount(); ++i)
    if (lista->topLevelItem(i)->text(columna) == texto) return lista->topLevelItem(i);
  return nullptr;
}

// Clicks (or double-clicks) the item of a list that shows `texto`.
inline bool elegir(QTreeWidget* lista, const QString& texto, int columna = 0, bool doble = false) {
  QTreeWidgetItem* e = elemento(lista, texto, columna);
  if (!e) return false;
  lista->scrollToItem(e);
  const QPoint punto = lista->visualItemRect(e).center();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
  if (doble) QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
  return true;
}

// The texts of a list's items in one column, in order.
inline QStringList textos(QTreeWidget* lista, int columna = 0) {
  QStringList t;
  for (int i = 0; i < lista->topLevelItemCount(); ++i) t << lista->topLevelItem(i)->text(columna);
  return t;
}

// The lines of the next validation-error list, which is then closed with its button.
inline QStringList erroresMostrados(const std::function<void()>& accion) {
  QStringList lineas;
  AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* w) {
    lineas = textos(w->formulario().control<QTreeWidget>(u"lstListaErrores"));
    pulsar(w->formulario().control(u"picAceptar"));
  });
  accion();
  return lineas;
}
