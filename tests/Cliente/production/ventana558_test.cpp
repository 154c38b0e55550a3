#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ImpresionDesdeLista.h"
#include "LecturaPdf.h"
#include "VentanasModales.h"
#include "VentanaProduccion.h"
#include "production/558/cZuno558.h"
#include "servicios/Cadenas.h"
#include "ventanas/Errores.h"
#include "ventanas/Selector.h"

namespace {

using plataforma::Variant;

// A model-558 return opened from the list of returns as a user opens it, with
// the beer epigraphs of 558 in the read database ("1a" marked for the degree
// Plato; "1b", "2" and "3" not).
struct Ventana558 : VentanaProduccion {
  Ventana558() { bases.epigrafesCerveza(); }
  ~Ventana558() override { contexto().BaseIdioma = 0; }

  Variant guardada(Long secdec, const char* columna) const {
    return bases.columna(QStringLiteral("T14_TIPOLOGIA12"), secdec, QLatin1String(columna));
  }
  // The beer page of the return.
  frmZunoProduccion* cerveza(Long secdec) {
    frmZunoProduccion* w = abrir(secdec);
    if (w) boton(w, "picAdelante");
    return w;
  }
  static bool epigrafe(frmZunoProduccion* w, int columna, const QString& codigo) {
    return VentanaProduccion::codigo(w, QStringLiteral("picCE_EPIG%1").arg(columna), codigo, "lsvCE_EPIG");
  }
  // Open: enabled and drawn white; closed: disabled, drawn grey and out of the tab order.
  static bool abierta(frmZunoProduccion* w, const QString& caja) {
    QWidget* c = control(w, caja);
    const QColor fondo = c->grab().toImage().pixelColor(4, c->height() / 2);
    EXPECT_EQ(c->isEnabled(), c->focusPolicy() != Qt::NoFocus) << caja.toStdString();
    EXPECT_EQ(fondo, c->isEnabled() ? QColor(255, 255, 255) : QColor(224, 224, 224)) << caja.toStdString();
    return c->isEnabled();
  }
};

// The later year first: its return carries nothing into the earlier one.
struct Era {
  int ejercicio;
  const char* pagina;
};
const Era eras[] = {{2010, "ctrZuno558_CE_New2009"}, {2008, "ctrZuno558_CE"}};

TEST_F(Ventana558, TheRawMaterialsAreTypedShownAgainAndSavedLineByLine) {
  for (const Era& e : eras) {
    SCOPED_TRACE(e.ejercicio);
    const Long secdec = bases.cabecera("558", e.ejercicio, "2", "03");
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String("ctrZuno558_PM"));
    EXPECT_EQ(texto(w, "lblPRODUCTOS"), "PRIMERAS MATERIAS EMPLEADAS");
    EXPECT_EQ(texto(w, "lblA"), "01");
    EXPECT_EQ(texto(w, "Label5"), "10");
    EXPECT_EQ(texto(w, "lblFECULA"), "FÉCULA Y ALMIDÓN");
    EXPECT_EQ(texto(w, "lblEXTRLUPULO"), "EXTRACTO DE LÚPULO");
    EXPECT_EQ(texto(w, "lblPro1"), "Kilogramos");
    EXPECT_EQ(texto(w, "lblPro2"), "% Ext. Seco.");
    EXPECT_EQ(texto(w, "lblAdelante"), "Movimiento de alcohol");
    EXPECT_FALSE(w->findChild<QWidget*>("picAtras"));

    teclear(w, "cnuPM_KILO1", "123456789,5");
    teclear(w, "cnuPM_EXTR1", "-2,25");
    teclear(w, "cnuPM_KILO10", "40");
    teclear(w, "cnuPM_KILO10", "0");
    teclear(w, "cnuPM_EXTR10", "7");
    EXPECT_EQ(texto(w, "cnuPM_KILO1"), "123.456.789,50");
    EXPECT_EQ(texto(w, "cnuPM_EXTR1"), "-2,25");
    EXPECT_EQ(texto(w, "cnuPM_KILO10"), "");
    EXPECT_TRUE(g558().Modificado());

    boton(w, "picAdelante");
    EXPECT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String(e.pagina));
    boton(w, "picAtras");
    EXPECT_EQ(texto(w, "cnuPM_KILO1"), "123.456.789,50");
    boton(w, "picGuardar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
    const std::pair<const char*, Variant> guardados[] = {
        {"PM_MATERIA1", 1.0},   {"PM_KILO1", 12345678950.0}, {"PM_EXTR1", -225.0},  {"PM_MATERIA5", 5.0},
        {"PM_MATERIA10", 10.0}, {"PM_KILO10", 0.0},          {"PM_EXTR10", 700.0}};
    for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardada(secdec, columna), valor) << columna;
    w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(texto(w, "cnuPM_EXTR10"), "7,00");
    boton(w, "picCancelar");
  }
}

// What each layout of the beer page shows and computes.
struct Diseno {
  Era era;
  const char* salidas;      // the second row of exits with duty
  const char* formula;
  bool operaciones;         // the row of own operations
  const char* diferencia;   // column 1's difference, which the mean degree Plato never moves
  const char* letraDiferencia;
};
const Diseno disenos[] = {
    {eras[0], "SALIDAS CON IMP. VOLUMEN HL. ", "A + B + C - D - E - F", true, "45,00", "(G)"},
    {eras[1], "SALIDAS CON IMPUESTOS CONSUMO NO EXENTO", "A + B + C - D - E", false, "50,00", "(F)"},
};

TEST_F(Ventana558, EpigraphsArePickedAndOnlyAMarkedOneOpensTheDegreePlatoExits) {
  for (const Diseno& d : disenos) {
    SCOPED_TRACE(d.era.ejercicio);
    const Long secdec = bases.cabecera("558", d.era.ejercicio, "2", "06");
    frmZunoProduccion* w = cerveza(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String(d.era.pagina));
    EXPECT_EQ(texto(w, "lblPRODUCTOS"), "CERVEZA ELABORADA EN HECTOLITROS");
    EXPECT_EQ(texto(w, "lblSCONIMPGP"), "SALIDAS CON IMP. Gº PLATO MEDIO");
    EXPECT_EQ(texto(w, "lblSCONIMPCNE"), d.salidas);
    EXPECT_EQ(texto(w, "Label18"), d.formula);
    EXPECT_EQ(texto(w, "lblPro6"), "6º Producto");
    EXPECT_EQ(w->findChild<QWidget*>("cnuCE_OPEPRO1") != nullptr, d.operaciones);
    if (d.operaciones) {
      EXPECT_EQ(texto(w, "lblOPEPRO"), "EMPLEADO EN OPERACIONES PROPIAS");
      EXPECT_EQ(texto(w, "Label1"), "(E)");
    }
    EXPECT_FALSE(abierta(w, "cnuCE_EXINI1"));
    EXPECT_FALSE(abierta(w, "cnuCE_SCONIMPGP1"));

    ASSERT_TRUE(epigrafe(w, 1, "1a"));
    EXPECT_EQ(texto(w, "txtCE_EPIG1"), "1a");
    EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuCE_EXINI1"));
    EXPECT_TRUE(abierta(w, "cnuCE_EXINI1"));
    EXPECT_TRUE(abierta(w, "cnuCE_SCONIMPGP1"));
    ASSERT_TRUE(epigrafe(w, 2, "2"));  // marked "s": not the degree Plato
    EXPECT_TRUE(abierta(w, "cnuCE_EXINI2"));
    EXPECT_FALSE(abierta(w, "cnuCE_SCONIMPGP2"));
    EXPECT_FALSE(abierta(w, "cnuCE_SCONIMPGP3"));

    teclear(w, "cnuCE_EXINI1", "100");
    teclear(w, "cnuCE_ELAB1", "50");
    teclear(w, "cnuCE_SCONIMPGP1", "30");
    teclear(w, "cnuCE_SCONIMPCNE1", "10");
    teclear(w, "cnuCE_EXFIN1", "90");
    teclear(w, "cnuCE_RECEP1", "7");
    if (d.operaciones) teclear(w, "cnuCE_OPEPRO1", "5");
    // The tab goes down the column, through the own operations when the page has them.
    control(w, "cnuCE_SEXENT1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(w->window()->focusWidget(), control(w, d.operaciones ? "cnuCE_OPEPRO1" : "cnuCE_EXFIN1"));
    teclear(w, "cnuCE_SEXENT2", "1,5");
    EXPECT_EQ(texto(w, "lblCE_DIFER1"), d.diferencia);
    EXPECT_EQ(texto(w, "lblCE_DIFER2"), "-1,50");
    EXPECT_EQ(texto(w, "cnuCE_SCONIMPGP1"), "30,00");

    // An epigraph without the mark closes the row; the difference stays.
    ASSERT_TRUE(epigrafe(w, 1, "1b"));
    EXPECT_FALSE(abierta(w, "cnuCE_SCONIMPGP1"));
    EXPECT_EQ(texto(w, "cnuCE_SCONIMPGP1"), "");
    EXPECT_EQ(texto(w, "lblCE_DIFER1"), d.diferencia);
    EXPECT_EQ(Leer(g558(), "CE_SCONIMPGP1").toDouble(), 0);

    boton(w, "picGuardar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
    const std::pair<const char*, Variant> guardados[] = {
        {"CE_EPIG1", "1b"},       {"CE_EXINI1", 10000.0}, {"CE_ELAB1", 5000.0},  {"CE_SCONIMPGP1", 0.0},
        {"CE_SCONIMPCNE1", 1000.0}, {"CE_EXFIN1", 9000.0}, {"CE_RECEP1", 700.0},
        {"CE_OPEPRO1", d.operaciones ? 500.0 : 0.0},       {"CE_DIFER1", d.operaciones ? 4500.0 : 5000.0},
        {"CE_EPIG2", "2"},        {"CE_SEXENT2", 150.0},  {"CE_DIFER2", -150.0}};
    for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardada(secdec, columna), valor) << columna;

    w = cerveza(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(texto(w, "txtCE_EPIG1"), "1b");
    EXPECT_EQ(texto(w, "cnuCE_SCONIMPCNE1"), "10,00");
    EXPECT_EQ(texto(w, "lblCE_DIFER1"), d.diferencia);
    EXPECT_FALSE(abierta(w, "cnuCE_SCONIMPGP1"));
    EXPECT_FALSE(g558().Modificado());
    boton(w, "picCancelar");
  }
}

// A stored degree-Plato amount under an epigraph without the mark shows in
// an open box, for the user to see and correct: the page opens changing
// nothing, and the amount stays through an edit of another box, the save and
// the next opening; emptied by the user, the box closes.
TEST_F(Ventana558, ADegreePlatoAmountTheEpigraphDoesNotMarkIsShownAndKept) {
  const Long secdec = bases.cabecera("558", 2010, "2", "03");
  bases.fila("T14_TIPOLOGIA12", secdec, {"CE_EPIG1='2'", "CE_EXINI1=1000", "CE_SCONIMPGP1=2100"});
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    frmZunoProduccion* w = cerveza(secdec);
    ASSERT_TRUE(w);
    EXPECT_FALSE(g558().Modificado());
    EXPECT_EQ(Leer(g558(), "CE_SCONIMPGP1").toDouble(), 21);
    EXPECT_TRUE(abierta(w, "cnuCE_SCONIMPGP1"));
    EXPECT_EQ(texto(w, "cnuCE_SCONIMPGP1"), "21,00");
    EXPECT_FALSE(abierta(w, "cnuCE_SCONIMPGP2"));
    teclear(w, "cnuCE_ELAB1", QString::number(5 + vez));
    EXPECT_EQ(texto(w, "cnuCE_SCONIMPGP1"), "21,00");
    EXPECT_TRUE(abierta(w, "cnuCE_SCONIMPGP1"));
    boton(w, "picGuardar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
    EXPECT_EQ(guardada(secdec, "CE_EPIG1"), "2");
    EXPECT_EQ(guardada(secdec, "CE_SCONIMPGP1"), 2100.0);
    EXPECT_EQ(guardada(secdec, "CE_ELAB1"), 500.0 + 100 * vez);
  }
  frmZunoProduccion* w = cerveza(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuCE_SCONIMPGP1", "");
  EXPECT_FALSE(abierta(w, "cnuCE_SCONIMPGP1"));
  boton(w, "picGuardar");
  EXPECT_EQ(guardada(secdec, "CE_SCONIMPGP1"), 0.0);
}

TEST_F(Ventana558, AnEpigraphAnotherColumnHoldsIsRefusedInBothLanguages) {
  struct Caso {
    int idioma;
    const char* mensaje;
    const char* titulo;      // the raw-materials page's
    const char* descripcion;  // of "1b" in the list
  };
  const Caso casos[] = {
      {0, "Esta clave ya está siendo usada en la declaración", "PRIMERAS MATERIAS EMPLEADAS", "Cerveza sin alcohol"},
      {1000, "Dagoeneko gako hau aitorpenean erabiltzen ari da", "ERABILITAKO LEHENGAIAK ",
       "Alkoholik gabeko garagardoa"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    contexto().BaseIdioma = c.idioma;
    const Long secdec = bases.cabecera("558", 2010, "2", "03");
    bases.fila("T14_TIPOLOGIA12", secdec, {"CE_EPIG1='1a'", "CE_EXINI1=100", "CE_DIFER1=100"});
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(texto(w, "lblPRODUCTOS"), c.titulo);
    boton(w, "picAdelante");
    EXPECT_EQ(texto(w, "lblEXINI"), CadenaIdioma(245).toUpper());
    auto* lista = static_cast<Selector*>(control(w, "lsvCE_EPIG"));
    {
      Respuestas respuestas({1});
      EXPECT_TRUE(epigrafe(w, 2, "1a"));
      EXPECT_EQ(respuestas.textos, QStringList({c.mensaje}));
    }
    EXPECT_TRUE(lista->isVisible());  // open again for another choice
    EXPECT_EQ(elemento(lista, "1b")->text(1), c.descripcion);
    EXPECT_EQ(texto(w, "txtCE_EPIG2"), "");
    EXPECT_FALSE(g558().Modificado());
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_EQ(w->window()->focusWidget(), control(w, "picCE_EPIG2"));
    boton(w, "picCancelar");
  }
}

TEST_F(Ventana558, WithoutEpigraphsInTheListThePageOpensWithAnEmptyList) {
  bases.ejecutar(bases.lec, {"delete from T06_TIPOS3 where T06_MOD = '558'"});
  const Long secdec = bases.cabecera("558", 2010, "2", "03");
  bases.fila("T14_TIPOLOGIA12", secdec, {"CE_EPIG1='1a'", "CE_EXINI1=100", "CE_SCONIMPGP1=50", "CE_DIFER1=50"});
  frmZunoProduccion* w = cerveza(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String("ctrZuno558_CE_New2009"));
  EXPECT_FALSE(epigrafe(w, 2, "1a"));
  EXPECT_EQ(static_cast<Selector*>(control(w, "lsvCE_EPIG"))->topLevelItemCount(), 0);
  static_cast<Selector*>(control(w, "lsvCE_EPIG"))->cerrar();
  // No list marks the column's epigraph: its degree-Plato exits stay in sight.
  EXPECT_TRUE(abierta(w, "cnuCE_EXINI1"));
  EXPECT_TRUE(abierta(w, "cnuCE_SCONIMPGP1"));
  EXPECT_EQ(texto(w, "cnuCE_SCONIMPGP1"), "0,50");
  EXPECT_FALSE(abierta(w, "cnuCE_SCONIMPGP2"));
  EXPECT_FALSE(g558().Modificado());
  Respuestas respuestas({1});
  boton(w, "picCancelar");
  EXPECT_TRUE(respuestas.textos.isEmpty());
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
}

TEST_F(Ventana558, ANewReturnOpensTheCarriedColumnsWithTheirEpigraphsMark) {
  const Long anterior = bases.cabecera("558", 2010, "2", "03");
  bases.fila("T14_TIPOLOGIA12", anterior,
             {"CE_EPIG1='1b'", "CE_EXFIN1=-100", "CE_EPIG2='1a'", "CE_EXFIN2=12345", "CE_SCONIMPGP2=500"});
  const Long nueva = bases.cabecera("558", 2010, "2", "06");
  frmZunoProduccion* w = cerveza(nueva);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtCE_EPIG1"), "");
  EXPECT_FALSE(abierta(w, "cnuCE_EXINI1"));
  EXPECT_EQ(texto(w, "txtCE_EPIG2"), "1a");
  EXPECT_EQ(texto(w, "cnuCE_EXINI2"), "123,45");
  EXPECT_EQ(texto(w, "lblCE_DIFER2"), "123,45");
  EXPECT_EQ(texto(w, "cnuCE_SCONIMPGP2"), "");
  EXPECT_TRUE(abierta(w, "cnuCE_SCONIMPGP2"));
  boton(w, "picGuardar");
  EXPECT_EQ(guardada(nueva, "CE_EPIG1"), "1a");
  EXPECT_EQ(guardada(nueva, "CE_EXINI1"), 12345.0);
  EXPECT_EQ(guardada(nueva, "CE_DIFER1"), 12345.0);
}

// An earlier return whose stock or header cannot be read opens the next
// return empty, and the notice says why in the user's words: the return as
// the list names it, the field as its page or the list shows it; where it
// happened stays in the log. Opening that return names them so too, the
// column and where it happened behind "Mas".
TEST_F(Ventana558, ADamagedEarlierReturnIsToldInTheUsersWords) {
  const Long anterior = bases.cabecera("558", 2010, "2", "03");
  bases.fila("T14_TIPOLOGIA12", anterior, {"CE_EPIG1='1b'", "CE_EXFIN1=500"});
  const Long nueva = bases.cabecera("558", 2010, "2", "06");
  struct Caso {
    const char* danada;
    int idioma;
    const char* frase;
  };
  const Caso casos[] = {
      {"update T14_TIPOLOGIA12 set T14_CE_EXFIN1 = 'abc'", 0,
       "La declaración 558, 2010, 1º Trimestre está dañada: no se puede leer su campo Cerveza elaborada en "
       "hectolitros: Existencia final, 1ª columna (abc)."},
      {"update T14_TIPOLOGIA12 set T14_CE_EXFIN1 = 'abc'", 1000,
       "558, 2010, 1. hiruhilekoa aitorpena hondatuta dago: ezin da irakurri bere Elaboratutako garagardoa "
       "hektolitrotan: Amaierako izakina, 1. zutabea eremua (abc)."},
      {"update T02_DECLARACIONES set T02_EJER = 'x' where T02_EJER = 2010 and T02_PERNUM = '03'", 0,
       "La declaración 558, 1º Trimestre está dañada: no se puede leer su campo ejercicio (x)."},
      {"update T02_DECLARACIONES set T02_EJER = 'x' where T02_EJER = 2010 and T02_PERNUM = '03'", 1000,
       "558, 1. hiruhilekoa aitorpena hondatuta dago: ezin da irakurri bere ekitaldia eremua (x)."},
      // Years outside the program's first and last.
      {"update T02_DECLARACIONES set T02_EJER = -1 where T02_EJER = 2010 and T02_PERNUM = '03'", 0,
       "La declaración 558, 1º Trimestre está dañada: no se puede leer su campo ejercicio (-1)."},
      {"update T02_DECLARACIONES set T02_EJER = 0 where T02_EJER = 2010 and T02_PERNUM = '03'", 0,
       "La declaración 558, 1º Trimestre está dañada: no se puede leer su campo ejercicio (0)."},
      {"update T02_DECLARACIONES set T02_EJER = 2002 where T02_EJER = 2010 and T02_PERNUM = '03'", 0,
       "La declaración 558, 1º Trimestre está dañada: no se puede leer su campo ejercicio (2002)."},
      {"update T02_DECLARACIONES set T02_EJER = 32767 where T02_EJER = 2010 and T02_PERNUM = '03'", 0,
       "La declaración 558, 1º Trimestre está dañada: no se puede leer su campo ejercicio (32767)."},
      // A quarter's period its periodicity cannot hold.
      {"update T02_DECLARACIONES set T02_PERNUM = '05' where T02_EJER = 2010 and T02_PERNUM = '03'", 0,
       "La declaración 558, 2010 está dañada: no se puede leer su campo periodo (05)."},
  };
  const QDir logs(CarpetaErrores());
  const auto nombresLogs = [&logs] { return logs.entryList({QStringLiteral("Error*.log")}, QDir::Files); };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.danada) + " / " + std::to_string(c.idioma));
    const QStringList antes = nombresLogs();
    bases.ejecutar({"update T14_TIPOLOGIA12 set T14_CE_EXFIN1 = 500",
                    QStringLiteral("update T02_DECLARACIONES set T02_EJER = 2010, T02_PERNUM = '03' where T02_SECDEC = %1").arg(anterior),
                    QLatin1String(c.danada)});
    contexto().BaseIdioma = c.idioma;
    Respuestas respuestas({1});
    frmZunoProduccion* w = cerveza(nueva);
    ASSERT_TRUE(w);
    EXPECT_EQ(texto(w, "txtCE_EPIG1"), "");
    EXPECT_EQ(texto(w, "cnuCE_EXINI1"), "");
    ASSERT_EQ(respuestas.textos.size(), 1);
    EXPECT_EQ(respuestas.textos[0], CadenaIdioma(485) + u'\n' + QString::fromUtf8(c.frase));
    for (const char* interno : {"T14_", "T02_", "cZuno", "CargarExisFinales"})
      EXPECT_FALSE(respuestas.textos[0].contains(QLatin1String(interno))) << interno;
    QStringList nuevos = nombresLogs();
    for (const QString& n : antes) nuevos.removeAll(n);
    ASSERT_EQ(nuevos.size(), 1);
    QFile log(logs.filePath(nuevos[0]));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("cZunoTipologia12.CargarExisFinales"));
    log.remove();
    boton(w, "picCancelar");
  }
  // The damaged return itself, opened: the report says the same, its details where.
  bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set T02_EJER = 2010, T02_PERNUM = '03' where T02_SECDEC = %1").arg(anterior),
                  "update T14_TIPOLOGIA12 set T14_CE_EXFIN1 = 'abc'"});
  contexto().BaseIdioma = 0;
  QString causa, detalles;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
    causa = e->formulario().control<QPlainTextEdit>(u"txtCausa")->toPlainText();
    detalles = e->formulario().control<QPlainTextEdit>(u"txtError(3)")->toPlainText();
    pulsar(e->formulario().control(u"cmdAceptar"));
  });
  EXPECT_FALSE(abrir(anterior));
  EXPECT_EQ(causa, "La declaración 558, 2010, 1º Trimestre está dañada: no se puede leer su campo Cerveza "
                   "elaborada en hectolitros: Existencia final, 1ª columna (abc).");
  EXPECT_TRUE(detalles.contains("T14_CE_EXFIN1")) << detalles.toStdString();
  EXPECT_TRUE(detalles.contains("cZunoTipologia12.CargarDeclaracion")) << detalles.toStdString();
}

// A return stored twice is told as the list names it, by the carry-over
// into the next return and when it is opened itself.
TEST_F(Ventana558, AReturnStoredTwiceIsToldInTheUsersWords) {
  const Long anterior = bases.cabecera("558", 2010, "2", "03");
  bases.fila("T14_TIPOLOGIA12", anterior, {"CE_EPIG1='1b'", "CE_EXFIN1=500"});
  bases.ejecutar({"insert into T14_TIPOLOGIA12 select * from T14_TIPOLOGIA12"});
  const Long nueva = bases.cabecera("558", 2010, "2", "06");
  const QString dos = QStringLiteral("La declaración 558, 2010, 1º Trimestre está dañada: está guardada más de una vez.");
  Respuestas respuestas({1});
  frmZunoProduccion* w = cerveza(nueva);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "cnuCE_EXINI1"), "");
  ASSERT_EQ(respuestas.textos.size(), 1);
  EXPECT_EQ(respuestas.textos[0], CadenaIdioma(485) + u'\n' + dos);
  boton(w, "picCancelar");
  QString causa;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
    causa = e->formulario().control<QPlainTextEdit>(u"txtCausa")->toPlainText();
    pulsar(e->formulario().control(u"cmdAceptar"));
  });
  EXPECT_FALSE(abrir(anterior));
  EXPECT_EQ(causa, dos);
}

// Each row letter of the beer page stands beside the row it names, the
// difference's in the difference band, in either era.
TEST_F(Ventana558, EachRowLetterStandsBesideItsRow) {
  for (const Era& e : eras) {
    SCOPED_TRACE(e.ejercicio);
    frmZunoProduccion* w = cerveza(bases.cabecera("558", e.ejercicio, "2", "03"));
    ASSERT_TRUE(w);
    const auto centro = [&](const char* nombre) {
      QWidget* c = control(w, QLatin1String(nombre));
      return c->mapTo(w, QPoint(0, c->height() / 2)).y();
    };
    const auto fila = [&](const char* nombre) {
      QWidget* c = control(w, QLatin1String(nombre));
      return std::pair(c->mapTo(w, QPoint(0, 0)).y(), c->mapTo(w, QPoint(0, c->height())).y());
    };
    const std::pair<const char*, const char*> letras[] = {
        {"lblB", "cnuCE_EXINI1"}, {"lblC", "cnuCE_ELAB1"}, {"Label13", "cnuCE_EXFIN1"}, {"Label15", "Shape2"}};
    for (const auto& [letra, junto] : letras) {
      const auto [arriba, abajo] = fila(junto);
      EXPECT_GE(centro(letra), arriba) << letra;
      EXPECT_LE(centro(letra), abajo) << letra;
    }
    // The printed form's letters: before 2009 the final stock (E), the difference (F).
    EXPECT_EQ(texto(w, "Label13"), e.ejercicio >= 2009 ? "(F)" : "(E)");
    EXPECT_EQ(texto(w, "Label15"), e.ejercicio >= 2009 ? "(G)" : "(F)");
    boton(w, "picCancelar");
  }
}

using Impresion558 = ImpresionDesdeLista<Ventana558>;

// The mean degree Plato of the exits is a degree, not a volume: a column of
// epigraph 5 (marked for it) with 10,00 of opening stock and 21,00 of degree
// shows, stores and prints a difference of 10,00.
TEST_F(Impresion558, TheMeanDegreePlatoTakesNoPartInTheDifferenceShownStoredOrPrinted) {
  bases.ejecutar(bases.lec, {"insert into T06_TIPOS3 values ('558', 'EP', '5', 'Cerveza de grado Plato superior a 19', "
                             "'19 Plato gradutik gorako garagardoa', 'S')"});
  const Long secdec = bases.cabecera("558", 2010, "2", "03");
  frmZunoProduccion* w = cerveza(secdec);
  ASSERT_TRUE(w);
  ASSERT_TRUE(epigrafe(w, 1, "5"));
  EXPECT_TRUE(abierta(w, "cnuCE_SCONIMPGP1"));
  teclear(w, "cnuCE_EXINI1", "10");
  teclear(w, "cnuCE_SCONIMPGP1", "21");
  EXPECT_EQ(texto(w, "lblCE_DIFER1"), "10,00");
  boton(w, "picGuardar");
  EXPECT_EQ(guardada(secdec, "CE_SCONIMPGP1"), 2100.0);
  EXPECT_EQ(guardada(secdec, "CE_DIFER1"), 1000.0);

  imprimir(secdec);
  EXPECT_TRUE(dialogo);
  EXPECT_EQ(informe, "");
  // The difference row (G) of column 1 reads 10,00, beside the 21,00 of degree and the opening stock.
  QStringList impresos;
  for (const PalabraPdf& p : PalabrasPdf(salida.pdf))
    if (p.texto.contains(u',')) impresos.append(p.texto);
  EXPECT_EQ(impresos.count(QStringLiteral("10,00")), 2) << impresos.join(u' ').toStdString();
  EXPECT_EQ(impresos.count(QStringLiteral("21,00")), 1) << impresos.join(u' ').toStdString();
  EXPECT_FALSE(impresos.contains(QStringLiteral("-11,00")));
}

}  // namespace
