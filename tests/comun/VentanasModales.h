#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "ventanas/frmZunoMsgBox.h"

// Runs `accion` on the next modal window of type W once it is shown, as a
// user would act on it; the window's own event loop runs meanwhile.
template <class W>
void AlAbrirse(std::function<void(W*)> accion) {
  auto* reloj = new QTimer;
  reloj->setInterval(10);
  QObject::connect(reloj, &QTimer::timeout, [reloj, accion] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!w || !w->isVisible()) return;
    reloj->stop();
    reloj->deleteLater();
    accion(w);
  });
  reloj->start();
}

// Types `ruta` into the name box of a file dialog as a user would, once the
// box has the focus (a box without it keeps the list's earlier selection);
// true once the dialog holds that file and only it. Call again until then.
inline bool TeclearFichero(QFileDialog* d, const QString& ruta) {
  auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!nombre->hasFocus()) {
    d->activateWindow();
    nombre->setFocus();
    return false;
  }
  if (nombre->text() != ruta) nombre->setText(ruta);
  return d->selectedFiles() == QStringList{ruta};
}

// As AlAbrirse, for a modal window that may not come: it watches for as long
// as it lives, for a window of type W or, given a class name, of that class.
template <class W = QWidget>
class SiSeAbre {
 public:
  explicit SiSeAbre(std::function<void(W*)> accion) : SiSeAbre(nullptr, std::move(accion)) {}
  SiSeAbre(const char* clase, std::function<void(W*)> accion) {
    reloj_.setInterval(10);
    QObject::connect(&reloj_, &QTimer::timeout, [this, clase, accion] {
      auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
      if (!w || !w->isVisible() || (clase && !w->inherits(clase))) return;
      reloj_.stop();
      vista_ = true;
      accion(w);
    });
    reloj_.start();
  }
  // Whether the window came and was answered.
  bool vista() const { return vista_; }

 private:
  QTimer reloj_;
  bool vista_ = false;
};

// The text that a message box of the program shows.
inline QString TextoDelMensaje(QWidget* caja) {
  return static_cast<frmZunoMsgBox*>(caja)->formulario().control<QPlainTextEdit>(u"txtMensaje")->toPlainText();
}

// While it lives, a modal window that opens fails the test, saying what the
// window says, and is closed: nothing asks or complains on the way.
class SinModales {
 public:
  SinModales()
      : vigia_([](QWidget* m) {
          QStringList dice;
          for (const QPlainTextEdit* t : m->findChildren<QPlainTextEdit*>()) dice << t->toPlainText();
          for (const QTreeWidget* l : m->findChildren<QTreeWidget*>())
            for (int i = 0; i < l->topLevelItemCount(); ++i) dice << l->topLevelItem(i)->text(0);
          ADD_FAILURE() << "a modal window opened: " << m->objectName().toStdString() << ": "
                        << dice.join(u'|').toStdString();
          m->close();
        }) {}

 private:
  SiSeAbre<> vigia_;
};

// Answers the program's message boxes as they come, in order: 1 Aceptar,
// 2 Cancelar; keeps their texts.
class Respuestas {
 public:
  explicit Respuestas(QList<int> respuestas) : pendientes_(std::move(respuestas)) {
    reloj_.setInterval(10);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      auto* caja = qobject_cast<frmZunoMsgBox*>(QApplication::activeModalWidget());
      if (!caja || !caja->isVisible() || pendientes_.isEmpty()) return;
      textos << TextoDelMensaje(caja);
      if (pendientes_.takeFirst() == 1) caja->Aceptar();
      else caja->Cancelar();
    });
    reloj_.start();
  }
  QStringList textos;

 private:
  QList<int> pendientes_;
  QTimer reloj_;
};

#include <QString>
#include <ostream>

// Texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
