#include <SQLiteCpp/Database.h>

#include <QStringList>
#include <functional>
#include <set>

#include "BaseModelos.h"
#include "CatalogoModelos.h"
#include "DeclaracionNombrada.h"

using plataforma::Error;
using plataforma::Long;
using plataforma::UBound;
using plataforma::Variant;
using plataforma::VariantArray;

namespace {

// A model's layout as the program relies on it, written here on its own and
// not taken from the library's declarations.
struct Modelo {
  const char* fachada;
  const char* tabla;
  Long tipologia;
  int ranuras;                         // elements of the save buffer
  std::map<int, int> textos;           // save slot: the width of its text column
  std::set<int> vaciosSinBlanco;       // text slots that keep the empty text
  std::function<int(int)> cargada;     // the load slot of a save slot
  std::map<int, const char*> columnas;  // save slot: its column, a few of them
  std::vector<int> existencias;        // the save slot of each previous-stocks column
  bool conPeriodo = false;             // the previous return's year and period follow
};

int igual(int s) { return s; }

// 555 loads the products in process (saved last, stem by stem) before the finished products.
int cargada555(int s) {
  if (s <= 85) return s;
  if (s <= 170) return s + 14;
  const int f = (s - 171) / 2, fila = (s - 171) % 2;
  return 86 + 7 * fila + f;
}

// 558 saves its raw materials line by line and loads them by kind.
int cargada558(int s) {
  if (s == 0 || s > 30) return s;
  const int linea = (s + 2) / 3;
  return linea + 10 * ((s - 1) % 3);
}

std::vector<int> rango(int desde, int hasta) {
  std::vector<int> r;
  for (int k = desde; k <= hasta; ++k) r.push_back(k);
  return r;
}

// Pairs (a + n, b + n) for n = 1 to cuantos.
std::vector<int> pares(int a, int b, int cuantos) {
  std::vector<int> r;
  for (int n = 1; n <= cuantos; ++n) r.insert(r.end(), {a + n, b + n});
  return r;
}

std::vector<int> unir(std::initializer_list<std::vector<int>> partes) {
  std::vector<int> r;
  for (const auto& p : partes) r.insert(r.end(), p.begin(), p.end());
  return r;
}

std::map<int, int> textosDe(const std::vector<int>& ranuras, int anchura) {
  std::map<int, int> t;
  for (int s : ranuras) t[s] = anchura;
  return t;
}

const std::vector<Modelo>& modelos() {
  static const std::vector<Modelo> m = [] {
    std::map<int, int> textos555 = textosDe(rango(91, 95), 1);
    textos555[171] = textos555[172] = 2;
    std::vector<int> enProceso555{171, 181, 172, 182};
    std::vector<int> terminados555;
    for (int k = 1; k <= 5; ++k) terminados555.insert(terminados555.end(), {85 + k, 90 + k, 155 + k});
    std::vector<int> materias555;
    for (int k = 1; k <= 5; ++k) materias555.insert(materias555.end(), {k, 55 + k, 60 + k});
    return std::vector<Modelo>{
        {"cZunoTipologia8", "T10_TIPOLOGIA8", 8, 113, {}, {}, igual,
         {{1, "T10_EXINI1"}, {9, "T10_ELAB1"}, {89, "T10_EXFIN1"}, {112, "T10_RECEP8"}}, rango(89, 96)},
        {"cZunoTipologia9", "T11_TIPOLOGIA9", 9, 157, {}, {}, igual,
         {{1, "T11_PM_MATERIA1"}, {43, "T11_PM_EXFIN1"}, {61, "T11_MA_CLAVE1"}, {156, "T11_MA_RECEP6"}},
         unir({pares(0, 42, 6), pares(60, 138, 6)})},
        {"cZunoTipologia10", "T12_TIPOLOGIA10", 10, 185, textos555, {171, 172}, cargada555,
         {{6, "T12_PM_EXINIV1"}, {86, "T12_PE_CLAVE1"}, {91, "T12_PE_GRADO1"}, {171, "T12_PPE_CLAVE"},
          {172, "T12_PPE_CLAVE1"}, {184, "T12_PPE_DIFER1"}},
         unir({materias555, enProceso555, terminados555})},
        {"cZunoTipologia11", "T13_TIPOLOGIA11", 11, 163, {}, {}, igual,
         {{1, "T13_PM_MATERIA1"}, {55, "T13_MB_CLAVE1"}, {91, "T13_MB_SCONIMPPBV1"}, {162, "T13_MB_RECEP6"}},
         unir({pares(0, 36, 6), pares(54, 144, 6)}), true},
        {"cZunoTipologia12", "T14_TIPOLOGIA12", 12, 127, textosDe(rango(31, 36), 6), {}, cargada558,
         {{4, "T14_PM_MATERIA2"}, {5, "T14_PM_KILO2"}, {6, "T14_PM_EXTR2"}, {103, "T14_CE_OPEPRO1"}},
         pares(30, 108, 6)},
        {"cZunoTipologia13", "T15_TIPOLOGIA13", 13, 97, textosDe(rango(1, 6), 6), {}, igual,
         {{1, "T15_EPIG1"}, {7, "T15_EXINI1"}, {67, "T15_AUTCIMP1"}, {96, "T15_RECEP6"}},
         unir({pares(0, 78, 6), rango(79, 84)})},
        {"cZunoTipologia14", "T16_TIPOLOGIA14", 14, 77, textosDe(rango(1, 4), 6), {}, igual,
         {{1, "T16_EPIG1"}, {25, "T16_SCONIMPV1"}, {61, "T16_OPEPRO1"}, {76, "T16_RECEP4"}}, pares(0, 64, 4)},
    };
  }();
  return m;
}

// A value for every slot of a save buffer: a number, or a text as wide as its column, one with a quote.
Variant valorDe(const Modelo& m, int s) {
  const auto texto = m.textos.find(s);
  if (texto == m.textos.end()) return Variant(1000.0 + s);
  if (texto->second == 1) return QString(QChar(u'A' + s % 26));
  return QStringLiteral("'") + QString::number(s).right(texto->second - 1);
}

Variant bufferLleno(const Modelo& m, Long codigo) {
  VariantArray a(0, m.ranuras - 1);
  a(0) = codigo;
  for (int s = 1; s < m.ranuras; ++s) a(s) = valorDe(m, s);
  return a;
}

std::vector<Variant> cargadoDe(const Modelo& m, Long codigo, bool lleno) {
  std::vector<Variant> e(static_cast<std::size_t>(m.ranuras) + 1);
  e[0] = codigo;
  for (int s = 1; s < m.ranuras; ++s) {
    const bool texto = m.textos.count(s) != 0;
    Variant blanco = texto ? Variant(m.vaciosSinBlanco.count(s) ? "" : " ") : Variant(0.0);
    e[static_cast<std::size_t>(m.cargada(s))] = lleno ? valorDe(m, s) : blanco;
  }
  return e;  // the last element stays Empty
}

class Produccion : public BaseModelos {
 protected:
  struct Cabecera {
    Long codigo, declarante, ejercicio;
    const char* periodicidad;
    int periodo;  // a quarter by its number, stored as its last month
    Long tipologia;
  };
  void cabecera(const Cabecera& c) {
    auto db = dao::Database::abrir(mod);
    db->execute(QStringLiteral("insert into T02_DECLARACIONES (T02_SECDEC, T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, "
                               "T02_TIPOL) values (%1, %2, %3, '%4', '%5', %6)")
                    .arg(c.codigo)
                    .arg(c.declarante)
                    .arg(c.ejercicio)
                    .arg(QLatin1String(c.periodicidad))
                    .arg(QLatin1String(c.periodicidad) == u"2" ? c.periodo * 3 : c.periodo, 2, 10, QChar(u'0'))
                    .arg(c.tipologia));
  }
  Variant existencias(const QString& clase, Long ejercicio, const char* periodicidad, Long codigo, Long declarante) {
    return fachada(clase).llamar("CargarExisFinales", {ejercicio, periodicidad, codigo, declarante});
  }
  // Declarant 5's returns of the model for months 11 (code 90, saved full) and 12 (code 100) of 2010, alone.
  void anteriorGuardada(const Modelo& m) {
    auto db = dao::Database::abrir(mod);
    db->execute("Delete from T02_DECLARACIONES where T02_SECDEC > 40");
    db->close();
    cabecera({90, 5, 2010, "1", 11, m.tipologia});
    cabecera({100, 5, 2010, "1", 12, m.tipologia});
    guardar(m.fachada, bufferLleno(m, 90), true);
  }
  // The same, the cell of `columna` of return 90 set to `celda` as SQL writes it.
  void anteriorGuardada(const Modelo& m, const QString& columna, const char* celda) {
    anteriorGuardada(m);
    auto db = dao::Database::abrir(mod);
    db->execute(QStringLiteral("update %1 set %2 = %3 where %4_SECDEC = 90")
                    .arg(QLatin1String(m.tabla), columna, QLatin1String(celda), QLatin1String(m.tabla).left(3)));
  }
  // Of the returns after the first forty, only model 553's return 100 (declarant 5, quarterly, 2010 period 2).
  void soloLaDe100() {
    auto db = dao::Database::abrir(mod);
    db->execute("Delete from T10_TIPOLOGIA8");
    db->execute("Delete from T02_DECLARACIONES where T02_SECDEC > 40");
    db->close();
    cabecera({100, 5, 2010, "2", 2, 8});
  }
  // A header of model 553 and, when saved, its row with final stocks from its own code up.
  void anterior553(const Cabecera& c, bool guardada) {
    cabecera(c);
    Valores v{{0, c.codigo}};
    for (int n = 1; n <= 8; ++n) v[88 + n] = double(c.codigo + n - 1);
    if (guardada) guardar("cZunoTipologia8", arreglo(113, v), true);
  }
  Long filas(const Modelo& m, Long codigo) {
    return consultar(QStringLiteral("Select count(*) from %1 where %2_SECDEC = %3")
                         .arg(QLatin1String(m.tabla), QLatin1String(m.tabla).left(3))
                         .arg(codigo))
        .toLong();
  }
};

}  // namespace

// A full buffer and an empty one, each saved as new and again over itself,
// whatever the caller says of inserting: one row, loaded back at the places
// the layout gives, with the trailing Empty; the core's delete removes it.
TEST_F(Produccion, EachModelsReturnLoadsBackAtItsLayoutsPlaces) {
  for (const Modelo& m : modelos()) {
    for (const bool lleno : {true, false}) {
      const Long codigo = lleno ? 1 : 2;
      const std::string contexto = std::string(m.fachada) + (lleno ? " full" : " empty");
      const Variant buffer = lleno ? bufferLleno(m, codigo) : arreglo(m.ranuras, {{0, codigo}});
      guardar(m.fachada, buffer, false);
      guardar(m.fachada, buffer, true);
      EXPECT_EQ(filas(m, codigo), 1) << contexto;
      compararArreglo(cargar(m.fachada, codigo), cargadoDe(m, codigo, lleno), contexto);
    }
    for (const auto& [s, columna] : m.columnas)
      EXPECT_EQ(consultar(QStringLiteral("Select %1 from %2 where %3_SECDEC = 1")
                              .arg(QLatin1String(columna), QLatin1String(m.tabla), QLatin1String(m.tabla).left(3)))
                    .toString(),
                valorDe(m, s).toString())
          << m.fachada << " " << columna;
    fachada("cZunoDeclaraciones").llamar("EliminarDeclaraciones", {Long(1), Variant(static_cast<std::uint8_t>(m.tipologia))});
    EXPECT_TRUE(cargar(m.fachada, 1).isNull()) << m.fachada;
    EXPECT_FALSE(cargar(m.fachada, 2).isNull()) << m.fachada;
  }
  EXPECT_FALSE(cargar("cZunoTIPOLOGIA13", 2).isNull());  // as the program writes it
}

// Codes go through a 16-bit whole number, halves to the even one; the other
// numbers are kept as they come; slots past the layout are not read.
TEST_F(Produccion, CodesAreWholeNumbersAndSlotsPastTheLayoutAreIgnored) {
  struct Caso {
    const char* fachada;
    int ranuras;
    int ranura;
    Variant valor;
    int cargada;
    double guardado;
  };
  for (const Caso& c : {Caso{"cZunoTipologia9", 157, 1, 2.5, 1, 2}, Caso{"cZunoTipologia9", 157, 2, 3.5, 2, 4},
                        Caso{"cZunoTipologia9", 157, 61, 2.5, 61, 2}, Caso{"cZunoTipologia10", 185, 1, 12.5, 1, 12},
                        Caso{"cZunoTipologia10", 185, 86, 13.5, 100, 14}, Caso{"cZunoTipologia11", 163, 3, "2,5", 3, 2},
                        Caso{"cZunoTipologia11", 163, 55, 3.5, 55, 4}, Caso{"cZunoTipologia12", 127, 1, 2.5, 1, 2.5}}) {
    const int pasada = c.ranuras + 9;
    guardar(c.fachada, arreglo(pasada + 1, {{0, Long(3)}, {c.ranura, c.valor}, {pasada, "no es un número"}}), true);
    EXPECT_EQ(cargar(c.fachada, 3).array()(c.cargada).toDouble(), c.guardado) << c.fachada << " " << c.ranura;
  }
}

// A value that does not fit fails with the locations of the calls it passed
// and leaves the row, or its absence, as it was.
TEST_F(Produccion, AValueThatDoesNotFitFailsAndChangesNothing) {
  struct Caso {
    const char* fachada;
    Variant buffer;
    bool conFila;
    long numero;
    const char* ubicaciones;
  };
  const auto conCodigo = [](int ranuras, Valores v) {
    v.try_emplace(0, Long(5));
    return arreglo(ranuras, v);
  };
  VariantArray desdeUno(1, 185);
  desdeUno(1) = Long(5);
  const Caso casos[] = {
      {"cZunoTipologia9", conCodigo(157, {{3, 40000}}), true, 6, "cZunoTipologia9.GuardarDeclaracionDesbordamiento"},
      {"cZunoTipologia10", conCodigo(185, {{86, 70000}}), false, 6, "cZunoTipologia10.GuardarDeclaracionDesbordamiento"},
      {"cZunoTipologia10", conCodigo(185, {{91, "AB"}}), true, 3163,
       "cZunoTipologia10.GuardarDeclaracioncZunoT12_Tipologia10.GuardarDeclaracionEl campo es demasiado"},
      {"cZunoTipologia12", conCodigo(127, {{31, "1234567"}}), false, 3163,
       "cZunoTipologia12.GuardarDeclaracioncZunoT14_Tipologia12.InsertarDeclaracionEl campo es demasiado"},
      {"cZunoTipologia13", conCodigo(97, {{2, "E'2345"}, {3, "ABCDEFG"}}), true, 3163,
       "cZunoTipologia13.GuardarDeclaracioncZunoT15_Tipologia13.GuardarDeclaracionEl campo"},
      {"cZunoTipologia11", conCodigo(163, {{0, 3e9}}), false, 6, "cZunoTipologia11.GuardarDeclaracionDesbordamiento"},
      {"cZunoTipologia8", conCodigo(113, {{5, "abc"}}), true, 13, "cZunoTipologia8.GuardarDeclaracionNo coinciden"},
      {"cZunoTipologia14", conCodigo(77, {{7, Variant::null()}}), true, 94, "cZunoTipologia14.GuardarDeclaracionUso no válido"},
      {"cZunoTipologia8", conCodigo(112, {}), true, 9, "cZunoTipologia8.GuardarDeclaracionEl subíndice"},
      {"cZunoTipologia10", Variant(desdeUno), true, 9, "cZunoTipologia10.GuardarDeclaracionEl subíndice"},
      {"cZunoTipologia11", Variant(Long(5)), true, 13, "cZunoTipologia11.GuardarDeclaracionNo coinciden"},
  };
  for (const Caso& c : casos) {
    auto db = dao::Database::abrir(mod);
    for (const Modelo& m : modelos()) db->execute(QStringLiteral("Delete from %1").arg(QLatin1String(m.tabla)));
    db->close();
    const Modelo& m = *std::find_if(modelos().begin(), modelos().end(), [&](const Modelo& x) { return qstrcmp(x.fachada, c.fachada) == 0; });
    if (c.conFila) guardar(c.fachada, bufferLleno(m, 5), true);
    const Variant antes = cargar(c.fachada, 5);
    const Error e = errorDe([&] { guardar(c.fachada, c.buffer, false); });
    EXPECT_EQ(e.number(), c.numero) << c.ubicaciones;
    EXPECT_TRUE(e.description().startsWith(QString::fromUtf8(c.ubicaciones))) << e.description().toStdString();
    const Variant despues = cargar(c.fachada, 5);
    if (antes.isNull()) EXPECT_TRUE(despues.isNull()) << c.ubicaciones;
    else compararArreglo(despues, elementos(antes), c.ubicaciones);
  }
}

// The models whose update takes two statements: a failure of the second one
// leaves the row as it was, the first one's columns included.
TEST_F(Produccion, ASaveThatFailsHalfWayLeavesTheRowAsItWas) {
  struct Caso {
    const char* fachada;
    const char* columnaDelSegundo;
    const char* ubicaciones;
  };
  for (const Caso& c : {Caso{"cZunoTipologia9", "T11_MA_CLAVE1", "cZunoTipologia9.GuardarDeclaracioncZunoT11_Tipologia9.GuardarDeclaracion"},
                        Caso{"cZunoTipologia10", "T12_PE_CLAVE1", "cZunoTipologia10.GuardarDeclaracioncZunoT12_Tipologia10.GuardarDeclaracion"},
                        Caso{"cZunoTipologia11", "T13_MB_CLAVE1", "cZunoTipologia11.GuardarDeclaracioncZunoT13_Tipologia11.GuardarDeclaracion"},
                        Caso{"cZunoTipologia12", "T14_CE_EPIG1", "cZunoTipologia12.GuardarDeclaracioncZunoT14_Tipologia12.GuardarDeclaracion"}}) {
    const Modelo& m = *std::find_if(modelos().begin(), modelos().end(), [&](const Modelo& x) { return qstrcmp(x.fachada, c.fachada) == 0; });
    guardar(c.fachada, arreglo(m.ranuras, {{0, Long(6)}}), true);
    const Variant antes = cargar(c.fachada, 6);
    dao::Database::abrir(mod)->sqlite().exec(QStringLiteral("CREATE TRIGGER segundo BEFORE UPDATE OF %1 ON %2 BEGIN "
                                                            "SELECT RAISE(ABORT, 'forzado'); END")
                                                 .arg(QLatin1String(c.columnaDelSegundo), QLatin1String(m.tabla))
                                                 .toStdString());
    const Error e = errorDe([&] { guardar(c.fachada, bufferLleno(m, 6), false); });
    EXPECT_TRUE(e.description().startsWith(c.ubicaciones)) << e.description().toStdString();
    compararArreglo(cargar(c.fachada, 6), elementos(antes), c.fachada);
    dao::Database::abrir(mod)->sqlite().exec("DROP TRIGGER segundo");
  }
}

// The previous return of return 100 (declarant 5, quarterly, 2010 period 2):
// the latest of the same declarant, model and periodicity whose year and
// period come first, whenever it was created. Each stored row holds its own
// code as its first final stock.
TEST_F(Produccion, ANewReturnStartsFromTheLatestEarlierStoredReturn) {
  struct Anterior {
    Cabecera cabecera;
    bool guardada;
  };
  struct Caso {
    const char* que;
    std::vector<Anterior> anteriores;
    Long tomada;  // 0: none
  };
  const auto q = [](Long codigo, Long ejercicio, int periodo, bool guardada = true) {
    return Anterior{{codigo, 5, ejercicio, "2", periodo, 8}, guardada};
  };
  const Caso casos[] = {
      {"no earlier return", {}, 0},
      {"the previous period", {q(90, 2010, 1)}, 90},
      {"a later period created earlier", {q(90, 2010, 1), q(95, 2010, 3), q(96, 2011, 1)}, 90},
      {"an earlier period created later", {q(90, 2009, 4), q(110, 2010, 1)}, 110},
      {"the same period", {q(90, 2010, 2)}, 0},
      {"the latest of earlier years", {q(90, 2008, 4), q(91, 2009, 3), q(92, 2009, 2)}, 91},
      {"an older header never saved", {q(90, 2009, 4, false), q(95, 2010, 1)}, 95},
      {"another model's header never saved", {q(90, 2009, 4), {{95, 5, 2010, "2", 1, 9}, false}}, 90},
      {"another declarant's header never saved", {q(90, 2009, 4), {{95, 6, 2010, "2", 1, 8}, false}}, 90},
      {"another declarant, periodicity or model",
       {{{91, 6, 2010, "2", 1, 8}, true}, {{92, 5, 2010, "1", 1, 8}, true}, {{93, 5, 2010, "2", 1, 9}, true}},
       0},
  };
  for (const Caso& c : casos) {
    soloLaDe100();
    for (const Anterior& a : c.anteriores) anterior553(a.cabecera, a.guardada);
    const Variant r = existencias("cZunoTipologia8", 2010, "2", 100, 5);
    if (c.tomada == 0) {
      EXPECT_TRUE(r.isNull()) << c.que;
      continue;
    }
    ASSERT_TRUE(r.isArray()) << c.que;
    ASSERT_EQ(UBound(r, 1), 8) << c.que;
    ASSERT_EQ(UBound(r, 2), 1) << c.que;
    for (int k = 0; k <= 8; ++k) {
      EXPECT_TRUE(r.array()(k, 0).isEmpty()) << c.que;
      if (k < 8) {
        EXPECT_EQ(r.array()(k, 1).toDouble(), c.tomada + k) << c.que;
      }
    }
    EXPECT_TRUE(r.array()(8, 1).isEmpty()) << c.que;
  }
}

// Each model hands over the columns its layout names, in its order.
TEST_F(Produccion, EachModelHandsOverTheColumnsOfItsLayout) {
  for (const Modelo& m : modelos()) {
    anteriorGuardada(m);
    std::vector<Variant> fila;
    for (int s : m.existencias) fila.push_back(valorDe(m, s));
    if (m.conPeriodo) fila.insert(fila.end(), {Long(2010), "11"});
    fila.push_back(Variant());
    const Variant r = existencias(m.fachada, 2010, "1", 100, 5);
    ASSERT_TRUE(r.isArray()) << m.fachada;
    ASSERT_EQ(UBound(r, 1), static_cast<int>(fila.size()) - 1) << m.fachada;
    ASSERT_EQ(UBound(r, 2), 1) << m.fachada;
    VariantArray fila1(0, UBound(r, 1));
    for (int k = 0; k <= UBound(r, 1); ++k) {
      EXPECT_TRUE(r.array()(k, 0).isEmpty()) << m.fachada;
      fila1(k) = r.array()(k, 1);
    }
    compararArreglo(fila1, fila, m.fachada);
  }
}

TEST_F(Produccion, AFailingLoadCarriesTheFacadesLocation) {
  mod = carpeta.filePath("falta/ZunoMOD.mdb");
  for (const Modelo& m : modelos()) {
    EXPECT_TRUE(errorDe([&] { cargar(m.fachada, 1); }).description().startsWith(QString(m.fachada) + ".CargarDeclaracion"));
    EXPECT_TRUE(errorDe([&] { existencias(m.fachada, 2010, "1", 100, 5); })
                    .description()
                    .startsWith(QString(m.fachada) + ".CargarExisFinales"));
  }
}

// A final stock holding a text, a blob or Null fails both the load of its
// return and the carry-over into the next one, naming its column and the
// return as the program names it; nothing is handed over.
TEST_F(Produccion, ANumberCellHoldingNoNumberFailsTheLoadAndTheCarryOverNamingItsColumn) {
  const char* columnas[] = {"T10_EXFIN1", "T11_PM_EXFIN1", "T12_PM_EXFINV1", "T13_PM_EXFIN1",
                            "T14_CE_EXFIN1", "T15_EXFIN1", "T16_EXFIN1"};
  const char* numeros[] = {"553", "554", "555", "557", "558", "570", "580"};
  for (std::size_t i = 0; i < modelos().size(); ++i) {
    const Modelo& m = modelos()[i];
    const QString columna = QString::fromLatin1(columnas[i]);
    for (const char* celda : {"'abc'", "'12,5'", "X'3132'", "NULL"}) {
      anteriorGuardada(m, columna, celda);
      const std::string contexto = std::string(m.fachada) + " " + celda;
      const Error carga = errorDe([&] { cargar(m.fachada, 90); });
      EXPECT_EQ(carga.number(), 3421) << contexto;
      EXPECT_TRUE(carga.description().contains(columna)) << carga.description().toStdString();
      const Error traspaso = errorDe([&] { existencias(m.fachada, 2010, "1", 100, 5); });
      EXPECT_EQ(traspaso.number(), 3421) << contexto;
      EXPECT_TRUE(traspaso.description().startsWith(QString(m.fachada) + ".CargarExisFinales"))
          << traspaso.description().toStdString();
      EXPECT_TRUE(traspaso.description().contains(columna)) << traspaso.description().toStdString();
      for (const Error& e : {carga, traspaso}) {
        const std::optional<catalogo::DeclaracionNombrada> d = catalogo::DeclaracionNombrada::de(e);
        ASSERT_TRUE(d) << contexto;
        EXPECT_EQ(d->modelo, numeros[i]) << contexto;
        EXPECT_EQ(d->ejercicio, 2010) << contexto;
        EXPECT_EQ(d->periodicidad, 1) << contexto;
        EXPECT_EQ(d->periodo, 11) << contexto;
        EXPECT_EQ(d->campo, columna) << contexto;
        EXPECT_FALSE(d->celda.isEmpty()) << contexto;
      }
    }
  }
}

// A code held as a 16-bit whole number whose stored cell holds a fraction or
// a number out of range fails the load and the carry-over naming its column,
// never read as another code.
TEST_F(Produccion, AStoredCodeThatIsNoWholeNumberInRangeFailsTheLoadAndTheCarryOverNamingItsColumn) {
  const std::pair<const char*, const char*> codigos[] = {
      {"cZunoTipologia9", "T11_PM_MATERIA1"},  {"cZunoTipologia9", "T11_MA_CLAVE6"},
      {"cZunoTipologia10", "T12_PM_MATERIA1"}, {"cZunoTipologia10", "T12_PE_CLAVE1"},
      {"cZunoTipologia11", "T13_PM_MATERIA1"}, {"cZunoTipologia11", "T13_MB_CLAVE1"}};
  for (const auto& [clase, columna] : codigos) {
    const Modelo& m = *std::find_if(modelos().begin(), modelos().end(),
                                    [&](const Modelo& x) { return qstrcmp(x.fachada, clase) == 0; });
    for (const char* celda : {"12.5", "13.5", "2.7", "32767.4", "70000", "-40000", "3e9", "32768", "-32769"}) {
      anteriorGuardada(m, QLatin1String(columna), celda);
      const std::string contexto = std::string(columna) + " " + celda;
      for (const Error& e : {errorDe([&] { cargar(m.fachada, 90); }),
                             errorDe([&] { existencias(m.fachada, 2010, "1", 100, 5); })}) {
        EXPECT_EQ(e.number(), 3421) << contexto;
        EXPECT_TRUE(e.description().contains(QLatin1String(columna))) << e.description().toStdString();
      }
    }
    // The ends of the range are codes.
    for (const char* celda : {"32767", "-32768", "12.0"}) {
      anteriorGuardada(m, QLatin1String(columna), celda);
      const Variant fila = cargar(m.fachada, 90);
      ASSERT_TRUE(fila.isArray()) << columna << " " << celda;
      EXPECT_TRUE(existencias(m.fachada, 2010, "1", 100, 5).isArray()) << columna << " " << celda;
    }
  }
}

// The previous return of return 100 (declarant 5, quarterly, 2010 period 2)
// is 95 (2010 period 1), then 90 (2009 period 4). A header that cannot be
// read and may stand between them is an error naming it: never 90's stocks.
// One that cannot be of the declarant or comes later is passed over.
// A header whose declarant cannot be read is no declarant's: passed over.
TEST_F(Produccion, ADamagedEarlierHeaderFailsTheCarryOverNamingItsReturn) {
  struct Caso {
    const char* que;
    const char* asignacion;  // on header 95; none: undamaged
    Long tomada;             // 0: the carry-over fails naming 95
    const char* campo = "";  // the column it names
  };
  const Caso casos[] = {
      {"undamaged", nullptr, 95},
      {"Null year", "T02_EJER = NULL", 0, "T02_EJER"},
      {"Null period", "T02_PERNUM = NULL", 0, "T02_PERNUM"},
      {"Null periodicity", "T02_PERDAD = NULL", 0, "T02_PERDAD"},
      {"Null typology", "T02_TIPOL = NULL", 0, "T02_TIPOL"},
      {"a year that is no number", "T02_EJER = 'dos mil'", 0, "T02_EJER"},
      {"a fractional year", "T02_EJER = 2010.5", 0, "T02_EJER"},
      {"a period that is no number", "T02_PERNUM = 'x1'", 0, "T02_PERNUM"},
      {"a periodicity that is no number", "T02_PERDAD = 'T'", 0, "T02_PERDAD"},
      {"a typology out of range", "T02_TIPOL = 65544", 0, "T02_TIPOL"},
      // Numbers no return can hold: never read as another year or period.
      {"a period past the year's", "T02_PERNUM = '13'", 0, "T02_PERNUM"},
      {"a period 0", "T02_PERNUM = '00'", 0, "T02_PERNUM"},
      {"a periodicity that is none", "T02_PERDAD = '3'", 0, "T02_PERDAD"},
      {"the greatest year of 32 bits", "T02_EJER = 2147483647", 0, "T02_EJER"},
      {"the least year of 32 bits", "T02_EJER = -2147483648", 0, "T02_EJER"},
      {"a year past 16 bits", "T02_EJER = 32768", 0, "T02_EJER"},
      // Texts the list of returns cannot read either: wider than the column, or a blob.
      {"a period of three characters", "T02_PERNUM = '006'", 0, "T02_PERNUM"},
      {"a period in a blob", "T02_PERNUM = X'3036'", 0, "T02_PERNUM"},
      {"a periodicity of two characters", "T02_PERDAD = '02'", 0, "T02_PERDAD"},
      {"a periodicity in a blob", "T02_PERDAD = X'32'", 0, "T02_PERDAD"},
      // A declarant that cannot be read may be this one: never passed over for an older return.
      {"Null declarant", "T02_CSDE = NULL", 0, "T02_CSDE"},
      {"a fractional declarant", "T02_CSDE = 5.5", 0, "T02_CSDE"},
      {"a declarant out of range", "T02_CSDE = 4294967301", 0, "T02_CSDE"},
      {"a declarant that is no number", "T02_CSDE = 'cinco'", 0, "T02_CSDE"},
      {"a later year, its period Null", "T02_EJER = 2011, T02_PERNUM = NULL", 90},
      {"another declarant, its year Null", "T02_CSDE = 6, T02_EJER = NULL", 90},
      {"another periodicity, its period Null", "T02_PERDAD = '1', T02_PERNUM = NULL", 90},
  };
  for (const Caso& c : casos) {
    soloLaDe100();
    for (const Cabecera& a : {Cabecera{90, 5, 2009, "2", 4, 8}, Cabecera{95, 5, 2010, "2", 1, 8}}) anterior553(a, true);
    if (c.asignacion) {
      auto db = dao::Database::abrir(mod);
      db->execute(QStringLiteral("update T02_DECLARACIONES set %1 where T02_SECDEC = 95").arg(QLatin1String(c.asignacion)));
      db->close();
    }
    if (c.tomada == 0) {
      const Error e = errorDe([&] { existencias("cZunoTipologia8", 2010, "2", 100, 5); });
      EXPECT_EQ(e.number(), 3421) << c.que;
      EXPECT_TRUE(e.description().startsWith("cZunoTipologia8.CargarExisFinales")) << e.description().toStdString();
      EXPECT_TRUE(e.description().contains("declaración 95 ")) << c.que << ": " << e.description().toStdString();
      // The return as the program names it: what of its header can be read.
      const std::optional<catalogo::DeclaracionNombrada> d = catalogo::DeclaracionNombrada::de(e);
      ASSERT_TRUE(d) << c.que;
      EXPECT_EQ(d->modelo, "553") << c.que;
      EXPECT_EQ(d->campo, c.campo) << c.que;
      EXPECT_FALSE(d->celda.isEmpty()) << c.que;
      EXPECT_EQ(d->ejercicio, d->campo == "T02_EJER" ? std::nullopt : std::optional<Long>(2010)) << c.que;
      EXPECT_EQ(d->periodicidad, d->campo == "T02_PERDAD" ? std::nullopt : std::optional<Long>(2)) << c.que;
      // A period is read by its periodicity.
      const bool sinPeriodo = d->campo == "T02_PERNUM" || d->campo == "T02_PERDAD";
      EXPECT_EQ(d->periodo, sinPeriodo ? std::nullopt : std::optional<Long>(3)) << c.que;
      continue;
    }
    const Variant r = existencias("cZunoTipologia8", 2010, "2", 100, 5);
    ASSERT_TRUE(r.isArray()) << c.que;
    EXPECT_EQ(r.array()(0, 1).toDouble(), c.tomada) << c.que;
  }
  // A code past 32 bits is never read as another return's: named by its cell.
  soloLaDe100();
  anterior553({95, 5, 2010, "2", 1, 8}, true);
  {
    auto db = dao::Database::abrir(mod);
    db->execute("update T02_DECLARACIONES set T02_SECDEC = 4294967304 where T02_SECDEC = 95");
    db->close();
  }
  const Error clave = errorDe([&] { existencias("cZunoTipologia8", 2010, "2", 100, 5); });
  EXPECT_EQ(clave.number(), 3421);
  EXPECT_TRUE(clave.description().contains("declaración 4294967304 ")) << clave.description().toStdString();
  EXPECT_EQ(catalogo::DeclaracionNombrada::de(clave)->campo, "T02_SECDEC");
  // The return being opened without a period it can be placed by.
  auto db = dao::Database::abrir(mod);
  db->execute("update T02_DECLARACIONES set T02_PERNUM = NULL where T02_SECDEC = 100");
  db->close();
  const Error e = errorDe([&] { existencias("cZunoTipologia8", 2010, "2", 100, 5); });
  EXPECT_TRUE(e.description().contains("declaración 100 ")) << e.description().toStdString();
}

// A period its periodicity cannot hold is damaged: the carry-over names that
// return, never takes it.
TEST_F(Produccion, APeriodItsPeriodicityCannotHoldIsNeverCarried) {
  struct Caso {
    const char* asignacion;  // on header 95
    const char* campo;
  };
  const Caso casos[] = {
      {"T02_PERNUM = '05'", "T02_PERNUM"},
      {"T02_PERNUM = '07'", "T02_PERNUM"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.asignacion);
    soloLaDe100();
    for (const Cabecera& a : {Cabecera{90, 5, 2009, "2", 4, 8}, Cabecera{95, 5, 2010, "2", 1, 8}}) anterior553(a, true);
    auto db = dao::Database::abrir(mod);
    db->execute(QStringLiteral("update T02_DECLARACIONES set %1 where T02_SECDEC = 95").arg(QLatin1String(c.asignacion)));
    db->close();
    const Error e = errorDe([&] { existencias("cZunoTipologia8", 2010, "2", 100, 5); });
    EXPECT_EQ(e.number(), 3421);
    EXPECT_TRUE(e.description().contains("declaración 95 ")) << e.description().toStdString();
    const std::optional<catalogo::DeclaracionNombrada> d = catalogo::DeclaracionNombrada::de(e);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->campo, c.campo);
  }
}

// A fiscal year outside the program's first and last is damaged: the
// carry-over names that return, never takes it.
TEST_F(Produccion, AYearOutsideTheProgramsIsNeverCarried) {
  for (const char* ejercicio : {"-1", "0", "2002", "2019", "32767"}) {
    SCOPED_TRACE(ejercicio);
    soloLaDe100();
    for (const Cabecera& a : {Cabecera{90, 5, 2009, "2", 4, 8}, Cabecera{95, 5, 2010, "2", 1, 8}}) anterior553(a, true);
    auto db = dao::Database::abrir(mod);
    db->execute(QStringLiteral("update T02_DECLARACIONES set T02_EJER = %1 where T02_SECDEC = 95").arg(ejercicio));
    db->close();
    const Error e = errorDe([&] { existencias("cZunoTipologia8", 2010, "2", 100, 5); });
    EXPECT_EQ(e.number(), 3421);
    EXPECT_EQ(e.causa(), QStringLiteral("La declaración 95 está dañada: no se puede leer su campo T02_EJER (%1).").arg(ejercicio));
    const std::optional<catalogo::DeclaracionNombrada> d = catalogo::DeclaracionNombrada::de(e);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->modelo, "553");
    EXPECT_EQ(d->campo, "T02_EJER");
    EXPECT_EQ(d->ejercicio, std::nullopt);
  }
  // The program's own first and last years are carried.
  for (Long ejercicio : {2003, 2018}) {
    soloLaDe100();
    anterior553({95, 5, ejercicio, "2", 1, 8}, true);
    const Variant r = existencias("cZunoTipologia8", 2018, "2", 100, 5);
    ASSERT_TRUE(r.isArray()) << ejercicio;
    EXPECT_EQ(r.array()(0, 1).toDouble(), 95) << ejercicio;
  }
}

// The latest earlier return without a stored row (created and left without
// saving) hands over nothing and is named, with no stocks stored; the
// return before it never stands in for it. A header without a row whose
// typology cannot be read is no model's return.
TEST_F(Produccion, TheLatestEarlierReturnWithoutAStoredRowFailsTheCarryOverNamingIt) {
  soloLaDe100();
  anterior553({90, 5, 2009, "2", 4, 8}, true);
  anterior553({95, 5, 2010, "2", 1, 8}, false);
  const Error e = errorDe([&] { existencias("cZunoTipologia8", 2010, "2", 100, 5); });
  EXPECT_EQ(e.number(), 3021);
  EXPECT_TRUE(e.description().startsWith("cZunoTipologia8.CargarExisFinales")) << e.description().toStdString();
  EXPECT_EQ(e.causa(), "La declaración 95 no tiene existencias guardadas.");
  EXPECT_EQ(e.ubicacion(), "cZunoTipologia8.CargarExisFinales");
  const std::optional<catalogo::DeclaracionNombrada> d = catalogo::DeclaracionNombrada::de(e);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->modelo, "553");
  EXPECT_EQ(d->ejercicio, 2010);
  EXPECT_EQ(d->periodicidad, 2);
  EXPECT_EQ(d->periodo, 3);
  EXPECT_TRUE(d->campo.isEmpty());

  auto db = dao::Database::abrir(mod);
  db->execute("update T02_DECLARACIONES set T02_TIPOL = NULL where T02_SECDEC = 95");
  db->close();
  const Variant r = existencias("cZunoTipologia8", 2010, "2", 100, 5);
  ASSERT_TRUE(r.isArray());
  EXPECT_EQ(r.array()(0, 1).toDouble(), 90);
}

// A return with two rows in its model table (the tables have no unique key
// on the code) is a damaged return: its load and the carry-over from it say
// so naming the table and the code, and a save changes neither row.
TEST_F(Produccion, AReturnWithTwoModelRowsIsDamagedAndASaveChangesNeitherRow) {
  for (const Modelo& m : modelos()) {
    anteriorGuardada(m);
    const QString prefijo = QLatin1String(m.tabla).left(3);
    auto db = dao::Database::abrir(mod);
    db->execute(QStringLiteral("insert into %1 select * from %1 where %2_SECDEC = 90").arg(QLatin1String(m.tabla), prefijo));
    db->close();
    const auto contenido = [&] {
      QStringList valores;
      for (const char* extremo : {"min", "max"})
        valores << consultar(QStringLiteral("Select %1(%2) from %3 where %4_SECDEC = 90")
                                 .arg(QLatin1String(extremo), QLatin1String(m.columnas.begin()->second),
                                      QLatin1String(m.tabla), prefijo))
                       .toString();
      return valores;
    };
    const QStringList antes = contenido();
    for (const Error& e : {errorDe([&] { cargar(m.fachada, 90); }),
                           errorDe([&] { existencias(m.fachada, 2010, "1", 100, 5); }),
                           errorDe([&] { guardar(m.fachada, arreglo(m.ranuras, {{0, Long(90)}}), false); })}) {
      EXPECT_EQ(e.number(), 3022) << m.fachada;
      EXPECT_TRUE(e.description().contains(QLatin1String(m.tabla), Qt::CaseInsensitive)) << e.description().toStdString();
      EXPECT_TRUE(e.description().contains("declaración 90 ")) << e.description().toStdString();
      // Named as the list names it: its model, year and period.
      const std::optional<catalogo::DeclaracionNombrada> d = catalogo::DeclaracionNombrada::de(e);
      ASSERT_TRUE(d) << m.fachada;
      EXPECT_EQ(catalogo::DeTipologia(m.tipologia)->modelo, d->modelo) << m.fachada;
      EXPECT_EQ(d->ejercicio, 2010) << m.fachada;
      EXPECT_EQ(d->periodo, 11) << m.fachada;
      EXPECT_TRUE(d->campo.isEmpty()) << m.fachada;
    }
    EXPECT_EQ(filas(m, 90), 2) << m.fachada;
    EXPECT_EQ(contenido(), antes) << m.fachada;
  }
}
