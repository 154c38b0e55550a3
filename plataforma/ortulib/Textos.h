#pragma once

#include <QString>

#include "variant/Variant.h"

namespace ortulib {

// The component's own texts, in Spanish (idioma 0) and Basque (any other idioma).
enum class Texto {
  TituloBackup,
  TituloRestore,
  CarpetaNoCreada,
  SinMarca,
  NoEsCopia,
  CopiaDanada,
  MismoArchivo,
  CopiaFallida,
  CopiaNoGuardada,
  RestoreNoHecho,
  ArchivoOcupado,
  PaginaNoAbierta,
  ConfirmarRestore,
  DireccionNoWeb,
};

QString texto(Texto t, plataforma::Integer idioma);

// A failure of the component (path or file access, number 75), as the program reports it.
plataforma::Error error(const QString& descripcion);

}  // namespace ortulib
