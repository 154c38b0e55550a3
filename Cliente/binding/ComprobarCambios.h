#pragma once

#include <QList>
#include <QStringList>

#include "variant/Variant.h"

class QWidget;

// The change detection, run when a box of a window or page is left. Every text
// box (name beginning "txt") and numeric box (name beginning "cnu", any case)
// of `controles` but the read-only numeric boxes (they show computed amounts)
// and the closed boxes of the production pages (they keep what their fields
// hold), in their order, is written into the record of the typology
// through the binder the model catalogue names for it; a box whose text
// differs from the value the record held marks the record modified (for the
// declarant, typology 0, the window `frm` is then asked to PresentaBotones);
// a box whose field the binder does not store (a computed amount such as a
// quota, a name shown for a code, a box of no field) marks nothing.
// The bases whose tags `recalcular` lists recompute their line's quota and
// count as changed whatever they hold. Then each record of the catalogue's
// models that is marked modified is shown again by its window, when that
// window is open; no window is opened for it. `frm` is the calling window,
// or nullptr for a page.
void ComprobarCambios(plataforma::Long Tipologia, QWidget* frm, const QList<QWidget*>& controles,
                      const QStringList& recalcular = {});
