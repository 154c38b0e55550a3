/*
 * Keeps at most one override cursor and a count of nested database guards; only a Reloj that found
 * no override cursor removes it, so inner guards leave the hourglass to the outer one.
 */
#include "ventanas/Puntero.h"

#include <QApplication>

namespace {
int enBaseDatos = 0;
}

void PunteroReloj() {
  if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void PunteroNormal() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

Reloj::Reloj() : habia_(QApplication::overrideCursor() != nullptr) { PunteroReloj(); }

Reloj::~Reloj() {
  if (!habia_) PunteroNormal();
}

EnBaseDatos::EnBaseDatos() { ++enBaseDatos; }

EnBaseDatos::~EnBaseDatos() { --enBaseDatos; }

bool EnBaseDatos::activo() { return enBaseDatos > 0; }
