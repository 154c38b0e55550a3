#pragma once

#include "com/Registro.h"

// Every class the library offers by name.
const com::Registro& ClasesSvrZuno();
