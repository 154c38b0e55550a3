#pragma once

#include <QString>

// The program's string table: the Spanish text of id n, its Basque text at
// n + 1000. Texts keep their blanks. An id the table does not hold is
// error 326, naming the id.
QString Cadena(int id);

// The text of id in the current language: Cadena(id + BaseIdioma).
QString CadenaIdioma(int id);

// The first text for Spanish, the second for Basque.
QString IDI(const QString& castellano, const QString& euskera);
