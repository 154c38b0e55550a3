#include "VentanaProduccion.h"

namespace {

// Where a page's key boxes take their Tab stops.
enum class Claves { TrasBoton, AntesBoton, AlFinal, Fuera };

// A page of a model's return of that fiscal year, and the Tab order it keeps
// with a code in column 1 alone: the stem of its key boxes and list buttons,
// the rows of column 1's boxes top to bottom, the buttons after the columns.
struct OrdenPagina {
  const char* modelo;
  Long tipologia;
  int ejercicio;
  const char* periodo;
  int numero;
  const char* nombre;
  const char* clave;
  int columnas;
  Claves claves;
  std::vector<const char*> filas;
  std::vector<const char*> botones;
};

const std::vector<const char*> Alcohol554 = {"MA_EXINI", "MA_FABR",   "MA_EINTER",  "MA_ERESTO",  "MA_EIMPOR",
                                             "MA_SCONIMPPB", "MA_SCONIMPC", "MA_SINTER", "MA_SRESTO", "MA_SEXPOR",
                                             "MA_SEXENT", "MA_PROPIO", "MA_EXFIN", "MA_RECEP"};
const std::vector<const char*> Cerveza558 = {"CE_EXINI",  "CE_ELAB",   "CE_EINTER",       "CE_ERESTO", "CE_EIMPOR",
                                             "CE_SCONIMPCNE", "CE_SINTER", "CE_SRESTO", "CE_SEXPOR", "CE_SEXENT"};
const std::vector<const char*> Existencias580 = {"EXINI",   "ELAB",    "EINTER",  "ERESTO",  "EIMPOR",  "SCONIMPV",
                                                 "SCONIMPC", "SINTERV", "SINTERC", "SRESTOV", "SRESTOC", "SEXPORV",
                                                 "SEXPORC", "SEXENT"};
template <class... T>
std::vector<const char*> mas(std::vector<const char*> filas, T... otras) {
  (filas.push_back(otras), ...);
  return filas;
}

const OrdenPagina paginas[] = {
    {"554", 9, 2008, "03", 0, "ctrZuno554_PM", "PM_MATERIA", 6, Claves::TrasBoton,
     {"PM_EXINI", "PM_EINTERPP", "PM_EINTERPA", "PM_ERESTO", "PM_EIMPOR", "PM_EMPL", "PM_EXFIN", "PM_RECEP"},
     {"picAdelante", "picGuardar", "picCancelar"}},
    {"554", 9, 2010, "03", 0, "ctrZuno554_PM_New2009", "PM_MATERIA", 6, Claves::TrasBoton,
     {"PM_EXINI", "PM_EINTERPP", "PM_ERESTO", "PM_EIMPOR", "PM_EMPL", "PM_EXFIN", "PM_RECEP"},
     {"picAdelante", "picGuardar", "picCancelar"}},
    {"554", 9, 2010, "03", 1, "ctrZuno554_MA", "MA_CLAVE", 6, Claves::Fuera, Alcohol554,
     {"picAtras", "picGuardar", "picCancelar"}},
    {"555", 10, 2010, "03", 0, "ctrZuno555_PM", "PM_MATERIA", 5, Claves::AlFinal,
     {"PM_EXINIV", "PM_EXINIL", "PM_EINTERV", "PM_EINTERL", "PM_ERESTOV", "PM_ERESTOL", "PM_EIMPORV", "PM_EIMPORL",
      "PM_EMPLV", "PM_EMPLL", "PM_EXFINV", "PM_EXFINL", "PM_RECEPV", "PM_RECEPL"},
     {"picPM", "picPPE", "picPE", "picGuardar", "picCancelar"}},
    {"557", 11, 2010, "03", 0, "ctrZuno557_PM", "PM_MATERIA", 6, Claves::AlFinal,
     {"PM_EXINI", "PM_EINTER", "PM_ERESTO", "PM_EIMPOR", "PM_EMPL", "PM_EXFIN", "PM_RECEP"},
     {"picAdelante", "picCancelar", "picGuardar"}},
    {"557", 11, 2008, "03", 1, "ctrZuno557_MB", "MB_CLAVE", 6, Claves::AlFinal,
     {"MB_EXINI", "MB_ELAB", "MB_EINTER", "MB_ERESTO", "MB_EIMPOR", "MB_SCONIMPPBV", "MB_SCONIMPPBA", "MB_SCONIMPCV",
      "MB_SCONIMPCA", "MB_SINTER", "MB_SRESTO", "MB_SEXPOR", "MB_SEXENT", "MB_PROPIO", "MB_EXFIN", "MB_RECEP"},
     {"picAtras", "picCancelar", "picGuardar"}},
    {"558", 12, 2008, "03", 1, "ctrZuno558_CE", "CE_EPIG", 6, Claves::AntesBoton, mas(Cerveza558, "CE_EXFIN", "CE_RECEP"),
     {"picAtras", "picGuardar", "picCancelar"}},
    {"558", 12, 2010, "03", 1, "ctrZuno558_CE_New2009", "CE_EPIG", 6, Claves::AntesBoton,
     mas(Cerveza558, "CE_OPEPRO", "CE_EXFIN", "CE_RECEP"), {"picAtras", "picGuardar", "picCancelar"}},
    {"570", 13, 2010, "05", 0, "ctrZuno570", "EPIG", 6, Claves::AlFinal,
     {"EXINI", "ELAB", "EINTER", "ERESTO", "EIMPOR", "SCONIMP", "SINTER", "SRESTO", "SEXPOR", "SEXENT", "AUTCIMP",
      "AUTSIMP", "EXFIN", "RECEP"},
     {"picGuardar", "picCancelar"}},
    {"580", 14, 2008, "05", 0, "ctrZuno580", "EPIG", 4, Claves::AlFinal, mas(Existencias580, "EXFIN", "RECEP"),
     {"picGuardar", "picCancelar"}},
    {"580", 14, 2010, "05", 0, "ctrZuno580_New2009", "EPIG", 4, Claves::AlFinal,
     mas(Existencias580, "OPEPRO", "EXFIN", "RECEP"), {"picGuardar", "picCancelar"}},
};

// The Tab stops of a page, from column 1's first, round to it again.
QStringList esperado(const OrdenPagina& p) {
  const QString clave = QLatin1String(p.clave);
  QStringList orden;
  for (int n = 1; n <= p.columnas; ++n) {
    const QString c = QString::number(n);
    if (p.claves == Claves::AntesBoton) orden << "txt" + clave + c;
    orden << "pic" + clave + c;
    if (p.claves == Claves::TrasBoton) orden << "txt" + clave + c;
    if (n == 1)
      for (const char* f : p.filas) orden << "cnu" + QLatin1String(f) + c;
  }
  for (const char* b : p.botones) orden << QLatin1String(b);
  for (int n = p.columnas; n >= 1 && p.claves == Claves::AlFinal; --n) orden << "txt" + clave + QString::number(n);
  orden << orden.front();
  return orden;
}

struct OrdenTab : VentanaProduccion, ::testing::WithParamInterface<OrdenPagina> {
  // One code of each list the pages pick from.
  OrdenTab() {
    bases.ejecutar(bases.lec, {"CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), "
                               "T06_NOMC TEXT(255), T06_NOME TEXT(255), T06_GRADO TEXT(1))"});
    for (const char* lista : {"554 PM", "554 MA", "555 PM", "557 PM", "557 BD", "558 EP", "570 EP", "580 EP"})
      bases.ejecutar(bases.lec, {QStringLiteral("insert into T06_TIPOS3 values ('%1', '%2', '1', 'Uno', 'Bat', 'N')")
                                     .arg(QLatin1String(lista).left(3), QLatin1String(lista).mid(4))});
  }};

// Tab alone, from column 1's first stop: down column 1 (its code picked),
// over the buttons of the closed columns, the page's buttons in the order
// the page gives them, the locked key boxes where the page lists them (on the
// alcohol movement nowhere), and round to the first stop again.
TEST_P(OrdenTab, EachPageTabsDownItsColumnsThenOverItsButtonsInItsOwnOrder) {
  const OrdenPagina& p = GetParam();
  Respuestas avisos({1});
  frmZunoProduccion* w = abrir(bases.cabecera(p.modelo, p.ejercicio, p.tipologia < 13 ? "2" : "1", p.periodo));
  ASSERT_TRUE(w);
  if (p.numero > 0) w->InsertarControl(p.tipologia, p.numero);
  ASSERT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String(p.nombre));
  const QString clave = QLatin1String(p.clave);
  elegirFila(w, clave + "1", 0);
  ASSERT_EQ(texto(w, "txt" + clave + "1"), "1");
  const QStringList orden = esperado(p);
  EXPECT_EQ(recorrerTab(control(w, orden.front()), orden.size()), orden);
  boton(w, "picCancelar");
}

INSTANTIATE_TEST_SUITE_P(Paginas, OrdenTab, ::testing::ValuesIn(paginas),
                         [](const ::testing::TestParamInfo<OrdenPagina>& i) { return std::string(i.param.nombre); });

}  // namespace
