#pragma once

#include <QString>

// A folder of the user's own under the program's folder of the user's data
// (QStandardPaths): `nombre` inside it, or the folder itself for an empty
// name; made for the user alone when missing. Empty when it cannot be had so
// (it is a link, or another user's, or others may write into it).
QString CarpetaPropia(const QString& nombre = {});
