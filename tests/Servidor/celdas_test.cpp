#include <QFile>
#include <QtEndian>
#include <cmath>
#include <functional>

#include "BaseModelos.h"

using plataforma::Error;
using plataforma::Long;
using plataforma::Variant;
using plataforma::VariantArray;

namespace {

// What a load hands over: its array, or the error it raised.
struct Resultado {
  Variant valor;
  std::optional<Error> error;
};

template <class F>
Resultado resultadoDe(F llamada) {
  try {
    return {llamada(), std::nullopt};
  } catch (const Error& e) {
    return {Variant(), e};
  }
}

// The kinds of column, as bits of the kinds a cell is written into.
enum Clase { Importe = 1, Entero = 2, Texto = 4, Numero = Importe | Entero, Todas = Numero | Texto };

// A stored cell: its SQL text, or none for a NaN written into the file's bytes.
struct Celda {
  const char* que;
  std::function<QString(int anchura)> sql;
  int clases;  // the kinds of column it is written into
  bool pasa;   // a value of its column's kind, loaded
};

// A text of that many characters, the character codes given cycling.
QString caracteres(int cuantos, std::initializer_list<int> codigos) {
  QStringList c;
  for (int k = 0; k < cuantos; ++k) c << QString::number(*(codigos.begin() + k % codigos.size()));
  return QStringLiteral("char(%1)").arg(c.join(u','));
}

const Celda celdas[] = {
    {"+Inf", [](int) { return QStringLiteral("9e999"); }, Numero, false},
    {"-Inf", [](int) { return QStringLiteral("-9e999"); }, Numero, false},
    {"1e308", [](int) { return QStringLiteral("1e308"); }, Numero, false},
    {"sixteen digits", [](int) { return QStringLiteral("1000000000000000"); }, Numero, false},
    {"NaN", nullptr, Numero, false},
    {"a NUL inside a text",
     [](int anchura) { return anchura == 1 ? caracteres(1, {0}) : caracteres(anchura == 0 ? 3 : anchura, {65, 0, 66}); },
     Todas, false},
    {"a blob", [](int) { return QStringLiteral("X'4142'"); }, Todas, false},
    {"a text wider than its column", [](int anchura) { return caracteres(std::max(anchura + 1, 20), {87}); },
     Todas, false},
    {"fifteen digits", [](int) { return QStringLiteral("999999999999999"); }, Importe, true},
    {"minus fifteen digits", [](int) { return QStringLiteral("-999999999999999"); }, Importe, true},
    {"half beyond fifteen digits", [](int) { return QStringLiteral("-999999999999999.5"); }, Importe, false},
    {"a text as wide as its column", [](int anchura) { return caracteres(anchura, {209, 32}); }, Texto, true},
};

// The sentinel a NaN replaces in the file's bytes.
constexpr double Centinela = 1234.0625;

class Celdas : public BaseModelos {
 protected:
  struct Columna {
    const char* tabla;
    const char* nombre;
    Clase clase;
    int anchura;  // a text's declared width
    Long fila;    // the key of the damaged row
    std::function<void()> preparar;
    std::vector<std::function<Variant()>> lecturas;  // the load, then the carry-over
    int ranura = -1;  // a load that hands a damaged cell over as Null in this slot, the rest as stored
  };

  void ejecutar(const QString& sql) {
    auto db = dao::Database::abrir(mod);
    db->execute(sql);
    db->close();
  }
  void cabecera(Long codigo, Long declarante, int periodo, Long tipologia) {
    ejecutar(QStringLiteral("insert into T02_DECLARACIONES (T02_SECDEC, T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, "
                            "T02_TIPOL) values (%1, %2, 2010, '1', '%3', %4)")
                 .arg(codigo)
                 .arg(declarante)
                 .arg(periodo, 2, 10, QChar(u'0'))
                 .arg(tipologia));
  }
  // Declarant 5's returns of months 11 (code 90, saved empty) and 12 (code 100) of 2010.
  void anteriorGuardada(const QString& clase, Long tipologia, int ranuras) {
    cabecera(90, 5, 11, tipologia);
    cabecera(100, 5, 12, tipologia);
    guardar(clase, arreglo(ranuras, {{0, Long(90)}}), true);
  }
  // The cell written as `sql` says; none: a NaN in the file's bytes.
  void escribir(const Columna& c, const std::function<QString(int)>& sql) {
    const QString tabla = QLatin1String(c.tabla);
    const QString clave = tabla.left(3) + (tabla.startsWith(QLatin1String("T01")) ? QStringLiteral("_CSDE") : QStringLiteral("_SECDEC"));
    const QString valor = sql ? sql(c.anchura) : QString::number(Centinela, 'f', 4);
    ejecutar(QStringLiteral("update %1 set %2 = %3 where %4 = %5")
                 .arg(QLatin1String(c.tabla), QLatin1String(c.nombre), valor, clave)
                 .arg(c.fila));
    if (!sql) ponerNaN();
  }
  // SQLite writes no NaN (it stores Null), so the stored sentinel's bytes become one.
  void ponerNaN() {
    QFile f(mod);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    QByteArray centinela(8, '\0'), nan(8, '\0');
    qToBigEndian(Centinela, centinela.data());
    qToBigEndian(std::nan(""), nan.data());
    ASSERT_TRUE(bytes.contains(centinela));
    bytes.replace(centinela, nan);
    f.seek(0);
    f.write(bytes);
  }

  std::vector<Columna> columnas() {
    const auto declarante = [this] {
      std::vector<Variant> args{Variant(Long(7)), Variant()};
      fachada("cZunoDeclarante").llamarRef("CargarDeclarante", args);
      return args[1];
    };
    const auto conDeclarante = [this] {
      ejecutar("insert into T01_DECLARANTES values (7, '1', 'Ane', 'CL', 'Nagusia', 12, 'B', '2', '3', 'IZ', 20, 20500, "
               "7, 'Zuno', 943, 1)");
    };
    const auto cabecera60 = [this] { return fachada("cZunoDeclaraciones").llamar("ObtenerDeclaracion", {Long(60)}); };
    const auto conCabecera = [this] {
      ejecutar("insert into T02_DECLARACIONES (T02_SECDEC, T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, T02_MODELO, "
               "T02_TIPOL, T02_IMPFIN, T02_CAE, T02_TTA, T02_ADMCOM, T02_NESTAB, T02_DIRESTAB) values (60, 1, 2010, "
               "'2', '01', '561', 2, 0, 'ES00020BB001A', 'N', '20', '1', 'Kale Nagusia 1')");
    };
    // A self-assessment return writes its header's result: return 1, one of the forty.
    const auto autoliquidacion = [this](const char* clase, int ranuras) {
      return std::function<void()>([=, this] { guardar(clase, arreglo(ranuras, {{0, Long(1)}}), true); });
    };
    const auto carga = [this](const char* clase, Long codigo) {
      return std::function<Variant()>([=, this] { return cargar(clase, codigo); });
    };
    const auto traspaso = [this](const char* clase) {
      return std::function<Variant()>(
          [=, this] { return fachada(clase).llamar("CargarExisFinales", {Long(2010), "1", Long(100), Long(5)}); });
    };
    const auto produccion = [this](const char* clase, Long tipologia, int ranuras) {
      return std::function<void()>([=, this] { anteriorGuardada(clase, tipologia, ranuras); });
    };
    return {
        {"T01_DECLARANTES", "T01_NUMDOM", Entero, 0, 7, conDeclarante, {declarante}, 5},
        {"T01_DECLARANTES", "T01_SIGLDOM", Texto, 2, 7, conDeclarante, {declarante}, 3},
        {"T01_DECLARANTES", "T01_NOMB", Texto, 40, 7, conDeclarante, {declarante}, 2},
        {"T02_DECLARACIONES", "T02_EJER", Entero, 0, 60, conCabecera, {cabecera60}},
        {"T02_DECLARACIONES", "T02_CAE", Texto, 13, 60, conCabecera, {cabecera60}},
        {"T02_DECLARACIONES", "T02_MODELO", Texto, 3, 60, conCabecera, {cabecera60}},
        {"T02_DECLARACIONES", "T02_DIRESTAB", Texto, 50, 60, conCabecera, {cabecera60}},
        {"T08_TIPOLOGIA6", "T08_BASIMP1", Importe, 0, 1, autoliquidacion("cZunoTipologia6", 28), {carga("cZunoTipologia6", 1)}},
        {"T08_TIPOLOGIA6", "T08_CODEPI1", Texto, 6, 1, autoliquidacion("cZunoTipologia6", 28), {carga("cZunoTipologia6", 1)}},
        {"T18_TIPOLOGIA16", "T18_CUENTA", Texto, 20, 1, autoliquidacion("cZunoTipologia16", 61),
         {carga("cZunoTipologia16", 1)}},
        {"T10_TIPOLOGIA8", "T10_EXFIN1", Importe, 0, 90, produccion("cZunoTipologia8", 8, 113),
         {carga("cZunoTipologia8", 90), traspaso("cZunoTipologia8")}},
        {"T11_TIPOLOGIA9", "T11_PM_EXFIN1", Importe, 0, 90, produccion("cZunoTipologia9", 9, 157),
         {carga("cZunoTipologia9", 90), traspaso("cZunoTipologia9")}},
        {"T15_TIPOLOGIA13", "T15_EXFIN1", Importe, 0, 90, produccion("cZunoTipologia13", 13, 97),
         {carga("cZunoTipologia13", 90), traspaso("cZunoTipologia13")}},
        {"T15_TIPOLOGIA13", "T15_EPIG1", Texto, 6, 90, produccion("cZunoTipologia13", 13, 97),
         {carga("cZunoTipologia13", 90), traspaso("cZunoTipologia13")}},
        {"T12_TIPOLOGIA10", "T12_PE_GRADO1", Texto, 1, 90, produccion("cZunoTipologia10", 10, 185),
         {carga("cZunoTipologia10", 90), traspaso("cZunoTipologia10")}},
    };
  }

  // A copy of the test's first modify database.
  void baseNueva() {
    QFile::remove(mod);
    ASSERT_TRUE(QFile::copy(plantilla_->filePath("ZunoMOD.mdb"), mod));
  }
};

// Whether an array holds no number that is not finite.
bool finito(const Variant& a) {
  if (!a.isArray()) return false;
  const VariantArray& v = a.array();
  const int filas = v.dimensions() == 2 ? v.ubound(2) : 0;
  for (int fila = 0; fila <= filas; ++fila)
    for (int k = 0; k <= v.ubound(1); ++k) {
      const Variant& x = v.dimensions() == 2 ? v(k, fila) : v(k);
      if (x.isNumber() && !std::isfinite(x.toDouble())) return false;
    }
  return true;
}

}  // namespace

// A cell that holds no value of its column's kind fails every load that
// reads it and the carry-over from it, naming the column: nothing is handed
// over. The declarant's load hands such a cell over as Null, the others as
// stored, so that the program can tell which field it cannot read. The engine reads a stored NaN as Null, which no number column of
// these rows holds.
TEST_F(Celdas, ADamagedCellFailsEveryLoadAndCarryOverNamingItsColumn) {
  for (const Columna& c : columnas()) {
    for (const Celda& celda : celdas) {
      if (!(celda.clases & c.clase)) continue;
      baseNueva();
      c.preparar();
      escribir(c, celda.sql);
      for (const auto& leer : c.lecturas) {
        const std::string contexto = std::string(c.nombre) + ", " + celda.que;
        const Resultado r = resultadoDe(leer);
        if (celda.pasa) {
          EXPECT_FALSE(r.error) << contexto << ": " << (r.error ? r.error->description().toStdString() : "");
          EXPECT_TRUE(finito(r.valor)) << contexto;
          continue;
        }
        if (c.ranura >= 0) {
          EXPECT_FALSE(r.error) << contexto << ": " << (r.error ? r.error->description().toStdString() : "");
          if (r.error) continue;
          EXPECT_TRUE(r.valor.array()(c.ranura).isNull()) << contexto << " was handed over";
          EXPECT_EQ(r.valor.array()(1).toString(), QStringLiteral("1")) << contexto;
          continue;
        }
        if (!r.error) {
          ADD_FAILURE() << contexto << " was handed over";
          continue;
        }
        EXPECT_EQ(r.error->number(), 3421) << contexto << ": " << r.error->description().toStdString();
        EXPECT_TRUE(r.error->description().contains(QLatin1String(c.nombre))) << r.error->description().toStdString();
      }
    }
  }
}
