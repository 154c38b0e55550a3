/*
 * Supplies fixed inputs for tests of the 560 PDF forms: a return, its declarant and the printing
 * options. The return answers calls by name out of its map of fields, so a test can change or
 * remove a field before handing it over.
 */
#include "Pdf560Prueba.h"

#include "servicios/Periodos.h"

Variant DeclaracionPrueba::invocar(const QString& miembro, com::Invocacion, std::span<Variant>) {
  const auto campo = campos.find(miembro);
  // An unknown name throws instead of giving an empty value, so an absent field is noticed.
  if (campo == campos.end()) throw plataforma::Error::runtime(plataforma::errores::MiembroNoAdmitido, miembro);
  return campo->second;
}

DeclaracionPrueba DeclaracionConocida() {
  DeclaracionPrueba d;
  // The amounts agree: 12345.67 - 345.67 = 12000, 1234.5 x 0.5 = 617.25, and 613.52 + 617.25 + 100
  // = 1330.77.
  d.campos = {
      {"Ejercicio", Long(2016)},          {"CAE", QStringLiteral("ES00020EL001A")},
      {"BaseImp", 12345.67},              {"Reducci", 345.67},
      {"BaseLiq", 12000.0},               {"Tipo", 5.11269632},
      {"CuoInt", 613.52},                 {"BaseImpInd", 1234.5},
      {"BaseImpOtr", 100.0},              {"TipoInd", 0.5},
      {"TipoOtr", 1.0},                   {"CuotaIntInd", 617.25},
      {"CuotaIntOtr", 100.0},             {"CuotaIntTotal", 1330.77},
  };
  return d;
}

void DeclaranteConocido(cZunoDeclarante& declarante) {
  declarante.escribir("NIF", QStringLiteral("12345678Z"));
  // Parentheses and the backslash are special inside PDF strings.
  declarante.escribir("Nombre", QStringLiteral("Iñaki Pérez (Hijos) \\ Ñ"));
  declarante.escribir("Domicilio", QStringLiteral("Kale Nagusia"));
  declarante.escribir("Numero", Long(7));
  declarante.escribir("Piso", QStringLiteral("2"));
  declarante.escribir("Mano", QStringLiteral("D"));
  declarante.escribir("Letra", QStringLiteral("B"));
  declarante.escribir("Munici", QStringLiteral("Lorbaga"));
  declarante.escribir("Provin", Integer(20));
}

OpcionesPdf560 OpcionesConocidas(const QString& ejemplar) {
  return {ejemplar, QStringLiteral("20/04/2016"), DameStringPeriodo(6, 2)};
}

QString RutaPdfsPrueba() { return QStringLiteral(RUTA_PDFS); }
