#pragma once

#include <QList>
#include <span>
#include <vector>

#include "binding/AsignarCampo.h"
#include "com/Campos.h"

class QWidget;

// What the binder takes from a record's field declaration.

// The tags of a typology: one for each field that has a tag, in the order declared.
std::vector<Enlace> EnlacesDeCampos(std::span<const com::Campo> campos);

// Shows the record in the boxes of `controles` whose tag names one of its fields.
void PresentarCampos(const com::Valores& valores, const QList<QWidget*>& controles);
