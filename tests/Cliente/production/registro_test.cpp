#include <gtest/gtest.h>

#include <utility>

#include "BasesProduccion.h"
#include "CatalogoModelos.h"
#include "DeclaracionNombrada.h"
#include "VentanasModales.h"
#include "production/570/cZuno570.h"
#include "production/frmZunoProduccion.h"
#include "servicios/Periodos.h"

namespace {

// A record laid out as the library stores model 570, whose block of six
// columns, each with its epigraph, is packed when saved.
class cZunoPruebaEmpaquetada : public RegistroProduccion<cZunoPruebaEmpaquetada> {
 public:
  static constexpr const char* Clase = "cZunoPruebaEmpaquetada";
  static constexpr Long Tipologia = 13;
  static constexpr auto posiciones = produccion::Posiciones<6>;
  static constexpr const auto& importes = cZuno570::importes;
  static constexpr auto campos = cZuno570::campos;
  static constexpr BloqueProduccion bloques[] = {
      {.codigo = "EPIG", .importes = importes, .posiciones = posiciones, .empaquetado = true}};
  static constexpr DiferenciaProduccion diferencias[] = {{"DIFER", "EXINI+ELAB-EXFIN", posiciones}};
};

// A packed block keeps every column that holds a code or any amount other
// than 0, negative ones too, in order from its first position; the others go.
TEST(RegistroProduccion, APackedBlockSavesEveryColumnWithACodeOrAnAmountFromItsFirstPosition) {
  BasesProduccion bases;
  const Long secdec = bases.cabecera("570", 2010, "1", "01");
  cZunoPruebaEmpaquetada r;
  r.setSECDEC(secdec);
  r.InicializarDatos();
  r.setEjercicio(2010);
  r.setPeriodo(QStringLiteral("Enero"));
  r.CargarDeclaracion();
  ASSERT_EQ(r.Modo(), 2);
  r.escribir("EPIG2", QStringLiteral("A1"));  // a code and no amount
  r.escribir("ELAB4", -500.0);                 // an amount below 0 and no code
  r.escribir("EPIG6", QStringLiteral("B2"));
  r.escribir("RECEP6", 100.0);
  r.GuardarDeclaracion();
  const auto columna = [&](const char* nombre) {
    return bases.valor(QStringLiteral("select T15_%1 from T15_TIPOLOGIA13 where T15_SECDEC = %2")
                           .arg(QLatin1String(nombre))
                           .arg(secdec));
  };
  EXPECT_EQ(columna("EPIG1").toString(), "A1");
  EXPECT_EQ(columna("EPIG2").toString().trimmed(), "");
  EXPECT_EQ(columna("ELAB2").toDouble(), -500);
  EXPECT_EQ(columna("EPIG3").toString(), "B2");
  EXPECT_EQ(columna("RECEP3").toDouble(), 100);
  for (const char* vacia : {"RECEP6", "ELAB4", "RECEP4"}) EXPECT_EQ(columna(vacia).toDouble(), 0) << vacia;
  for (const char* vacia : {"EPIG4", "EPIG6"}) EXPECT_EQ(columna(vacia).toString().trimmed(), "") << vacia;
  // The record itself keeps its columns where they were typed.
  EXPECT_EQ(r.leer("EPIG6").toString(), "B2");
}

// A code field of 554, 555 or 557 as the user reads it: its page, its row and its column.
QString nombreDeCodigo(const QString& campo) {
  static const std::pair<const char*, const char*> paginas[] = {{"PM_MATERIA", "Primeras Materias"},
                                                                {"MA_CLAVE", "Movimiento de alcohol"},
                                                                {"MB_CLAVE", "Movimiento de alcohol"},
                                                                {"PE_CLAVE", "Productos elaborados"}};
  for (const auto& [raiz, pagina] : paginas)
    if (campo.startsWith(QLatin1String(raiz)))
      return QStringLiteral("%1: Clave, %2ª columna").arg(QString::fromUtf8(pagina), campo.right(1));
  return campo;
}

// Every code a record holds as a 16-bit whole number, stored as a fraction
// or past 16 bits, is never read as another code: opening its return names
// the field and changes nothing; the next return starts empty and says why.
TEST(RegistroProduccion, AStoredCodeNoCodeFieldHoldsIsNamedNeverReadAsAnother) {
  BasesProduccion bases;
  const char* celdas[] = {"70000", "12.5", "32767.4", "-32769"};
  int k = 0;
  for (const catalogo::Modelo* m : {catalogo::DeTipologia(9), catalogo::DeTipologia(10), catalogo::DeTipologia(11)}) {
    cZunoProduccion& r = *RegistroProduccionDe(m->tipologia);
    const auto abrir = [&](Long secdec, int periodo) {
      r.setSECDEC(secdec);
      r.InicializarDatos();
      r.setEjercicio(2010);
      r.setPeriodo(DameStringPeriodo(Integer(periodo), 2));
      r.CargarDeclaracion();
    };
    for (const com::Campo& c : r.datos().campos()) {
      if (c.tipo != com::Tipo::Integer || c.cargar < 0) continue;
      const QString campo = QLatin1String(c.nombre);
      const char* celda = celdas[k++ % std::size(celdas)];
      const std::string donde = m->modelo.toStdString() + " " + c.nombre + " = " + celda;
      bases.ejecutar({"delete from T02_DECLARACIONES", QStringLiteral("delete from %1").arg(m->tabla)});
      const Long anterior = bases.cabecera(m->modelo.toLatin1().constData(), 2010, "2", "03");
      bases.fila(m->tabla, anterior, {campo + u'=' + QLatin1String(celda)});
      try {
        abrir(anterior, 3);
        ADD_FAILURE() << donde << " opens";
      } catch (const plataforma::Error& e) {
        const std::optional<catalogo::DeclaracionNombrada> d = catalogo::DeclaracionNombrada::de(e);
        ASSERT_TRUE(d) << donde;
        EXPECT_EQ(d->campo, nombreDeCodigo(campo)) << donde;
        EXPECT_FALSE(d->celda.isEmpty()) << donde;
      }
      // The carry-over takes a block's codes together: its first column stands for them (each notice is logged).
      if (!campo.endsWith(u'1')) continue;
      Respuestas respuestas({1});
      abrir(bases.cabecera(m->modelo.toLatin1().constData(), 2010, "2", "06"), 6);
      EXPECT_EQ(r.Modo(), 2) << donde;
      EXPECT_EQ(r.leerCampo(campo).toLong(), 0) << donde;
      ASSERT_EQ(respuestas.textos.size(), 1) << donde;
      EXPECT_TRUE(respuestas.textos[0].contains(nombreDeCodigo(campo)))
          << donde << ": " << respuestas.textos[0].toStdString();
    }
  }
  EXPECT_EQ(k, 34);  // the codes of 554, 555 and 557
}

}  // namespace
