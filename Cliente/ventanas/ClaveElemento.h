#pragma once

#include <QString>
#include <QTreeWidgetItem>

// The key each item of a list view or pick list carries: data of column 0
// under RolClave.
constexpr int RolClave = Qt::UserRole;

inline QString Clave(const QTreeWidgetItem* elemento) { return elemento->data(0, RolClave).toString(); }
