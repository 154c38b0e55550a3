#pragma once

#include <QString>
#include <map>

#include "com/Objeto.h"
#include "declarants/cZunoDeclarante.h"
#include "printing/FormularioPdf560.h"

// A return of model 560 from 2015 as the filling reads it: its fields by name.
class DeclaracionPrueba : public com::Objeto {
 public:
  std::map<QString, Variant> campos;
  QString nombreClase() const override { return QStringLiteral("cZuno560_2015"); }
  Variant invocar(const QString& miembro, com::Invocacion, std::span<Variant>) override;
};

// A return of 2016 with every amount, its declarant, and the options of a
// copy presented on 20/04/2016 for the second quarter (its caption in the
// current language).
DeclaracionPrueba DeclaracionConocida();
void DeclaranteConocido(cZunoDeclarante& declarante);
OpcionesPdf560 OpcionesConocidas(const QString& ejemplar);

// The template folder the build made, and its fiscal years.
QString RutaPdfsPrueba();
constexpr int PrimerEjercicioPdf = ZUNO_PRIMER_EJERCICIO_PDF;
constexpr int UltimoEjercicioPdf = ZUNO_ULTIMO_EJERCICIO_PDF;
