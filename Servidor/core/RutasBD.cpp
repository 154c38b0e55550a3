/*
 * Defines the storage behind the library-wide database paths, both empty until set.
 */
#include "core/RutasBD.h"

QString gMdbMod;
QString gMdbLec;
