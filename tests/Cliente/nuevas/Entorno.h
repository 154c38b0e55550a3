#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "BasesServidor.h"
#include "Modal.h"
#include "ortulib/Ortulib.h"
#include "servicios/Contexto.h"
#include "servicios/Periodos.h"
#include "variant/VariantArray.h"
#include "ventanas/frmZunoMsgBox.h"

// The databases of one test, with the program pointed at them and its folder
// in the same temporary folder.
struct Entorno : BasesServidor {
  Entorno() {
    ortulib::registrar();
    Contexto& c = contexto();
    c.CarpetaPrograma = carpeta.path();
    c.RutaMdbMod = mod;
    c.RutaMdbLec = lec;
    c.BaseIdioma = 0;
    Limites() = {2000, 2016, 12};
  }
  // Stores a declarant (slots 1 to 15 of the declarant array); answers its code.
  Long declarante(const QList<Variant>& campos) const {
    plataforma::VariantArray a(0, 15);
    for (int k = 0; k < campos.size(); ++k) a(k + 1) = campos[k];
    return crear("svrZuno.cZunoDeclarante").llamar("GuardarDeclarante", {Variant(a)}).toLong();
  }
  Variant cargar(Long codigo) const {
    std::vector<Variant> argumentos{codigo, Variant()};
    crear("svrZuno.cZunoDeclarante").llamarRef("CargarDeclarante", argumentos);
    return argumentos[1];
  }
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
