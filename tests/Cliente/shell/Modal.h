#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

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

#include <QString>
#include <ostream>

// Texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
