#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// The faults of a window as a user sees it: a visible control outside its
// window or its container, a button with neither a caption nor a picture
// (a picture button also without a tooltip), a caption wider than its
// button, a label's text cut by its label's ends, a text a box shows and the
// user does not type cut by the box, a "&" that shows.
QStringList Faltas(QWidget* ventana, const QString& donde);

// The captions inside `zona` (a window or a page) that do not stand clear,
// judged on what each draws (its ink), with the rows where it happens in
// `zona`: a label's text cut by its label's ends, or within a pixel of
// another caption, of a line of a frame or a shape, or of a control, one
// drawn over it or under it.
QStringList Solapes(QWidget* zona);

// The four lines of a frame's outline, named after it, in the coordinates of `en`.
QList<std::pair<QString, QRect>> LineasDe(const QWidget* forma, const QWidget* en);
