#include <QLabel>
#include <QScopeGuard>
#include <QSet>

#include "VentanasModales.h"
#include "Revision.h"
#include "VentanaDePrueba.h"
#include "servicios/Cadenas.h"
#include "servicios/Contexto.h"
#include "variant/Error.h"

// Every return window, opened from the list of returns as a user opens it,
// in Spanish and in Basque: each control inside its window, each caption
// whole in its control and clear of the others, each caption in the
// window's language.

namespace {

struct Declaracion {
  const char* modelo;
  int ejercicio;
  const char* periodicidad;
  const char* periodo;
  const char* tta = "N";
  const char* admcom = "";
};

// Each model in each of its layouts: 560 before 2009, 2009 to 2013, 2014 and
// from 2015; 564 before and from 10/2005.
constexpr Declaracion declaraciones[] = {
    {"560", 2008, "2", "03"}, {"560", 2011, "2", "03"}, {"560", 2014, "2", "03"}, {"560", 2016, "2", "03"},
    {"561", 2010, "2", "03"}, {"562", 2010, "2", "03"}, {"563", 2010, "2", "03"}, {"564", 2005, "1", "01"},
    {"564", 2010, "1", "01"}, {"566", 2010, "2", "03"}, {"581", 2013, "1", "01", "S", "20"},
    {"582", 2013, "2", "03", "S"},
};

struct Auditoria : VentanaDePrueba {
  Auditoria() { Datos582(bases); }

  // Runs `revisar` on every window of the table in each language, with
  // where it is ("frmZuno560_2015 2016 [eu]"); no window shows a message.
  template <class F>
  void cadaVentana(F&& revisar) {
    Respuestas avisos(QList<int>(50, 1));
    const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
    for (const Integer idioma : {Integer(0), Integer(1000)}) {
      contexto().BaseIdioma = idioma;
      for (const Declaracion& d : declaraciones) {
        VentanaAutoliquidacion* w =
            abrir(bases.cabecera(d.modelo, d.ejercicio, d.periodicidad, d.periodo, d.tta, d.admcom));
        ASSERT_TRUE(w) << d.modelo << " " << d.ejercicio;
        revisar(w, QStringLiteral("%1 %2 [%3]").arg(w->objectName()).arg(d.ejercicio).arg(idioma ? "eu" : "es"));
        boton(w, u"picCancelar");
      }
    }
    EXPECT_EQ(avisos.textos, QStringList());
  }
};

// The Spanish texts of the string table that have a Basque text of their own.
QSet<QString> CastellanoConEuskera() {
  constexpr long RecursoNoEncontrado = 326;
  QSet<QString> castellano, euskera;
  for (int id = 1; id < 1000; ++id) try {
      const QString es = Cadena(id), eu = Cadena(id + 1000);
      castellano.insert(es);
      euskera.insert(eu);
    } catch (const plataforma::Error& e) {
      if (e.number() != RecursoNoEncontrado) throw;
    }
  return castellano - euskera;
}

}  // namespace

TEST_F(Auditoria, EveryReturnWindowIsWholeInBothLanguages) {
  QStringList faltas;
  cadaVentana([&](VentanaAutoliquidacion* w, const QString& donde) { faltas << Faltas(w, donde); });
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// Each caption shows whole as it is drawn, in the main window as it opens on
// the screen and on a large one: not cut by its label, clear of the other
// captions, of every line and of every control.
TEST_F(Auditoria, EveryCaptionOfEveryReturnWindowStandsClearOfTheOthersAndOfEveryLineInBothLanguages) {
  QStringList solapes;
  for (const QSize tamano : {principal.size(), QSize(1280, 1024)}) {
    principal.resize(tamano);
    const QString en = QStringLiteral(" %1x%2").arg(tamano.width()).arg(tamano.height());
    cadaVentana([&](VentanaAutoliquidacion* w, const QString& donde) {
      for (const QString& s : Solapes(w)) solapes << donde + en + ": " + s;
    });
  }
  EXPECT_TRUE(solapes.isEmpty()) << solapes.join(u'\n').toStdString();
}

// A caption that the string table holds in Basque shows in Basque on a
// Basque window; captions the table does not hold stay as designed, and so
// do those the design keeps in Spanish in both languages.
TEST_F(Auditoria, NoBasqueReturnWindowShowsASpanishCaptionTheStringTableHoldsInBasque) {
  const QSet<QString> enAmbas = {"frmZuno560_2015.Label1", "frmZuno560_2015.Label3", "frmZuno560_2015.Label5"};
  const QSet<QString> castellano = CastellanoConEuskera();
  ASSERT_TRUE(castellano.contains("Base liquidable"));
  QStringList enCastellano;
  cadaVentana([&](VentanaAutoliquidacion* w, const QString& donde) {
    if (!donde.endsWith(u"[eu]")) return;
    if (castellano.contains(w->windowTitle())) enCastellano << donde + ": the title " + w->windowTitle();
    for (const QLabel* l : w->findChildren<QLabel*>())
      if (l->isVisibleTo(w) && castellano.contains(SinMnemonico(l->text())) &&
          !enAmbas.contains(w->objectName() + u'.' + l->objectName()))
        enCastellano << donde + ": " + l->objectName() + " \"" + l->text() + "\"";
  });
  EXPECT_TRUE(enCastellano.isEmpty()) << enCastellano.join(u'\n').toStdString();
}

// A declarant's name as long as the declarant file holds (40 characters)
// shows whole on one line in every return window, on a screen that holds
// the window, in both languages, and clear of the other controls and of
// the header's picture.
TEST_F(Auditoria, ANameAsLongAsTheDeclarantFileHoldsShowsWholeInEveryReturnWindow) {
  const QString nombre = QStringLiteral("PEÑA NÚÑEZ DESTILERÍAS SOCIEDAD LIMITADA");
  ASSERT_EQ(nombre.size(), 40);
  principal.resize(1280, 1024);
  bases.declaranteActual(bases.declarante("12345678Z", nombre));
  QStringList faltas;
  cadaVentana([&](VentanaAutoliquidacion* w, const QString& donde) {
    const auto* l = control<QLabel>(w, "lblDec");
    if (l->text() != nombre || !l->toolTip().isEmpty() ||
        l->fontMetrics().horizontalAdvance(nombre) > l->contentsRect().width())
      faltas << donde + ": \"" + l->text() + "\"";
    const int fin = l->x() + l->contentsRect().left() + l->fontMetrics().horizontalAdvance(l->text());
    if (const auto* imagen = w->findChild<QLabel*>(QStringLiteral("Image1"));
        imagen && imagen->geometry().intersects(l->geometry()) && fin > imagen->x())
      faltas << donde + ": the name runs under the picture";
    faltas << Faltas(w, donde);
    for (const QString& s : Solapes(w)) faltas << donde + ": " + s;
  });
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}
