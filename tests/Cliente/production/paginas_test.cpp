#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <map>
#include <set>

#include "CatalogoModelos.h"
#include "VentanasModales.h"
#include "Revision.h"
#include "VentanaProduccion.h"
#include "binding/CamposEnlazados.h"
#include "production/RotuloColumna.h"
#include "production/cZunoProduccion.h"
#include "servicios/Contexto.h"
#include "ventanas/CajaImagen.h"

using namespace Qt::StringLiterals;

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

// The stretches of the page's height a letter spans: its label's and its bracket's.
QList<std::pair<int, int>> tramosDe(PaginaProduccion* pagina, QLabel* etiqueta) {
  QList<std::pair<int, int>> tramos{{etiqueta->y(), etiqueta->y() + etiqueta->height()}};
  const QRegularExpression corchete(u"^lin"_s + etiqueta->objectName() + u"_\\d+$"_s);
  for (QWidget* c : pagina->findChildren<QWidget*>(corchete, Qt::FindDirectChildrenOnly))
    tramos.append({c->y(), c->y() + c->height()});
  return tramos;
}

// The rows of the page's bound controls by the stem of their tags (the tag
// less its column digits): the top of the row's highest and the bottom of its lowest.
std::map<QString, std::pair<int, int>> filasDePagina(PaginaProduccion* pagina) {
  std::map<QString, std::pair<int, int>> filas;
  for (QWidget* c : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QString raiz = c->property("Tag").toString();
    while (!raiz.isEmpty() && raiz.back().isDigit()) raiz.chop(1);
    if (raiz.isEmpty()) continue;
    auto& [arriba, abajo] = filas.try_emplace(raiz, c->y(), c->y() + c->height()).first->second;
    arriba = std::min(arriba, c->y());
    abajo = std::max(abajo, c->y() + c->height());
  }
  return filas;
}

// The formula each page shows under its difference names, with the sign the
// record gives them, exactly the rows with boxes that the record's
// difference takes, each through a letter that stands beside its rows: the
// letter's label and bracket span each of them and no other row of the page.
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
      // What the letter spans on the page: each of its rows, a quarter of
      // the row's height in from either end, and nothing of any other row.
      const QList<std::pair<int, int>> tramos = tramosDe(pagina, etiqueta);
      for (const auto& [raiz, fila] : filasDePagina(pagina)) {
        const int desde = fila.first + (fila.second - fila.first) / 4, hasta = fila.second - (fila.second - fila.first) / 4;
        if (std::ranges::any_of(l.filas, [&](const char* r) { return r && raiz == QLatin1String(r); }))
          EXPECT_TRUE(std::ranges::any_of(tramos, [&](const auto& t) { return t.first <= desde && t.second >= hasta; }))
              << letra.toStdString() << " does not span " << raiz.toStdString();
        else
          EXPECT_TRUE(std::ranges::none_of(tramos, [&](const auto& t) { return t.first < hasta && t.second > desde; }))
              << letra.toStdString() << " spans " << raiz.toStdString() << ", which it does not name";
      }
    }
    for (const auto& [raiz, signo] : tomadas) ADD_FAILURE() << raiz << " counts in the difference under no letter";
  });
}

// On every page each box and each pick button stands whole inside the
// host's frame and the container that shows the page, and no line of a
// frame, the page's or the host's, runs over it or touches it.
TEST_F(PaginasProduccion, EveryBoxAndPickButtonStandsWholeAndClearOfEveryFrameLine) {
  cadaPagina([](PaginaProduccion* pagina, const cZunoProduccion&) {
    QWidget* contenedor = pagina->parentWidget();
    auto* marco = contenedor->parentWidget()->findChild<QFrame*>(u"shpMarcoFrame"_s);
    ASSERT_TRUE(marco);
    QList<std::pair<QString, QRect>> lineas = LineasDe(marco, pagina);
    for (auto* f : pagina->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
      if (f->property("forma").toBool() && f->frameShape() == QFrame::Box) lineas += LineasDe(f, pagina);
    const QRect visible(pagina->mapFrom(contenedor, QPoint(0, 0)), contenedor->size());
    const QRect dentro(pagina->mapFrom(marco->parentWidget(), marco->pos()), marco->size());
    for (QWidget* c : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (c->isHidden() || !(qobject_cast<QLineEdit*>(c) || qobject_cast<CajaImagen*>(c))) continue;
      const std::string nombre = c->objectName().toStdString();
      EXPECT_TRUE(visible.contains(c->geometry())) << nombre;
      EXPECT_TRUE(dentro.contains(c->geometry())) << nombre;
      for (const auto& [linea, donde] : lineas)
        EXPECT_FALSE(c->geometry().adjusted(-1, -1, 1, 1).intersects(donde)) << nombre << " " << linea.toStdString();
    }
  });
}

// On every page, in both languages, in the main window as it opens on the
// screen and on a large one, each caption's text shows whole as it is drawn:
// not cut by its label, clear of the other captions, of every line and of
// every control.
TEST_F(PaginasProduccion, EveryCaptionFitsItsPlaceClearOfTheOthersAndOfEveryLine) {
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  for (const QSize tamano : {principal.size(), QSize(1280, 1024)})
    for (const int idioma : {0, 1000}) {
      principal.resize(tamano);
      contexto().BaseIdioma = idioma;
      SCOPED_TRACE(std::to_string(tamano.width()) + "x" + std::to_string(tamano.height()) + (idioma ? " eu" : " es"));
      cadaPagina([](PaginaProduccion* pagina, const cZunoProduccion&) {
        const QStringList solapes = Solapes(pagina);
        EXPECT_TRUE(solapes.isEmpty()) << solapes.join(u'\n').toStdString();
      });
    }
}

// A stored column is named as its page shows it: the caption of its row
// (two strings when the page composes it) and, in a row of boxes, its place
// among them on every column page; a header column as the list names it.
TEST(RotuloColumna, AColumnIsNamedByItsRowAndItsPlaceOnItsPage) {
  BasesProduccion bases;
  struct Caso {
    Long tipologia;
    std::optional<Long> ejercicio;
    const char* columna;
    int idioma;
    const char* rotulo;
  };
  const Caso casos[] = {
      {8, 2010, "T10_EXFIN1", 0, "Existencia final, 1ª columna"},
      {8, 2008, "T10_EXFIN6", 0, "Existencia final, 6ª columna"},
      {9, 2010, "T11_PM_EXFIN2", 0, "Primeras Materias: Existencia final, 2ª columna"},
      {9, 2010, "T11_MA_EXFIN2", 0, "Movimiento de alcohol: Existencia final, 2ª columna"},
      {10, 2010, "T12_PM_EXFINV1", 0, "Primeras Materias: Existencia final Volumen real, 1ª columna"},
      {10, 2010, "T12_PPE_EXFIN1", 0, "En proceso de Elab: Existencia final, 2ª columna"},
      {10, 2010, "T12_PE_CLAVE3", 0, "Productos elaborados: Clave, 3ª columna"},
      {10, 2010, "T12_PM_MATERIA1", 1000, "Lehengaiak: Gakoak, 1. zutabea"},
      {11, 2010, "T13_MB_EXFIN1", 0, "Movimiento de alcohol: Existencia final, 1ª columna"},
      {12, std::nullopt, "T14_CE_EPIG1", 0, "Cerveza elaborada en hectolitros: Epígrafe, 1ª columna"},
      {12, 2010, "T14_CE_EXFIN1", 1000, "Elaboratutako garagardoa hektolitrotan: Amaierako izakina, 1. zutabea"},
      {12, 2010, "T14_PM_MATERIA3", 0, "Primeras Materias: Arroz y sémola"},
      {13, 2010, "T15_EXFIN4", 0, "Existencia final, 4ª columna"},
      {14, 2010, "T16_EXFIN1", 0, "Existencia final, 1ª columna"},
      {12, 2010, "T02_PERNUM", 0, "periodo"},
      {12, 2010, "T02_EJER", 1000, "ekitaldia"},
      {12, 2010, "T14_OTRA1", 0, "T14_OTRA1"},
  };
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  for (const Caso& c : casos) {
    contexto().BaseIdioma = c.idioma;
    EXPECT_EQ(RotuloColumna(c.tipologia, c.ejercicio, QLatin1String(c.columna)), QString::fromUtf8(c.rotulo))
        << c.columna;
  }
}

// Every stored column of every model is named by a caption of its pages,
// in either layout and language, and no two columns of a model by the same
// name: a model of several pages names the page too. The line numbers of the
// 558 raw materials, which the program writes itself, are named by their line.
TEST(RotuloColumna, EveryStoredColumnHasANameOfItsOwn) {
  BasesProduccion bases;
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  for (const int idioma : {0, 1000})
    for (const Modelo& m : modelos) {
      contexto().BaseIdioma = idioma;
      const QString prefijo = catalogo::DeTipologia(m.tipologia)->tabla.left(4);
      for (const Long ejercicio : {2008, 2010}) {
        std::map<QString, QString> nombradas;  // name, column
        for (const com::Campo& c : RegistroProduccionDe(m.tipologia)->datos().campos()) {
          if (c.cargar < 0) continue;
          const QString columna = prefijo + QLatin1String(c.nombre);
          const QString rotulo = RotuloColumna(m.tipologia, ejercicio, columna);
          const std::string donde = std::string(m.modelo) + " " + std::to_string(ejercicio) + " " +
                                    std::to_string(idioma) + " " + columna.toStdString();
          EXPECT_FALSE(rotulo.contains(u'_')) << donde;
          const auto [otra, propia] = nombradas.emplace(rotulo, columna);
          EXPECT_TRUE(propia) << donde << " is named as " << otra->second.toStdString() << ": "
                              << rotulo.toStdString();
        }
      }
    }
}

}  // namespace
