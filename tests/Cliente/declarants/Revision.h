#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// The faults of a window as a user sees it: a visible control outside its
// window or its container, a button with neither a caption nor a picture
// (a picture button also without a tooltip), a caption wider than its
// control in the control's font, a text a box shows and the user does not
// type wider than the box, a "&" that shows.
QStringList Faltas(QWidget* ventana, const QString& donde);

// The captions inside `zona` (a window or a page) that do not stand clear,
// in both places measured in `zona`: each caption's text as its font draws
// it (wrapped and aligned in its label) stands inside its label, runs into
// no other caption and crosses no line of the frames and rules.
QStringList Solapes(QWidget* zona);

// The four lines of a frame's outline, named after it, in the coordinates of `en`.
QList<std::pair<QString, QRect>> LineasDe(const QWidget* forma, const QWidget* en);
