#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QScopeGuard>
#include <QString>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QWidget;
class frmZunoImp;

// Answers every modal window that shows while the screenshots are taken and
// says each on stderr, after the look set for it: the print dialog through the action set for it
// (cancelled when none is), a file choice with the file set for it, a message
// box by Aceptar, any other window by rejecting it. A watchdog thread ends the program with a failure line when
// nothing moves on for `limite`: the event loop stands still, or a window
// stays open once answered; `alFallar` runs first.
class Modales : public QObject {
 public:
  Modales(std::chrono::seconds limite, std::function<void()> alFallar);
  ~Modales() override;
  Modales(const Modales&) = delete;
  Modales& operator=(const Modales&) = delete;

  // The action on the next print dialog, until the guard answered goes.
  [[nodiscard]] auto alDialogo(std::function<void(frmZunoImp*)> accion) {
    accion_ = std::move(accion);
    return qScopeGuard([this] { accion_ = nullptr; });
  }

  // A look at the next modal window, taken before it is answered, until the guard answered goes.
  [[nodiscard]] auto alVer(std::function<void(QWidget*)> ver) {
    ver_ = std::move(ver);
    return qScopeGuard([this] { ver_ = nullptr; });
  }

  // The file typed into the next file choice, until the guard answered goes.
  [[nodiscard]] auto alFichero(QString fichero) {
    fichero_ = std::move(fichero);
    return qScopeGuard([this] { fichero_.clear(); });
  }

  // The title and the visible texts of a window, on one line.
  static QString describir(const QWidget* ventana);

 private:
  void mirar();
  // Answers the window, after the look set for it; says how.
  QString responder(QWidget* ventana);
  QString responderSolo(QWidget* ventana);
  // Marks a step on (`avanza`) and the window answered that is open now.
  void latir(const QString& abierta = {}, bool avanza = true);
  void vigilar(std::stop_token parar);

  QTimer reloj_;
  QList<QPointer<QWidget>> respondidas_;
  QPointer<QWidget> arriba_;  // the modal window on top at the last look
  std::function<void(frmZunoImp*)> accion_;
  std::function<void(QWidget*)> ver_;
  QString fichero_;
  const std::chrono::seconds limite_;
  const std::function<void()> alFallar_;
  std::mutex mutex_;
  std::condition_variable_any cambio_;
  std::chrono::steady_clock::time_point pulso_;
  QString abierta_;  // the window answered and still open
  std::jthread vigia_;
};
