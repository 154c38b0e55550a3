#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs `accion` on the next modal window once it shows: the tests answer the
// windows that the routines under test show and wait for.
inline void alAparecerModal(std::function<void(QWidget*)> accion) {
  auto* reloj = new QTimer;
  reloj->setInterval(10);
  QObject::connect(reloj, &QTimer::timeout, [reloj, accion] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    reloj->stop();
    reloj->deleteLater();
    accion(modal);
  });
  reloj->start();
}
