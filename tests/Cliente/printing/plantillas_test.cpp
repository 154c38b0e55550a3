/*
 * Checks the blank 560 forms before any value is put into them. For each fiscal year and copy it
 * opens the template, counts the placeholder tokens in the content strings, then counts them again
 * in the words read from the page. A second test reads the four copies of the last year as plain
 * text and looks for the captions in both languages.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "LecturaPdf.h"
#include "Pdf560Prueba.h"

namespace {

// Copy codes that PlantillaPdf560 turns into a file path; BA is the one expected to hold SINING.
const QStringList Ejemplares = {QStringLiteral("BO"), QStringLiteral("AD"), QStringLiteral("IN"), QStringLiteral("BA")};

// Compared character by character with the templates. No token may be contained in another,
// because the substring counts below would then give 2 for the shorter one.
const char* const Fichas[] = {
    "FECHAPRESENTACION", "DNI123DNI",       "Nombre",          "ES000PPXXNNND",   "Direccion",
    "ano1",              "ano2",            "ano3",            "ano4",            "per1",
    "per2",              "BASEIMPO12301BI", "BASEREUCC1230BR", "BASELIQU12301BL", "BASETIPO12301TI",
    "SINING",            "BASEINT123012CI", "BIMWH12301BIMWH", "CUOTAMWH1234CUM", "TIPWH12301BITIP",
    "BASEINT12301CIN",   "CUOTAINT2301TOT", "CUOTAINT1234TOT", "CUOTAINTTOT1234",
};

// Every fiscal year from 2015 to the last one of the read database has the
// four copies; each holds each token once, as a whole string of its content
// and nowhere inside another text ("SINING" on the bank copy alone).
TEST(PlantillasPdf560, EveryYearAndCopyHoldsEachTokenOnce) {
  for (int ejercicio = PrimerEjercicioPdf; ejercicio <= UltimoEjercicioPdf; ++ejercicio) {
    for (const QString& ejemplar : Ejemplares) {
      const QString plantilla = PlantillaPdf560(RutaPdfsPrueba(), ejercicio, ejemplar);
      SCOPED_TRACE(plantilla.toStdString());
      // Stops the whole test at the first missing template, as the readers below need the file.
      ASSERT_TRUE(QFileInfo(plantilla).isFile());
      std::string informe;
      EXPECT_TRUE(ComprobarPdf(plantilla, informe)) << informe;
      const std::vector<std::string> cadenas = CadenasContenido(plantilla);
      const std::vector<PalabraPdf> palabras = PalabrasPdf(plantilla);
      for (const char* ficha : Fichas) {
        const long esperadas = (std::string_view(ficha) == "SINING" && ejemplar != u"BA") ? 0 : 1;
        EXPECT_EQ(std::ranges::count(cadenas, std::string(ficha)), esperadas) << ficha;
        // Together with the exact count above, this shows that the one string containing the token
        // is the token itself and not a longer text.
        EXPECT_EQ(std::ranges::count_if(cadenas, [&](const std::string& c) { return c.find(ficha) != std::string::npos; }),
                  esperadas)
            << ficha;
        // Repeats the count on the words as laid out on the page.
        EXPECT_EQ(std::ranges::count_if(palabras, [&](const PalabraPdf& p) { return p.texto.contains(QLatin1String(ficha)); }),
                  esperadas)
            << ficha;
      }
    }
  }
  // The folders just outside the range must be absent, so adding a year without moving the
  // constants fails here.
  EXPECT_FALSE(QFileInfo::exists(RutaPdfsPrueba() + QStringLiteral("/%1").arg(PrimerEjercicioPdf - 1)));
  EXPECT_FALSE(QFileInfo::exists(RutaPdfsPrueba() + QStringLiteral("/%1").arg(UltimoEjercicioPdf + 1)));
}

// The form reads in both languages, accents and all, and each copy says which it is.
TEST(PlantillasPdf560, CaptionsAreBilingualWithTheirAccents) {
  const std::pair<const char*, const char*> bandas[] = {
      {"BO", "Zirriborroa, ez du balio aurkezteko / Borrador, no válido para su presentación"},
      {"AD", "Administrazioaren alea / Ejemplar para la Administración"},
      {"IN", "Interesatuaren alea / Ejemplar para el interesado"},
      {"BA", "Bankuaren alea / Ejemplar para la entidad colaboradora"},
  };
  for (const auto& [ejemplar, banda] : bandas) {
    const QString texto = TextoPdf(PlantillaPdf560(RutaPdfsPrueba(), UltimoEjercicioPdf, QString::fromLatin1(ejemplar)));
    SCOPED_TRACE(ejemplar);
    for (const char* rotulo :
         {"Impuesto especial sobre la electricidad", "Elektrizitatearen gaineko zerga berezia", "Fecha de presentación",
          "Apellidos y nombre o razón social", "Código de actividad y del establecimiento (CAE)", "Cuota íntegra total",
          "Likidazioa / Liquidación", banda})
      EXPECT_TRUE(texto.contains(QString::fromUtf8(rotulo))) << rotulo;
    // Compares two truth values: the caption must be on BA and missing from the other three.
    EXPECT_EQ(texto.contains(QStringLiteral("Ordainketarik gabe / Sin ingreso")), std::string_view(ejemplar) == "BA");
  }
}

}  // namespace
