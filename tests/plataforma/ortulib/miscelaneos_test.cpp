/*
 * Creates a library component by class name, calls its members by name and checks tax numbers,
 * bank accounts, padding, localised names and online pages. Each test points the shared entorno()
 * at a settings file in its own temporary folder and at a page opener that only records addresses.
 * Where settings matter, they are written before the call that reads them, and the idioma property
 * picks the language: 0 for Spanish, 1000 for Basque.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "com/Biblioteca.h"
#include "ortulib/Entorno.h"
#include "ortulib/Ortulib.h"
#include "variant/VariantArray.h"

using plataforma::Error;
using plataforma::Integer;
using plataforma::Variant;
using plataforma::VariantArray;

namespace {

class Miscelaneos : public ::testing::Test {
 protected:
  // Runs before the first fixture object exists, which matters because misc is created by class
  // name in a member initialiser, ahead of SetUp.
  static void SetUpTestSuite() { ortulib::registrar(); }

  void SetUp() override {
    ortulib::entorno().ajustes = carpeta.filePath("SvrOrtuLib.ini");
    // Takes the place of a browser and answers with paginaSeAbre, so a test can act out a page
    // that fails to open.
    ortulib::entorno().abrirPagina = [this](const QUrl& url) {
      abiertas << url.toString();
      return paginaSeAbre;
    };
  }
  void TearDown() override { ortulib::entorno().ajustes.clear(); }

  QTemporaryDir carpeta;
  com::Referencia misc = com::Biblioteca::crearObjeto("SvrOrtuLib.cMiscelaneos");
  QStringList abiertas;
  bool paginaSeAbre = true;
};

// The bank list as the library gives it: (field, row), rows from 1, an empty last field.
Variant listaDeBancos(std::initializer_list<Variant> codigos) {
  // Bounds are inclusive: three codes give rows 0 to 3, with row 0 left unfilled.
  VariantArray lista(0, 2, 0, static_cast<int>(codigos.size()));
  int fila = 0;
  for (const Variant& codigo : codigos) {
    lista(0, ++fila) = codigo;
    lista(1, fila) = "BANCO";
  }
  return Variant(lista);
}

}  // namespace

// For persons, 12345678 leaves 14 on division by 23, which gives Z. A leading X, Y or Z counts as
// 0, 1 or 2, so Y1234567 is taken as 11234567, remainder 10, letter X. Outer spaces and lower case
// are accepted, an inner space is not.
TEST_F(Miscelaneos, TaxNumbersOfPersonsForeignersAndCompanies) {
  // For companies, take 6471783: the 2nd, 4th and 6th digits add up to 13, and the others, doubled
  // and with their digits summed, to 19; 32 needs 8 to reach 40. Initial B takes only the digit, P
  // only the letter, G either 8 or H.
  const struct {
    const char* nif;
    bool valido;
  } casos[] = {
      {"12345678Z", true},   {"00000000T", true},   {" 12345678z ", true}, {"12345678A", false},
      {"1234567Z", false},   {"123456789", false},  {"", false},           {"12345678 Z", false},
      {"X1234567L", true},   {"Y1234567X", true},   {"Z1234567R", true},   {"X1234567X", false},
      {"K1234567L", true},   {"M1234567L", true},   {"L1234567A", false},  {"M12345678", false},
      {"B64717838", true},   {"B64717839", false},  {"B6471783H", false},  {"A58818501", true},
      {"P0800000B", true},   {"P08000002", false},  {"Q2826000H", true},   {"N0123456F", true},
      {"G28156008", true},   {"G2815600H", true},   {"G2815600A", false},  {"I1234567D", false},
      {"B647178X8", false},
  };
  for (const auto& c : casos) EXPECT_EQ(misc.llamar("ValidaNifCif", {c.nif}).toBool(), c.valido) << c.nif;
}

// Results are 0 for correct, 1 for a blank or short part, 2 for a bank not listed and 3 for wrong
// control digits. For 2100 0418 the weights 4, 8, 5, 10, 9, 7, 3, 6 give 95, remainder 7 on
// division by 11, and 11 - 7 is the first digit, 4.
TEST_F(Miscelaneos, AccountIsCheckedAgainstTheBankListThenItsControlDigits) {
  // 182 is held as a number, without its leading zero, and must still match the text 0182.
  const Variant bancos = listaDeBancos({"0049", "2100", Variant(static_cast<plataforma::Long>(182))});
  const struct {
    const char *entidad, *oficina, *dc, *cuenta;
    int resultado;
  } casos[] = {
      {"2100", "0418", "45", "0200051332", 0},
      {"2100", "0418", "41", "0010000005", 0},  // 11 - sum mod 11 = 10 gives 1
      {"2100", "0418", "40", "0010000003", 0},  // 11 gives 0
      {"0182", "0418", "71", "0010000005", 0},  // a code held as a number
      {"2100", "0418", "46", "0200051332", 3},
      {"2100", "0418", "55", "0200051332", 3},
      {"2100", "0419", "45", "0200051332", 3},
      {"9999", "0418", "45", "0200051332", 2},
      {"2100", "38  ", "  ", "          ", 1},
      {"2100", "0418", "45", "020005133", 1},
      {"", "", "", "", 1},
  };
  for (const auto& c : casos)
    EXPECT_EQ(misc.llamar("validarCta", {bancos, c.entidad, c.oficina, c.dc, c.cuenta, true, false}).toInteger(),
              c.resultado)
        << c.entidad << ' ' << c.oficina << ' ' << c.dc << ' ' << c.cuenta;
  const Variant sinBancos = Variant::null();
  EXPECT_EQ(misc.llamar("validarCta", {sinBancos, "2100", "0418", "45", "0200051332", true, false}).toInteger(), 2);
}

// Fills on the right and cuts what is too long: '12345' at length 4 becomes '1234'.
TEST_F(Miscelaneos, PaddingGivesExactlyTheLength) {
  const struct {
    const char* texto;
    Integer longitud;
    const char *relleno, *resultado;
  } casos[] = {
      {"38", 4, " ", "38  "}, {"", 2, " ", "  "}, {"2100", 4, " ", "2100"},
      {"12345", 4, " ", "1234"}, {"A", 3, "0", "A00"}, {"A", 0, " ", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(misc.llamar("rellena", {c.texto, c.longitud, c.relleno}).toString(), c.resultado) << c.texto;
}

TEST_F(Miscelaneos, DepartmentNameInEachLanguageFromTheSettings) {
  misc.asignar("idioma", Integer(1000));
  EXPECT_EQ(misc.leer("Korvalis").toString(), "Lorvenako Foru Aldundia");
  misc.asignar("idioma", Integer(0));
  EXPECT_EQ(misc.leer("Korvalis").toString(), QString::fromUtf8("Diputación Foral de Lorvena"));

  {
    QSettings ajustes(ortulib::entorno().ajustes, QSettings::IniFormat);
    ajustes.setValue("Korvalis/cas", QString::fromUtf8("Departamento de Hacienda y Finanzas"));
    ajustes.setValue("Korvalis/eus", "Ogasun eta Finantza Saila");
  }
  // The same object must now give the new name, so the one it returned earlier may not be kept.
  EXPECT_EQ(misc.leer("Korvalis").toString(), "Departamento de Hacienda y Finanzas");
  misc.asignar("idioma", Integer(1000));
  EXPECT_EQ(misc.leer("Korvalis").toString(), "Ogasun eta Finantza Saila");
}

TEST_F(Miscelaneos, OnlinePagesOpenTheAddressOfTheLanguage) {
  {
    QSettings ajustes(ortulib::entorno().ajustes, QSettings::IniFormat);
    ajustes.setValue("AccesoAyuOnline/eus", "https://laguntza.example/sarrera");
    ajustes.setValue("MostrarOnlineInfo/cas", "https://ayuda.example/servicio");
  }
  misc.asignar("idioma", Integer(1000));
  misc.asignar("Parent", plataforma::Long(0));
  misc.llamar("AccesoAyuOnline");
  misc.asignar("idioma", Integer(0));
  misc.llamar("MostrarOnlineInfo");
  // No Spanish address was set for this member, so it falls back to a default, of which only the
  // ending is checked.
  misc.llamar("AccesoAyuOnline");
  ASSERT_EQ(abiertas.size(), 3);
  EXPECT_EQ(abiertas[0], "https://laguntza.example/sarrera");
  EXPECT_EQ(abiertas[1], "https://ayuda.example/servicio");
  EXPECT_TRUE(abiertas[2].endsWith("idioma=c")) << abiertas[2].toStdString();

  paginaSeAbre = false;
  try {
    misc.llamar("MostrarOnlineInfo");
    FAIL();
  } catch (const Error& e) {
    EXPECT_TRUE(e.description().contains("https://ayuda.example/servicio")) << e.what();
  }
}

// The settings file may be changed by anyone: an address that is no web page is not opened.
TEST_F(Miscelaneos, AnOnlinePageAddressThatIsNoWebPageIsNotOpened) {
  // Other schemes, a bare path, an https address without a host and one lacking its colon must
  // each be refused.
  for (const char* hostil : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "smb://servidor/recurso",
                             "https://", "", "http//ayuda.example"}) {
    {
      QSettings ajustes(ortulib::entorno().ajustes, QSettings::IniFormat);
      ajustes.setValue("AccesoAyuOnline/cas", hostil);
    }
    try {
      misc.llamar("AccesoAyuOnline");
      ADD_FAILURE() << hostil;
    } catch (const Error& e) {
      EXPECT_TRUE(e.description().contains("no es una página web")) << e.what();
    }
  }
  // The opener must not have been reached in any round: raising the error after calling it would
  // not be enough.
  EXPECT_TRUE(abiertas.isEmpty()) << abiertas.join(' ').toStdString();
}

TEST_F(Miscelaneos, ClassesAreFoundByNameWithoutRegardToCase) {
  EXPECT_EQ(com::Biblioteca::crearObjeto("svrortulib.CSAVEASRESTORE").nombreClase(), "cSaveAsRestore");
  try {
    misc.llamar("NoExiste");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), plataforma::errores::MiembroNoAdmitido);
  }
}
