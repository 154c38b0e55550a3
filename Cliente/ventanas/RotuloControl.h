#pragma once

#include <QString>
#include <functional>
#include <span>

#include "ventanas/Formulario.h"

// How a message names a box of a window: by the captions the design shows.

// A caption as a sentence names it: without its access letter, its closing
// point or colon, and in small letters when it shows in capitals.
QString EnFrase(const QString& rotulo);

// The caption of the row of `caja`: of the labels of `diseno` left of it in
// its container that share its height, the one sharing the most whose
// caption `rotulo` gives (an empty caption passes the label over).
QString RotuloDeFila(std::span<const Control> diseno, const Control& caja,
                     const std::function<QString(const Control&)>& rotulo);
