#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The faults of a window as a user sees it: a visible control outside its
// window or its container, a button with neither a caption nor a picture
// (a picture button also without a tooltip), a caption wider than its
// control in the control's font, a "&" that shows.
QStringList Faltas(QWidget* ventana, const QString& donde);
