/*
 * Keeps a run with modal windows going without a user, using two threads. On the GUI thread a
 * timer looks at the active modal window every 50 ms, and mirar posts one answer to each new one.
 * Each step on is noted by latir under mutex_, and vigilar reads that note from its own thread, so
 * it still works when the event loop is blocked. When the note grows older than limite_, the
 * process ends with code 3.
 */
#include "Modales.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>

#include "printing/frmZunoImp.h"
#include "ventanas/frmZunoMsgBox.h"

Modales::Modales(std::chrono::seconds limite, std::function<void()> alFallar)
    : limite_(limite), alFallar_(std::move(alFallar)), pulso_(std::chrono::steady_clock::now()) {
  reloj_.setInterval(50);
  connect(&reloj_, &QTimer::timeout, this, &Modales::mirar);
  reloj_.start();
  // Started last, once the limit, the callback and the first pulse that it reads are in place.
  vigia_ = std::jthread([this](std::stop_token parar) { vigilar(std::move(parar)); });
}

// The stop request wakes the wait in vigilar at once, and the join ensures the thread is done with
// mutex_ and cambio_ before they are destroyed.
Modales::~Modales() {
  vigia_.request_stop();
  vigia_.join();
}

QString Modales::describir(const QWidget* ventana) {
  QStringList textos{ventana->windowTitle()};
  for (const QWidget* c : ventana->findChildren<QWidget*>()) {
    if (!c->isVisible()) continue;
    if (const auto* e = qobject_cast<const QLabel*>(c)) textos << e->text();
    else if (const auto* t = qobject_cast<const QPlainTextEdit*>(c)) textos << t->toPlainText();
    else if (const auto* t = qobject_cast<const QTextEdit*>(c)) textos << t->toPlainText();
    else if (const auto* l = qobject_cast<const QTreeWidget*>(c))
      for (int i = 0; i < l->topLevelItemCount(); ++i) textos << l->topLevelItem(i)->text(0);
  }
  textos.removeAll(QString());
  return QStringLiteral("%1 (%2)").arg(ventana->objectName(), textos.join(QStringLiteral(" | ")).simplified());
}

// The modal window on top, answered once; while one answered stays open, nothing moves on.
void Modales::mirar() {
  QWidget* ventana = QApplication::activeModalWidget();
  // Having no modal window counts as moving on, so here the limit runs out only if this timer
  // stops firing.
  if (!ventana || !ventana->isVisible()) {
    arriba_ = nullptr;
    return latir();
  }
  if (respondidas_.contains(ventana)) {
    // A window that is on top again after another closed over it is named as the open one, but the
    // clock is not restarted: the time still counts from the last answer.
    if (ventana != arriba_) latir(describir(ventana), false);
    arriba_ = ventana;
    return;
  }
  // A QPointer turns null when its window is destroyed, so a new window at the same address is not
  // taken for an answered one.
  respondidas_.removeAll(nullptr);
  respondidas_.append(ventana);
  const QString dicho = describir(ventana);
  latir(dicho);
  arriba_ = ventana;
  std::fprintf(stderr, "window %s: %s\n", qPrintable(dicho), qPrintable(responder(ventana)));
}

// The look first, from an event of its own as the answer (a timer's slot is not called again while it runs).
QString Modales::responder(QWidget* ventana) {
  if (auto ver = std::exchange(ver_, nullptr)) {
    // The window is the timer's context, so the event is dropped if the window goes first. The
    // look must leave the window alive, as it is answered right after.
    QTimer::singleShot(0, ventana, [this, ventana, ver = std::move(ver)] {
      ver(ventana);
      responderSolo(ventana);
    });
    return QStringLiteral("looked at, then answered");
  }
  return responderSolo(ventana);
}

// Answered from an event of its own, so that the windows the answer opens are
// answered too (a timer's slot is not called again while it runs).
QString Modales::responderSolo(QWidget* ventana) {
  // The particular kinds come before QDialog, and one with nothing set for it falls through: a
  // file dialog without a file ends up rejected.
  if (auto* d = qobject_cast<frmZunoImp*>(ventana); d && accion_) {
    QTimer::singleShot(0, d, [d, accion = std::exchange(accion_, nullptr)] { accion(d); });
    return QStringLiteral("acted on");
  }
  if (auto* f = qobject_cast<QFileDialog*>(ventana); f && !fichero_.isEmpty()) {
    QTimer::singleShot(0, f, [f, fichero = std::exchange(fichero_, QString())] {
      f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fichero);
      // QFileDialog declares accept() protected; the call through QDialog is allowed and, being
      // virtual, still runs the file dialog's own.
      static_cast<QDialog*>(f)->accept();
    });
    return QStringLiteral("file chosen");
  }
  if (auto* m = qobject_cast<frmZunoMsgBox*>(ventana)) {
    QTimer::singleShot(0, m, [m] { m->Aceptar(); });
    return QStringLiteral("accepted");
  }
  if (auto* d = qobject_cast<QDialog*>(ventana)) {
    QTimer::singleShot(0, d, [d] { d->reject(); });
    return QStringLiteral("rejected");
  }
  QTimer::singleShot(0, ventana, [ventana] { ventana->close(); });
  return QStringLiteral("closed");
}

void Modales::latir(const QString& abierta, bool avanza) {
  const std::lock_guard cierre(mutex_);
  if (avanza) pulso_ = std::chrono::steady_clock::now();
  abierta_ = abierta;
}

void Modales::vigilar(std::stop_token parar) {
  std::unique_lock cierre(mutex_);
  while (!parar.stop_requested()) {
    // The predicate is constantly false, so only the timeout or a stop ends the wait. The mutex is
    // released meanwhile, which lets latir in.
    cambio_.wait_for(cierre, parar, std::chrono::seconds(1), [] { return false; });
    if (parar.stop_requested()) return;
    const auto quieto = std::chrono::steady_clock::now() - pulso_;
    if (quieto < limite_) continue;
    std::fprintf(stderr, "FAILED: nothing moved on for %lld s; %s\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(quieto).count()),
                 abierta_.isEmpty() ? "the program does not answer"
                                    : qPrintable(QStringLiteral("the window %1 stays open unanswered").arg(abierta_)));
    std::fflush(stdout);
    // Runs on the watchdog thread with mutex_ held, so the callback must not wait for the GUI
    // thread. _Exit then skips destructors and buffered output, hence the flush above.
    alFallar_();
    std::_Exit(3);
  }
}
