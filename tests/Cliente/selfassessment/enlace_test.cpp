/*
 * Exercises the binder and the change detection of the self-assessment returns without opening a
 * real return window. Enlazar receives a tag and the digits of a box, with the last two as
 * decimals ("1234" is 12,34), stores the field and brings the line's quota and the totals up to
 * date. ComprobarCambios walks controls, binds those whose value differs from the record and marks
 * the return modified. The records come from accessors such as g562() and outlive a case, so each
 * case clears its record before loading rates, and loads rates before typing bases.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "BasesAutoliquidacion.h"
#include "VentanasModales.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "binding/ComprobarCambios.h"
#include "cajanum/CajaNum.h"
#include "selfassessment/560/cZuno560.h"
#include "selfassessment/560/cZuno560_2015.h"
#include "selfassessment/561/cZuno561.h"
#include "selfassessment/562/cZuno562.h"
#include "selfassessment/563/cZuno563.h"
#include "selfassessment/564/cZuno564.h"
#include "selfassessment/564/cZuno564Nuevo.h"
#include "selfassessment/566/cZuno566.h"
#include "selfassessment/581/cZuno581.h"
#include "selfassessment/582/CZuno582.h"

using plataforma::Variant;

namespace {

// The record of 562 cleared, with the rates of lines 1 and 2 (millionths).
cZuno562& limpio562(double tipo1 = 61710000, double tipo2 = 6250000) {
  // The same record serves every case, so it is cleared first; clearing after the two assignments
  // would lose the rates. Rates go in as millionths and are read back in units: 61710000 is read
  // as 61.71.
  cZuno562& r = g562();
  r.InicializarDatos();
  Asignar(r, "Tipo1", tipo1);
  Asignar(r, "Tipo2", tipo2);
  return r;
}

// The binder of 562 and 563, one call at a time on a record holding what
// earlier calls of the case stored: the old value it answers and the fields
// it leaves.
TEST(EnlazarCampo, TheTagsOf562And563StoreTheirFieldAndTheBaseRecomputesItsLineByTheQuotaRule) {
  struct Llamada {
    const char* tag;
    const char* valor;
    // Passed as the last argument of Enlazar. When true, a base equal to the stored one still
    // recomputes its line; when false, an equal base leaves the quota alone even if the rate has
    // changed since.
    bool recalcular = false;
    double tipo1 = 0;  // when not 0: line 1's rate before the call (millionths)
  };
  struct Caso {
    const char* que;
    Long tipologia;
    std::vector<Llamada> llamadas;
    Variant anterior;  // answered by the last call; Empty: none
    // Read after the last call and in units, not in the scale that was typed: a base of "-1250" is
    // expected as -12.5, and its quota is -12.5 x 61.71 = -771.375, rounded to -771.38.
    std::vector<std::pair<const char*, double>> campos;
  } casos[] = {
      {"base 12,34 at 61,71", 3, {{"BASEIMP1", "1234"}}, 0.0, {{"Cuota1", 761.50}, {"CuoInt", 761.50}, {"CuoIng", 761.50}}},
      {"halves away from zero", 3, {{"BASEIMP2", "10"}}, 0.0, {{"Cuota2", 0.63}}},
      {"old value in units", 3, {{"BASEIMP1", "1234"}, {"BASEIMP1", "-1250"}}, 12.34, {{"BasImp1", -12.5}, {"Cuota1", -771.38}}},
      {"deductions beyond the gross quota", 3, {{"BASEIMP1", "1234"}, {"CUOTADED", "100000"}}, 0.0,
       {{"CuoDed", 1000}, {"CuoInt", 761.50}, {"CuoIng", -238.50}}},
      {"an emptied base clears its quota", 3, {{"BASEIMP1", "1234"}, {"BASEIMP1", ""}}, 12.34,
       {{"BasImp1", 0}, {"Cuota1", 0}, {"CuoInt", 0}}},
      {"a quota box has no block", 3, {{"BASEIMP1", "1234"}, {"CUOTA1", "5"}}, Variant(), {{"Cuota1", 761.50}}},
      {"rates and codes are not the binder's", 3, {{"TIPO1", "5"}, {"EPI1", "X"}}, Variant(), {{"Tipo1", 61.71}}},
      {"the same base keeps its quota", 3, {{"BASEIMP1", "1234"}, {"BASEIMP1", "1234", false, 1000000}}, 12.34,
       {{"Cuota1", 761.50}}},
      {"... unless the line is to be recomputed", 3, {{"BASEIMP1", "1234"}, {"BASEIMP1", "1234", true, 1000000}},
       12.34, {{"Cuota1", 12.34}}},
      {"563 line 2", 4, {{"BASEIMP2", "1000"}}, 0.0, {{"Cuota2", 7146.30}, {"CuoIng", 7146.30}}},
      {"563 has two lines", 4, {{"BASEIMP3", "1000"}}, Variant(), {{"CuoInt", 0}}},
  };
  for (const Caso& c : casos) {
    limpio562();
    // Both records are reset whichever one the case uses, because totals left by an earlier case
    // would spoil checks such as CuoInt being 0 after a tag that 563 does not have.
    g563().InicializarDatos();
    Asignar(g563(), "Tipo2", 714630000.0);
    // Declared outside the loop so that the answer of the last call survives it; the earlier calls
    // only prepare the record.
    CampoEnlazado enlace;
    for (const Llamada& l : c.llamadas) {
      // Assigning the rate does not touch the quota by itself. With base 12.34 and the rate
      // lowered to 1, Cuota1 stays at 761.50 until a call recomputes the line, and then becomes
      // 12.34.
      if (l.tipo1 != 0) Asignar(g562(), "Tipo1", l.tipo1);
      enlace = Enlazar(c.tipologia, l.tag, l.valor, l.recalcular);
    }
    // An Empty Variant stands for no previous value and differs from 0.0, which is what the first
    // store on a cleared record answers.
    EXPECT_EQ(enlace.conAnterior, !c.anterior.isEmpty()) << c.que;
    EXPECT_EQ(enlace.anterior, c.anterior) << c.que;
    com::Objeto& r = c.tipologia == 3 ? static_cast<com::Objeto&>(g562()) : g563();
    for (const auto& [campo, valor] : c.campos) EXPECT_DOUBLE_EQ(Leer(r, campo).toDouble(), valor) << c.que << " " << campo;
  }
}

// Products that are exactly half a hundredth in decimal, below the half in
// binary floating point (5000 x 0,3717 = 1858,4999... there): through the
// binder of each model the quota shown and the quota stored round away from zero.
TEST(EnlazarCampo, AHalfHundredthQuotaRoundsAwayFromZeroInEveryModel) {
  struct Caso {
    const char* que;
    // A function rather than a reference, so that one table can hold records of different classes,
    // seen through their common base.
    cZunoAutoliquidacion& (*registro)();
    std::vector<std::pair<const char*, Variant>> campos;     // held before the walk, in their scale
    std::vector<std::pair<const char*, const char*>> tecleo;  // tag and box value, in order
    const char* cuota;
    double centesimas;  // the quota held
    const char* mostrada;
  };
  // Each case gives an exact half: 26 x 0.1246 x 12.5 = 40.495 becomes 40.50, 0.50 x 57 % = 0.285
  // becomes 0.29, and 0.45 x 0.70 = 0.315 becomes 0.32. Rate scales differ between fields: 0.70 is
  // held as 70 in 560, while 0.3717 is held as 371700 elsewhere.
  const Caso casos[] = {
      {"561: 26,00 x 0,1246 x 12,50 degrees", []() -> cZunoAutoliquidacion& { return g561(); }, {{"Tipo1", 124600.0}},
       {{"GRADO1", "1250"}, {"BASEIMP1", "2600"}}, "Cuota1", 4050, "40,50"},
      {"562: 50,00 x 0,3717", []() -> cZunoAutoliquidacion& { return g562(); }, {{"Tipo1", 371700.0}},
       {{"BASEIMP1", "5000"}}, "Cuota1", 1859, "18,59"},
      {"562: a negative base", []() -> cZunoAutoliquidacion& { return g562(); }, {{"Tipo1", 371700.0}},
       {{"BASEIMP1", "-5000"}}, "Cuota1", -1859, "-18,59"},
      {"563", []() -> cZunoAutoliquidacion& { return g563(); }, {{"Tipo2", 371700.0}}, {{"BASEIMP2", "5000"}}, "Cuota2",
       1859, "18,59"},
      {"564 first layout", []() -> cZunoAutoliquidacion& { return g564(); }, {{"Tipo3", 371700.0}},
       {{"BASEIMP3", "5000"}}, "Cuota3", 1859, "18,59"},
      {"564 from 10/2005", []() -> cZunoAutoliquidacion& { return g564Nuevo(); }, {{"Tipo1", 371700.0}},
       {{"BASEIMP1", "5000"}}, "Cuota1", 1859, "18,59"},
      {"566 per unit", []() -> cZunoAutoliquidacion& { return g566(); }, {{"Epigrafe1", "B"}, {"Tipo1", 371700.0}},
       {{"BASEIMP1", "5000"}}, "Cuota1", 1859, "18,59"},
      {"566: 0,50 at 57 per cent", []() -> cZunoAutoliquidacion& { return g566(); },
       {{"Epigrafe1", "P1"}, {"Tipo1", 57000000.0}}, {{"BASEIMP1", "50"}}, "Cuota1", 29, "0,29"},
      {"581", []() -> cZunoAutoliquidacion& { return g581(); }, {{"Tipo2", 371700.0}}, {{"BASEIMP2", "5000"}}, "Cuota2",
       1859, "18,59"},
      {"582: 50,00 x (0,4717 - 0,1)", []() -> cZunoAutoliquidacion& { return g582(); },
       {{"TipoDev1", 100000.0}, {"TipoRex1", 471700.0}}, {{"TIPOREX1", ""}, {"BASEIMP1", "5000"}}, "Cuota1", 1859,
       "18,59"},
      {"560 before 2015: 25,00 at 5,1 per cent", []() -> cZunoAutoliquidacion& { return g560(); }, {{"Tipo", 510000.0}},
       {{"BASEIMP0", "2500"}}, "CuoIng", 128, "1,28"},
      {"560 before 2015: 0,45 MWh at 0,70", []() -> cZunoAutoliquidacion& { return g560(); }, {{"Tipo1", 70.0}},
       {{"BASEIMP1", "45"}}, "CuoIng1", 32, "0,32"},
      {"560 from 2015: 0,29 MWh at 0,5", []() -> cZunoAutoliquidacion& { return g560_2015(); }, {},
       {{"BASEIND", "29"}}, "CuotaIntInd", 15, "0,15"},
  };
  for (const Caso& c : casos) {
    cZunoAutoliquidacion& r = c.registro();
    r.InicializarDatos();
    for (const auto& [campo, valor] : c.campos) r.asignarCampo(campo, valor);
    // The record supplies its own typology, so the tags reach the binder of the same model. The
    // base comes last in each list, and the quota checked is the one left by that call.
    for (const auto& [tag, valor] : c.tecleo) Enlazar(r.tipologia(), tag, valor);
    const com::Valores& datos = r.datos();
    // The result is dereferenced directly, so a case must name a field that its record has.
    const std::size_t i = *com::buscarNombre(datos.campos(), QLatin1String(c.cuota));
    EXPECT_EQ(datos.texto(i), c.mostrada) << c.que;
    // The same field is read by its storage arrangement, in whole hundredths: 1859 where the text
    // shows "18,59". Checking both catches a quota that is rounded only for display.
    EXPECT_EQ(datos.arreglo(&com::Campo::guardar)(datos.campos()[i].guardar).toDouble(), c.centesimas) << c.que;
  }
}

// A valid base is stored first so that the check can tell a kept value from a cleared one: after
// the error, BasImp1 must still be 12.34.
TEST(EnlazarCampo, ATextThatIsNoNumberStopsTheCallAndKeepsWhatWasStored) {
  limpio562();
  Enlazar(3, "BASEIMP1", "1234");
  EXPECT_THROW(Enlazar(3, "BASEIMP1", "12A"), plataforma::Error);
  EXPECT_DOUBLE_EQ(g562().leer("BasImp1").toDouble(), 12.34);
}

// A window of 562 for the walk: a numeric box, a text box or a label.
QWidget* control(QWidget* ventana, const char* clase, const char* nombre, const char* tag, const char* texto) {
  // A class other than "cnu" or "txt" gives a label. The window is the parent and deletes the
  // control with itself, so callers do not free it.
  QWidget* w = QLatin1String(clase) == u"cnu"   ? static_cast<QWidget*>(new cajanum::CajaNum(ventana))
               : QLatin1String(clase) == u"txt" ? static_cast<QWidget*>(new QLineEdit(ventana))
                                                : new QLabel(ventana);
  w->setObjectName(QString::fromLatin1(nombre));
  w->setProperty("Tag", QString::fromLatin1(tag));
  // Set by property name, which lets one line fill all three kinds of control.
  w->setProperty("text", QString::fromUtf8(texto));
  return w;
}

// The change detection on the walk of one control of a 562 window, on a
// record holding base 12,34 (quota 761,50) on line 1.
TEST(ComprobarCambios, WhichControlsOfAReturnWindowAreBoundAndWhichMarkTheReturnModified) {
  struct Caso {
    const char* clase;
    const char* nombre;
    const char* tag;
    const char* texto;
    // The first row expects false although Enlazar has just stored a base, so binding directly
    // does not mark the return; the walk does. A row with true is followed by rows with false, so
    // clearing the record must reset the mark as well.
    bool modificado;
    const char* campo;  // what the record then holds
    // In units. For a control that is not bound, it is the value held before the walk, such as the
    // gross quota 761.50. For "1.234,50" it is 1234.50 x 61.71 = 76180.995, rounded to 76181.00.
    double valor;
  } casos[] = {
      {"cnu", "cnuBL562_1", "BASEIMP1", "12,34", false, "BasImp1", 12.34},
      {"cnu", "cnuBL562_1", "BASEIMP1", "1.234,50", true, "Cuota1", 76181.00},
      {"cnu", "cnuBL562_1", "baseimp1", "1,00", true, "BasImp1", 1},      // tags compare in capitals
      {"cnu", "cnuBL562_1", "BASEIMP1", "", true, "BasImp1", 0},
      {"cnu", "cnuCuota562_1", "CUOTA1", "999,00", false, "Cuota1", 761.50},  // quota boxes never count
      {"cnu", "cnuCuota562_9", "CUOTAX", "5,00", false, "CuoInt", 761.50},
      {"cnu", "cnuCuota562_6", "CUOTADED", "1,00", true, "CuoIng", 760.50},
      {"cnu", "cnuOtra", "", "5,00", false, "CuoInt", 761.50},           // no field stores it: no change
      {"cnu", "cnuOtra", "", "", false, "CuoInt", 761.50},
      {"cnu", "cnuOtra", "OTRO", "0,00", false, "CuoInt", 761.50},
      {"txt", "txtOtro", "", "abc", false, "CuoInt", 761.50},
      {"txt", "txtOtro", "", " ", false, "CuoInt", 761.50},
      {"txt", "TxtOtro", "BASEIMP1", "5", false, "BasImp1", 12.34},      // not a text box's name
      {"lbl", "lblTipo562_1", "TIPO1", "5", false, "Tipo1", 61.71},      // labels are never bound
      {"lbl", "lblOtro", "BASEIMP1", "5", false, "BasImp1", 12.34},
  };
  for (const Caso& c : casos) {
    limpio562();
    Enlazar(3, "BASEIMP1", "1234");
    QWidget ventana;
    ComprobarCambios(3, &ventana, {control(&ventana, c.clase, c.nombre, c.tag, c.texto)});
    EXPECT_EQ(g562().Modificado(), c.modificado) << c.nombre << " " << c.tag << " " << c.texto;
    EXPECT_DOUBLE_EQ(Leer(g562(), c.campo).toDouble(), c.valor) << c.nombre << " " << c.tag << " " << c.texto;
  }
}

// A base to recompute counts as changed and recomputes its line from the rate held now.
TEST(ComprobarCambios, ABaseToRecomputeCountsAsChangedAndTakesTheRateHeldNow) {
  limpio562();
  Enlazar(3, "BASEIMP1", "1234");
  // Changed after the base was bound, so the quota held (761.50) no longer matches the rate, now
  // 1.
  Asignar(g562(), "Tipo1", 1000000.0);
  QWidget ventana;
  const QList<QWidget*> controles{control(&ventana, "cnu", "cnuBL562_1", "BASEIMP1", "12,34")};
  // The box shows the base already stored, so this walk finds no change and the old quota stays.
  ComprobarCambios(3, &ventana, controles);
  EXPECT_FALSE(g562().Modificado());
  EXPECT_DOUBLE_EQ(g562().leer("Cuota1").toDouble(), 761.50);
  // The same box again, now with its tag listed for recomputing: the line is bound although its
  // text is equal, giving 12.34 x 1, and the return counts as modified.
  ComprobarCambios(3, &ventana, controles, {"BASEIMP1"});
  EXPECT_TRUE(g562().Modificado());
  EXPECT_DOUBLE_EQ(g562().leer("Cuota1").toDouble(), 12.34);
}

}  // namespace
