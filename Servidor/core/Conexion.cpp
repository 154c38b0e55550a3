/*
 * Makes the connection on first call and answers that same object afterwards.
 */
#include "core/Conexion.h"

cZunoConexionDAO& gConexion() {
  static cZunoConexionDAO conexion;
  return conexion;
}
