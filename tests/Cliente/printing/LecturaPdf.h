#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// A word of a PDF page as pdftotext -bbox reads it back: its text and its box
// in points from the page's top-left corner.
struct PalabraPdf {
  QString texto;
  double xMin, yMin, xMax, yMax;
};

// The words of every page of the file, in reading order.
std::vector<PalabraPdf> PalabrasPdf(const QString& fichero);
// The text of the file in its layout (pdftotext -layout).
QString TextoPdf(const QString& fichero);
// What qpdf --check and poppler's pdffonts say of the file, and whether both found it sound.
bool ComprobarPdf(const QString& fichero, std::string& informe);
// The resolution each picture of the file prints at (pdfimages -list), the
// lower of its two, in dots per inch.
std::vector<int> ResolucionesImagenesPdf(const QString& fichero);
// The string operands of every page's content, decoded.
std::vector<std::string> CadenasContenido(const QString& fichero);
// The bytes of a file, empty when it cannot be read.
QByteArray ContenidoFichero(const QString& fichero);
