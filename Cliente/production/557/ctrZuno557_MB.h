#pragma once

#include "production/PaginaProduccion.h"

// The spirits-movement page of a model-557 return: for six spirits
// products, their codes, fifteen rows of stocks, entries and exits (those
// with duty in real volume and in pure alcohol), the difference row and the
// receptions. The production row reads "ELABORADO" before 2009 and
// "FABRICADO" from 2009 (ctrZuno557_MB_New2009).
extern const DisenoPagina ctrZuno557_MB;
extern const DisenoPagina ctrZuno557_MB_New2009;
