#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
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

// As AlAbrirse, for a modal window that may not come: it watches for as long as it lives.
template <class W>
class SiSeAbre {
 public:
  explicit SiSeAbre(std::function<void(W*)> accion) {
    reloj_.setInterval(10);
    QObject::connect(&reloj_, &QTimer::timeout, [this, accion] {
      auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
      if (!w || !w->isVisible()) return;
      reloj_.stop();
      accion(w);
    });
    reloj_.start();
  }

 private:
  QTimer reloj_;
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
      textos << caja->formulario().control<QWidget>(u"txtMensaje")->property("plainText").toString();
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
