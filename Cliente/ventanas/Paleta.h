#pragma once

#include <QtGui/qrgb.h>

// The program's colours, for windows and prints alike (QColor takes them whole).
namespace paleta {

// Grey: the frames' and columns' captions, the main window's area, the message box and the error report's edge.
inline constexpr QRgb Gris = 0x808080;
// Dark blue: the header's titles, the headings and their rules.
inline constexpr QRgb Azul = 0x0000C0;
// Light grey: a closed box, the header bands and the printed fills.
inline constexpr QRgb GrisCerrado = 0xE0E0E0;
// White: an open box.
inline constexpr QRgb Blanco = 0xFFFFFF;
// Dark grey: the text of a closed box or of a disabled value, readable on the light colours.
inline constexpr QRgb TextoCerrado = 0x404040;

}  // namespace paleta
