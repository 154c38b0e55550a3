#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <map>
#include <set>

#include "Modal.h"
#include "VentanaProduccion.h"
#include "binding/CamposEnlazados.h"
#include "production/cZunoProduccion.h"
#include "servicios/Contexto.h"

namespace {

// The models' returns: model, typology, periodicity and period.
struct Modelo {
  const char* modelo;
  Long tipologia;
  const char* periodicidad;
  const char* periodo;
};
const Modelo modelos[] = {{"553", 8, "2", "03"},  {"554", 9, "2", "03"},  {"555", 10, "2", "03"}, {"557", 11, "2", "03"},
                          {"558", 12, "2", "03"}, {"570", 13, "1", "05"}, {"580", 14, "1", "05"}};

// Every production page of every era, each shown once in the window of a
// return of its model and fiscal year; the read database holds a code list.
struct PaginasProduccion : VentanaProduccion {
  PaginasProduccion() { bases.epigrafesCerveza(); }

  template <class F>
  void cadaPagina(F&& comprobar) {
    std::set<const DisenoPagina*> vistas;
    // A new return after one left without stocks says so: the later year
    // first, and the notices of a second round answered.
    Respuestas avisos(QList<int>(qsizetype(std::size(modelos)), 1));
    for (const Modelo& m : modelos)
      for (const int ejercicio : {2010, 2008}) {
        frmZunoProduccion* w = abrir(bases.cabecera(m.modelo, ejercicio, m.periodicidad, m.periodo));
        ASSERT_TRUE(w) << m.modelo;
        for (int numero = 0; numero < 3; ++numero) {
          const DisenoPagina* diseno = PaginaDe(m.tipologia, numero, ejercicio);
          if (!diseno || !vistas.insert(diseno).second) continue;
          w->InsertarControl(m.tipologia, numero);
          ASSERT_TRUE(w->pagina());
          SCOPED_TRACE(diseno->nombre + std::string(" ") + std::to_string(ejercicio));
          comprobar(w->pagina(), *RegistroProduccionDe(m.tipologia));
        }
        boton(w, "picCancelar");
      }
    EXPECT_EQ(vistas.size(), 19u);
  }
};

// The controls of a page that show a field of that stem, at any of its positions.
QList<QWidget*> deRaiz(PaginaProduccion* pagina, std::string_view raiz, std::span<const char* const> posiciones) {
  QList<QWidget*> r;
  for (QWidget* c : pagina->findChildren<QWidget*>())
    for (const char* p : posiciones)
      if (c->property("Tag").toString() == QLatin1String(raiz.data(), qsizetype(raiz.size())) + QLatin1String(p))
        r.append(c);
  return r;
}

// The formula each page shows under its difference names, with the sign the
// record gives them, exactly the rows with boxes that the record's
// difference takes, each through a letter that stands beside its rows.
TEST_F(PaginasProduccion, EachDifferenceFormulaNamesTheLetteredRowsItsComputationTakes) {
  cadaPagina([](PaginaProduccion* pagina, const cZunoProduccion& registro) {
    // The rows the record's differences take that the page shows.
    std::map<std::string, double> tomadas;
    std::map<std::string, QList<QWidget*>> filas;
    for (const DiferenciaProduccion& d : registro.diferencias())
      sumandos(d.formula, [&](std::string_view raiz, double signo) {
        if (const QList<QWidget*> cajas = deRaiz(pagina, raiz, d.posiciones); !cajas.isEmpty()) {
          tomadas[std::string(raiz)] = signo;
          filas[std::string(raiz)] = cajas;
        }
      });
    const FormulaDiferencia* formula = pagina->diseno().formula;
    if (!formula) return;
    // The letters and signs the formula shows.
    const QString texto = pagina->formulario().control<QLabel>(QString::fromLatin1(formula->etiqueta))->text();
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^[A-H]( [+-] [A-H])*$")).match(texto).hasMatch())
        << texto.toStdString();
    const QStringList partes = texto.split(u' ');
    std::map<QString, double> signos{{partes[0], 1}};
    for (qsizetype i = 1; i + 1 < partes.size(); i += 2) signos[partes[i + 1]] = partes[i] == u"-" ? -1 : 1;
    EXPECT_EQ(signos.size(), formula->letras.size()) << texto.toStdString();
    for (const LetraDiferencia& l : formula->letras) {
      QLabel* etiqueta = pagina->formulario().control<QLabel>(QString::fromLatin1(l.etiqueta));
      const QString letra = etiqueta->text().mid(1, 1);
      EXPECT_EQ(etiqueta->text(), u'(' + letra + u')');
      ASSERT_TRUE(signos.contains(letra)) << letra.toStdString() << " not in " << texto.toStdString();
      int arriba = INT_MAX, abajo = INT_MIN;
      for (const char* raiz : l.filas) {
        if (!raiz) break;
        ASSERT_TRUE(tomadas.contains(raiz)) << letra.toStdString() << " names " << raiz
                                            << ", which no box shows or the difference does not take";
        EXPECT_EQ(tomadas[raiz], signos[letra]) << raiz;
        tomadas.erase(raiz);
        for (QWidget* c : filas[raiz]) {
          arriba = std::min(arriba, c->mapTo(pagina, QPoint(0, 0)).y());
          abajo = std::max(abajo, c->mapTo(pagina, QPoint(0, c->height())).y());
        }
      }
      const int centro = etiqueta->mapTo(pagina, etiqueta->rect().center()).y();
      EXPECT_GE(centro, arriba) << letra.toStdString();
      EXPECT_LE(centro, abajo) << letra.toStdString();
    }
    for (const auto& [raiz, signo] : tomadas) ADD_FAILURE() << raiz << " counts in the difference under no letter";
  });
}

// On every page, in both languages, each caption's text as its font draws it
// (wrapped and aligned in its label) stands inside its label, runs into no
// other caption and crosses no line of the page's frames and rules.
TEST_F(PaginasProduccion, EveryCaptionFitsItsPlaceClearOfTheOthersAndOfEveryLine) {
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  for (const int idioma : {0, 1000}) {
    contexto().BaseIdioma = idioma;
    SCOPED_TRACE(idioma);
    cadaPagina([](PaginaProduccion* pagina, const cZunoProduccion&) {
      QList<std::pair<QString, QRect>> textos;
      QList<std::pair<QString, QRect>> lineas;
      for (QWidget* c : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = c->geometry();
        if (c->property("forma").toBool() && static_cast<QFrame*>(c)->frameShape() == QFrame::Box) {
          const QString n = c->objectName();
          lineas += {{n + " top", QRect(g.left(), g.top(), g.width(), 1)},
                     {n + " bottom", QRect(g.left(), g.bottom(), g.width(), 1)},
                     {n + " left", QRect(g.left(), g.top(), 1, g.height())},
                     {n + " right", QRect(g.right(), g.top(), 1, g.height())}};
        }
        auto* l = qobject_cast<QLabel*>(c);
        if (!l || l->text().isEmpty() || !l->isVisible()) continue;
        const int forma = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect zona = l->contentsRect();
        const QRect texto = l->fontMetrics().boundingRect(zona, forma, l->text());
        EXPECT_TRUE(zona.contains(texto)) << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
        textos.append({l->objectName(), texto.translated(l->pos())});
      }
      for (qsizetype i = 0; i < textos.size(); ++i) {
        for (qsizetype j = i + 1; j < textos.size(); ++j)
          EXPECT_FALSE(textos[i].second.intersects(textos[j].second))
              << textos[i].first.toStdString() << " " << textos[j].first.toStdString() << " at "
              << textos[i].second.y() << "-" << textos[i].second.bottom() << ", " << textos[j].second.y() << "-"
              << textos[j].second.bottom();
        for (const auto& [linea, donde] : lineas)
          EXPECT_FALSE(textos[i].second.intersects(donde)) << textos[i].first.toStdString() << " " << linea.toStdString();
      }
    });
  }
}

}  // namespace
