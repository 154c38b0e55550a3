#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ventanas/frmZunoMsgBox.h"

// While it lives, looks every 10 ms at the modal window on top and hands it,
// when it shows and is of type W (given a class name, of that class), to
// `atender`; once `atender` answers true it looks no more.
template <class W = QWidget>
class Vigia {
 public:
  explicit Vigia(std::function<bool(W*)> atender, const char* clase = nullptr) {
    reloj_.setInterval(10);
    QObject::connect(&reloj_, &QTimer::timeout, [this, clase, atender = std::move(atender)] {
      auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
      if (!w || !w->isVisible() || (clase && !w->inherits(clase))) return;
      if (atender(w)) reloj_.stop();
    });
    reloj_.start();
  }
  // Whether `atender` answered true.
  bool hecha() const { return !reloj_.isActive(); }

 private:
  QTimer reloj_;
};

// Runs `accion` on the first modal window of type W (given a class name, of
// that class) that shows while it lives, as a user would act on it; the
// window's own event loop runs meanwhile.
template <class W = QWidget>
class SiSeAbre {
 public:
  explicit SiSeAbre(std::function<void(W*)> accion) : SiSeAbre(nullptr, std::move(accion)) {}
  SiSeAbre(const char* clase, std::function<void(W*)> accion)
      : vigia_(
            [accion = std::move(accion)](W* w) {
              accion(w);
              return true;
            },
            clase) {}
  // Whether the window came and was answered.
  bool vista() const { return vigia_.hecha(); }

 private:
  Vigia<W> vigia_;
};

// Keeps `algo` until the test in progress ends.
inline void HastaElFinDelTest(std::shared_ptr<void> algo) {
  struct AlTerminar : ::testing::EmptyTestEventListener {
    std::vector<std::shared_ptr<void>> guardados;
    void OnTestEnd(const ::testing::TestInfo&) override { guardados.clear(); }
  };
  static AlTerminar* const fin = [] {
    auto* f = new AlTerminar;
    ::testing::UnitTest::GetInstance()->listeners().Append(f);
    return f;
  }();
  fin->guardados.push_back(std::move(algo));
}

// As SiSeAbre, for the test in progress: a window that never comes is no
// longer awaited once the test ends.
template <class W>
void AlAbrirse(std::function<void(W*)> accion) {
  HastaElFinDelTest(std::make_shared<SiSeAbre<W>>(std::move(accion)));
}

// Types `ruta` (a name in the dialog's folder, or a full path) into the name
// box of a file dialog as a user would, once the box has the focus (a box
// without it keeps the list's earlier selection); true once the dialog holds
// that file, with the dialog's default suffix where it has none, and only it.
// Call again until then.
inline bool TeclearFichero(QFileDialog* d, const QString& ruta) {
  auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!nombre->hasFocus()) {
    d->activateWindow();
    nombre->setFocus();
    return false;
  }
  if (nombre->text() != ruta) nombre->setText(ruta);
  QString fichero = d->directory().absoluteFilePath(ruta);
  if (QFileInfo(fichero).suffix().isEmpty() && !d->defaultSuffix().isEmpty()) fichero += u'.' + d->defaultSuffix();
  return d->selectedFiles() == QStringList{fichero};
}

// The text that a message box of the program shows.
inline QString TextoDelMensaje(QWidget* caja) {
  return static_cast<frmZunoMsgBox*>(caja)->formulario().control<QPlainTextEdit>(u"txtMensaje")->toPlainText();
}

// While it lives, each modal window that opens (given a class name, of that
// class) fails the test, saying what the window says, and is closed: nothing
// asks or complains on the way.
class SinModales {
 public:
  explicit SinModales(const char* clase = nullptr)
      : vigia_(
            [](QWidget* m) {
              QStringList dice;
              for (const QPlainTextEdit* t : m->findChildren<QPlainTextEdit*>()) dice << t->toPlainText();
              for (const QTreeWidget* l : m->findChildren<QTreeWidget*>())
                for (int i = 0; i < l->topLevelItemCount(); ++i) dice << l->topLevelItem(i)->text(0);
              ADD_FAILURE() << "a modal window opened: " << m->objectName().toStdString() << ": "
                            << dice.join(u'|').toStdString();
              m->close();
              return false;
            },
            clase) {}

 private:
  Vigia<> vigia_;
};

// Answers the program's message boxes as they come, in order: 1 Aceptar,
// 2 Cancelar; keeps their texts.
class Respuestas {
 public:
  explicit Respuestas(QList<int> respuestas)
      : pendientes_(std::move(respuestas)), vigia_([this](frmZunoMsgBox* caja) {
          if (pendientes_.isEmpty()) return false;
          textos << TextoDelMensaje(caja);
          if (pendientes_.takeFirst() == 1) caja->Aceptar();
          else caja->Cancelar();
          return false;
        }) {}
  QStringList textos;

 private:
  QList<int> pendientes_;
  Vigia<frmZunoMsgBox> vigia_;
};

#include <QString>
#include <ostream>

// Texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
