// The production and stock-account models: what each adds to its table's
// declaration, and the registration of their facades.
#include "production/Modelos.h"

#include "production/Produccion.h"

namespace {

// An empty position and "1" tell the two rows apart: the stem PPE_CLAVE gives T12_PPE_CLAVE, then
// T12_PPE_CLAVE1. It has to stay above the models that use it, since these constants are
// initialised in the order they are written.
const QStringList dosFilas{QString(), QStringLiteral("1")};

// Fourteen stems over eight positions make 112 columns after the key, stem by stem: column 1 is
// EXINI1 and column 9 is ELAB1. Without `guardado` the save slots follow the same order. A stem
// the schema does not declare makes Definicion throw.
const Produccion m553{
    .tabla = "T10_Tipologia8",
    .registro = {{{"EXINI", "ELAB", "EINTER", "ERESTO", "EIMPOR", "SCONSUM", "SINTER", "SRESTO", "SEXPOR", "SEXENT",
                   "OPEPRO", "EXFIN", "DIFER", "RECEP"},
                  Posiciones(8)}},
    .existencias = {{{"EXFIN"}, Posiciones(8)}}};

// `enteros` takes stems, so PM_MATERIA covers all six positions, but `segundaActualizacion` takes
// a stem with its position. The second statement starts at column 61, after the key and 10 x 6
// raw-material columns.
const Produccion m554{
    .tabla = "T11_Tipologia9",
    .registro = {{{"PM_MATERIA", "PM_EXINI", "PM_EINTERPP", "PM_EINTERPA", "PM_ERESTO", "PM_EIMPOR", "PM_EMPL",
                   "PM_EXFIN", "PM_DIFER", "PM_RECEP"},
                  Posiciones(6)},
                 {{"MA_CLAVE", "MA_EXINI", "MA_FABR", "MA_EINTER", "MA_ERESTO", "MA_EIMPOR", "MA_SCONIMPPB",
                   "MA_SCONIMPC", "MA_SINTER", "MA_SRESTO", "MA_SEXPOR", "MA_SEXENT", "MA_PROPIO", "MA_EXFIN",
                   "MA_DIFER", "MA_RECEP"},
                  Posiciones(6)}},
    .existencias = {{{"PM_MATERIA", "PM_EXFIN"}, Posiciones(6), true}, {{"MA_CLAVE", "MA_EXFIN"}, Posiciones(6), true}},
    .enteros = {"PM_MATERIA", "MA_CLAVE"},
    .segundaActualizacion = "MA_CLAVE1"};

// The raw materials and the finished products by column, the two rows of
// products in process; the save buffer puts the products in process last,
// stem by stem.
const Bloque materias555{{"PM_MATERIA", "PM_EXINIV", "PM_EXINIL", "PM_EINTERV", "PM_EINTERL", "PM_ERESTOV",
                          "PM_ERESTOL", "PM_EIMPORV", "PM_EIMPORL", "PM_EMPLV", "PM_EMPLL", "PM_EXFINV", "PM_EXFINL",
                          "PM_DIFERV", "PM_DIFERL", "PM_RECEPV", "PM_RECEPL"},
                         Posiciones(5)};
// Kept as bare stems because the record and the save buffer run through them in different orders.
const QStringList enProceso555{"PPE_CLAVE", "PPE_EXINI", "PPE_ENTR", "PPE_SBODEG", "PPE_SALMAC", "PPE_EXFIN", "PPE_DIFER"};
const Bloque terminados555{{"PE_CLAVE", "PE_GRADO", "PE_EXINI", "PE_ELAB", "PE_EINTER", "PE_ERESTO", "PE_EIMPOR",
                            "PE_SCONIMPPB", "PE_SCONIMPC", "PE_SINTER", "PE_SRESTO", "PE_SEXPOR", "PE_SEXENT",
                            "PE_PROPIO", "PE_EXFIN", "PE_DIFER", "PE_RECEP"},
                           Posiciones(5)};

// The record holds the raw materials in columns 1 to 85, the products in process in 86 to 99 and
// the finished products from 100. Save slot 86 therefore fills column 100 (PE_CLAVE1), slot 171
// column 86 (PPE_CLAVE) and slot 172 column 93 (PPE_CLAVE1). `guardado` must name the same columns
// as `registro`: one left out would get no value.
const Produccion m555{
    .tabla = "T12_Tipologia10",
    .registro = {materias555, {enProceso555, dosFilas, true}, terminados555},
    .existencias = {{{"PM_MATERIA", "PM_EXFINV", "PM_EXFINL"}, Posiciones(5), true},
                    {{"PPE_CLAVE", "PPE_EXFIN"}, dosFilas, true},
                    {{"PE_CLAVE", "PE_GRADO", "PE_EXFIN"}, Posiciones(5), true}},
    .guardado = {materias555, terminados555, {enProceso555, dosFilas}},
    .enteros = {"PM_MATERIA", "PE_CLAVE"},
    .textosVacios = {"PPE_CLAVE"},
    .segundaActualizacion = "PE_CLAVE1"};

// `conPeriodo` puts T02_EJER and T02_PERNUM after the 24 stock columns, so a stock added here
// moves both.
const Produccion m557{
    .tabla = "T13_Tipologia11",
    .registro = {{{"PM_MATERIA", "PM_EXINI", "PM_EINTER", "PM_ERESTO", "PM_EIMPOR", "PM_EMPL", "PM_EXFIN", "PM_DIFER",
                   "PM_RECEP"},
                  Posiciones(6)},
                 {{"MB_CLAVE", "MB_EXINI", "MB_ELAB", "MB_EINTER", "MB_ERESTO", "MB_EIMPOR", "MB_SCONIMPPBV",
                   "MB_SCONIMPPBA", "MB_SCONIMPCV", "MB_SCONIMPCA", "MB_SINTER", "MB_SRESTO", "MB_SEXPOR", "MB_SEXENT",
                   "MB_PROPIO", "MB_EXFIN", "MB_DIFER", "MB_RECEP"},
                  Posiciones(6)}},
    .existencias = {{{"PM_MATERIA", "PM_EXFIN"}, Posiciones(6), true}, {{"MB_CLAVE", "MB_EXFIN"}, Posiciones(6), true}},
    .enteros = {"PM_MATERIA", "MB_CLAVE"},
    .segundaActualizacion = "MB_CLAVE1",
    .conPeriodo = true};

// The raw materials by kind; the save buffer gives them line by line.
const QStringList materias558{"PM_MATERIA", "PM_KILO", "PM_EXTR"};
const Bloque cerveza558{{"CE_EPIG", "CE_EXINI", "CE_ELAB", "CE_EINTER", "CE_ERESTO", "CE_EIMPOR", "CE_SCONIMPGP",
                         "CE_SCONIMPCNE", "CE_SINTER", "CE_SRESTO", "CE_SEXPOR", "CE_SEXENT", "CE_OPEPRO", "CE_EXFIN",
                         "CE_DIFER", "CE_RECEP"},
                        Posiciones(6)};

// Only the raw materials change order on saving: slot 2 is PM_KILO1, which is column 11 of the
// record, and slot 4 is PM_MATERIA2, column 2. From CE_EPIG1, number 31 in both orders, slot and
// column agree.
const Produccion m558{
    .tabla = "T14_Tipologia12",
    .registro = {{materias558, Posiciones(10)}, cerveza558},
    .existencias = {{{"CE_EPIG", "CE_EXFIN"}, Posiciones(6), true}},
    .guardado = {{materias558, Posiciones(10), true}, cerveza558},
    .segundaActualizacion = "CE_EPIG1"};

// The stock accounts: the final stocks of 570 come twice.
const Produccion m570{
    .tabla = "T15_Tipologia13",
    .registro = {{{"EPIG", "EXINI", "ELAB", "EINTER", "ERESTO", "EIMPOR", "SCONIMP", "SINTER", "SRESTO", "SEXPOR",
                   "SEXENT", "AUTCIMP", "AUTSIMP", "EXFIN", "DIFER", "RECEP"},
                  Posiciones(6)}},
    .existencias = {{{"EPIG", "EXFIN"}, Posiciones(6), true}, {{"EXFIN"}, Posiciones(6)}}};

// The previous stocks come in pairs, EPIG1, EXFIN1, EPIG2 and so on, so each stock follows its own
// code.
const Produccion m580{
    .tabla = "T16_Tipologia14",
    .registro = {{{"EPIG", "EXINI", "ELAB", "EINTER", "ERESTO", "EIMPOR", "SCONIMPV", "SCONIMPC", "SINTERV", "SINTERC",
                   "SRESTOV", "SRESTOC", "SEXPORV", "SEXPORC", "SEXENT", "OPEPRO", "EXFIN", "DIFER", "RECEP"},
                  Posiciones(4)}},
    .existencias = {{{"EPIG", "EXFIN"}, Posiciones(4), true}}};

}  // namespace

void RegistrarProduccion(com::Registro& clases) {
  // The models are passed by reference and each facade keeps that reference, so they must be
  // objects that live as long as the program. A new model needs its constant above and its name in
  // this list.
  RegistrarFachadas<FachadaProduccion, m553, m554, m555, m557, m558, m570, m580>(clases);
}
