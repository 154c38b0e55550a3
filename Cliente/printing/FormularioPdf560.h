#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <vector>

#include "com/Objeto.h"
#include "servicios/Contexto.h"

// The filled PDF forms of model 560 from fiscal year 2015. A template of the
// PDF folder ("<year>/Lor-560_<copy>.pdf") holds each value's token once, as
// a string of its page's content; the filling replaces each token by its
// value, at its place, and qpdf writes the filled file, which the desktop's
// PDF viewer then shows.

// What the print options give the filling of one copy.
struct OpcionesPdf560 {
  QString Ejemplar;           // the copy code: "BO" draft, "AD" administration, "IN" taxpayer, "BA" bank
  QString FechaPresentacion;  // as typed in the print dialog, in the language's date order
  QString Periodicidad;       // the period's caption, as the list of returns shows it
};

// A token of the form and the value that takes its place. A value aligned on
// the right is padded with blanks to the token's length, and a longer one is
// shifted left by its extra characters: such tokens are set in a fixed-pitch font.
struct ValorFicha {
  const char* ficha;
  QString valor;
  bool derecha = false;
};

// The values of the tokens of a copy, in the form's order, read by field name
// from the declarant (NIF, Nombre, Domicilio, Numero, Piso, Mano, Letra,
// Munici, Provin) and from the return of model 560 from 2015 (Ejercicio, CAE
// and its amounts and rates).
std::vector<ValorFicha> ValoresPdf560(com::Objeto& declarante, com::Objeto& declaracion, const OpcionesPdf560& opciones);

// The two characters of the period's boxes: a quarter's digit and "T", or the
// period number in two digits (12 for the year).
QString DigitosPeriodo560(const QString& periodicidad);

// The template of the fiscal year and copy in the PDF folder `rutaPdfs`.
QString PlantillaPdf560(const QString& rutaPdfs, Long ejercicio, const QString& ejemplar);
// The file a filled copy is written to in `carpeta`, named as a print file
// is, with the copy last: the model, the fiscal year, the period (a quarter
// "2T", a month "03", the year "0A"), the declarant's NIF and the copy.
QString SalidaPdf560(const QString& carpeta, Long ejercicio, const QString& periodicidad, const QString& nif,
                     const QString& ejemplar);
// The user's folder of filled forms; empty when it cannot be had for the user alone.
QString CarpetaPdf560();

// Fills `plantilla` with the values into `salida`: every token of the values
// is found once in the template and replaced there, and nothing else changes;
// the value is never searched for tokens. The file is written whole or not at
// all, never through a link put in its place. A missing template or year
// folder, a damaged template and a file that cannot be written raise an error
// that names the file, in the user's language.
void RellenarPlantillaPDF(const QString& plantilla, const QString& salida, const std::vector<ValorFicha>& valores);

// Opens a file in the desktop's viewer; false when nothing could show it.
using AbrirDocumento = std::function<bool(const QUrl&)>;
bool AbrirEnEscritorio(const QUrl& documento);

// Fills the copy's form from the PDF folder into `carpeta` and opens it with
// `abrir`; answers the filled file. Raises the errors above, and one naming
// the file when nothing could show it.
QString RellenarPdf560(com::Objeto& declarante, com::Objeto& declaracion, const OpcionesPdf560& opciones,
                       const QString& rutaPdfs, const QString& carpeta, const AbrirDocumento& abrir);

// One copy of a print job: fills the copy's form from the program's PDF
// folder into `carpeta` and opens it in the desktop's viewer. A failure to
// fill is said in a message naming the file, and the job goes on with its
// next copy; a copy no viewer could show is answered with its file, for the
// job to say once (AvisarSinVisor).
struct CopiaPdf560 {
  enum Estado { Abierta, SinVisor, Fallida } estado;
  QString fichero;
};
CopiaPdf560 ImprimirPDF560(com::Objeto& declarante, com::Objeto& declaracion, const OpcionesPdf560& opciones,
                           const QString& carpeta, const AbrirDocumento& abrir = AbrirEnEscritorio);
// One message naming the folder and the filled forms no viewer could show; none for no file.
void AvisarSinVisor(const QStringList& ficheros);
