#include "Modal.h"
#include "Revision.h"
#include "VentanaDePrueba.h"
#include "servicios/Contexto.h"

// Every return window, opened from the list of returns as a user opens it,
// in Spanish and in Basque, is whole: each control inside its window, each
// caption whole in its control.

namespace {

using Auditoria = VentanaDePrueba;

struct Declaracion {
  const char* modelo;
  int ejercicio;
  const char* periodicidad;
  const char* periodo;
  const char* tta = "N";
  const char* admcom = "";
};

constexpr Declaracion declaraciones[] = {
    {"560", 2008, "2", "03"}, {"560", 2011, "2", "03"}, {"560", 2014, "2", "03"}, {"560", 2016, "2", "03"},
    {"561", 2010, "2", "03"}, {"562", 2010, "2", "03"}, {"563", 2010, "2", "03"}, {"564", 2005, "1", "01"},
    {"564", 2010, "1", "01"}, {"566", 2010, "2", "03"}, {"581", 2013, "1", "01", "S", "20"},
    {"582", 2013, "2", "03", "S"},
};

}  // namespace

TEST_F(Auditoria, EveryReturnWindowIsWholeInBothLanguages) {
  Datos582(bases);
  QStringList faltas;
  Respuestas avisos(QList<int>(50, 1));
  for (const Integer idioma : {Integer(0), Integer(1000)}) {
    contexto().BaseIdioma = idioma;
    for (const Declaracion& d : declaraciones) {
      VentanaAutoliquidacion* w =
          abrir(bases.cabecera(d.modelo, d.ejercicio, d.periodicidad, d.periodo, d.tta, d.admcom));
      ASSERT_TRUE(w) << d.modelo << " " << d.ejercicio;
      const QString donde = QStringLiteral("%1 %2 [%3]").arg(w->objectName()).arg(d.ejercicio).arg(idioma ? "eu" : "es");
      faltas << Faltas(w, donde);
      boton(w, u"picCancelar");
    }
  }
  contexto().BaseIdioma = 0;
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
  EXPECT_EQ(avisos.textos, QStringList());
}
