#pragma once

#include <QString>

#include "com/Referencia.h"

// The entry point that every server library exports: creates an object of a
// class it offers, or answers nullptr.
extern "C" {
typedef com::Objeto* (*FuncionCrearObjeto)(const char* nombreClaseUtf8);
}
#define COM_NOMBRE_FUNCION_CREAR "comCrearObjeto"

namespace com {

// Server libraries loaded into the process, and objects created by class name.
class Biblioteca {
 public:
  // Loads a server library and keeps it loaded; an error names the file.
  static void cargar(const QString& ruta);
  // An in-process server, registered by its entry point.
  static void registrarServidor(FuncionCrearObjeto crear);
  // Creates an object by class name; error 429 names an unknown class.
  static Referencia crearObjeto(const QString& nombreClase);
};

}  // namespace com
