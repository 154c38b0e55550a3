#pragma once

#include <QApplication>

#include "BasesServidor.h"
#include "VentanasModales.h"
#include "ortulib/Ortulib.h"
#include "servicios/Contexto.h"
#include "servicios/Periodos.h"
#include "variant/VariantArray.h"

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
    LimitesNuevasDeclaraciones() = {2000, 2016, 12};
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
