/*
 * Holds the header of one tax return and moves it between the entry panel, the checks and the
 * library. The period and excise-type pickers are built from fields already set, so the model,
 * year and period must be in place before those lists are loaded. BufferNuevaDec turns the fields
 * into the library's array and ObtenerDeclaracion does the reverse. GuardarDeclaracion runs no
 * check of its own, so callers go through ValidarDatos first.
 */
#include "declarants/NuevaDeclaracion.h"

#include <QLineEdit>

#include "CatalogoModelos.h"
#include "declarants/CAE.h"
#include "declarants/FilaDeclaracion.h"
#include "declarants/cZunoDeclarante.h"
#include "declarants/cZunoListaDeclaraciones.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "servicios/Periodos.h"
#include "variant/VariantArray.h"
#include "ventanas/Formulario.h"
#include "ventanas/Selector.h"
#include "ventanas/frmZunoListaErrores.h"

using plataforma::VariantArray;

namespace {

// The picker of that name, emptied.
Selector* prepararLista(QWidget* ventana, const char* nombre) {
  auto* lista = ventana->findChild<Selector*>(QString::fromLatin1(nombre));
  // A missing control raises an error here, so the loaders below can use the pointer without
  // testing it.
  if (!lista) throw plataforma::Error(730, QStringLiteral("Zuno"),
                                      QStringLiteral("No se encontró el control %1").arg(QLatin1String(nombre)));
  lista->vaciar();
  return lista;
}

// A row keyed by the text it shows.
void anadirTexto(Selector* lista, const QString& texto) { lista->anadirFila(texto, {texto}); }

// True for "CODIGO CAE - CIE" and "CAE - CIE", the types that need an excise number; "C.A.R." does
// not match because its letters are split by dots.
bool conCAE(const QString& tipoCAE) { return tipoCAE.contains(QLatin1String("CAE"), Qt::CaseInsensitive); }
bool esProduccion(const QString& modelo) { return EsModeloProduccion(modelo) == 1; }

// The fiscal year of a text: 0 for an empty text; a text that is no number is a type mismatch.
Long ejercicioDe(const QString& texto) { return BC(texto).toLong(); }

// The excise codes stored for a self-assessment return without a code.
bool esTipoSinCodigo(const QString& codigo) {
  // The blank type is compared untrimmed, as exactly one blank. A wholly empty code therefore does
  // not count as a type, while the other two are recognised even when padded.
  const QString t = codigo.trimmed();
  return codigo == QLatin1String(" ") || t == QLatin1String("C.A.R.") || t == QLatin1String("CENTRALIZADA");
}

}  // namespace

void cZunoNuevaDec::InicializaDatos() {
  periodo_ = 0;
  ejercicio_ = 0;
  periodicidad_ = 0;
  csdc_ = 0;
  modelo_.clear();
  tipoCAE_.clear();
  noCAE_.clear();
  tipoTarifa_.clear();
  nestab_.clear();
  direstab_.clear();
  admcom_.clear();
}

// Needs modelo_ and ejercicio_ set first. The periodicity codes come as a comma-separated text and
// are listed in that order: "1,4" gives the twelve months and then the year. A code other than 1,
// 2 or 4 adds no rows.
void cZunoNuevaDec::CargaPeriodos(QWidget* frmFormulario) {
  plataforma::conRutina("cNuevaDec", "CargaPeriodos", [&] {
    Selector* lista = prepararLista(frmFormulario, "lsvPeriodos");
    for (const QString& codigo : ObtenerPeriodicidades(modelo_, ejercicio_).split(u',', Qt::SkipEmptyParts)) {
      QList<Integer> periodos;
      if (codigo == u"1") periodos = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
      else if (codigo == u"2") periodos = {3, 6, 9, 12};
      else if (codigo == u"4") periodos = {12};
      // The periodicity goes with the month because 12 alone could be December, the last quarter
      // or the whole year. The caption is also the row's key.
      for (Integer p : periodos)
        anadirTexto(lista, DameStringPeriodo(p, Variant(codigo).toInteger()));
    }
  });
}

void cZunoNuevaDec::CargarTiposCAE(QWidget* frmFormulario) {
  plataforma::conRutina("cNuevaDec", "CargarTiposCAE", [&] {
    Selector* lista = prepararLista(frmFormulario, "lsvCAE");
    // The blank type is offered up to period 9 of 2005 and not from period 10 on, the same
    // boundary from which Errores demands a type.
    if (ejercicio_ < 2005 || (ejercicio_ == 2005 && periodo_ < 10)) anadirTexto(lista, QStringLiteral(" "));
    for (const char* tipo : {"C.A.R.", "CENTRALIZADA", "CODIGO CAE - CIE"}) anadirTexto(lista, QString::fromLatin1(tipo));
  });
}

void cZunoNuevaDec::CargaModelos(QWidget* frmFormulario) {
  plataforma::conRutina("cNuevaDec", "CargaModelos", [&] {
    Selector* lista = prepararLista(frmFormulario, "lsvModelo");
    auto* caja = frmFormulario->findChild<QLineEdit*>(QStringLiteral("txtEjercicio"));
    // The year is read from the text box, not from ejercicio_, so the list follows what is typed
    // even before the field is set; without the box it is 0.
    const Long ejercicio = caja ? ejercicioDe(caja->text()) : 0;
    for (const QString& modelo : catalogo::Codigos())
      if (catalogo::Diseno(modelo, ejercicio)->ofrecidoEn(ejercicio)) anadirTexto(lista, modelo);
  });
}

void cZunoNuevaDec::CargaAdmCom(QWidget* frmFormulario) {
  plataforma::conRutina("cNuevaDec", "CargaAdmCom", [&] {
    Selector* lista = prepararLista(frmFormulario, "lsvAdmCom");
    const Variant filas = ObjetoLibreria(QStringLiteral("svrZuno.cZunoGeneral"))
                              .llamar(QStringLiteral("ObtenerAdmCom"), {contexto().BaseIdioma ? "E" : "C"});
    // A Null answer leaves the picker empty, since it was cleared above.
    if (filas.isNull()) return;
    const VariantArray& a = filas.array();
    // Rows are read from 1; row 0 of the answer is passed over.
    for (int r = 1; r <= a.ubound(2); ++r) lista->anadirFila(u'_' + a(0, r).toString(), {a(1, r).toString()});
  });
}

Variant cZunoNuevaDec::CargaAdmComDes(const QString& strAdmComID, const QString& idioma) {
  return plataforma::conRutina("cNuevaDec", "CargaAdmComDes", [&] {
    return ObjetoLibreria(QStringLiteral("svrZuno.cZunoGeneral"))
        .llamar(QStringLiteral("ObtenerAdmComID"), {strAdmComID, idioma})
        .array()(1);
  });
}

void cZunoNuevaDec::ObtPeriodo(const QString& strPeriodo) { periodo_ = Variant(ObtenerPeriodo(strPeriodo)).toInteger(); }

// The declarant's code comes from the shared declarant, so the right one must be loaded before the
// array is built.
Variant cZunoNuevaDec::BufferNuevaDec() const {
  VariantArray b(0, com::ultimaRanura(camposCabecera, &com::Campo::guardar));
  b(EnLista("SECDEC")) = csdc_;
  b(EnLista("CSDE")) = gDeclarante().leer("CSDE");
  b(EnLista("EJER")) = ejercicio_;
  b(EnLista("PERDAD")) = periodicidad_;
  // The period travels as two digits: 3 becomes "03" and 12 stays "12".
  b(EnLista("PERNUM")) = QStringLiteral("%1").arg(periodo_, 2, 10, QChar(u'0'));
  b(EnLista("MODELO")) = modelo_;
  b(EnLista("TIPOL")) = ObtenerTipologia(modelo_, ejercicio_);
  b(EnLista("IMPFIN")) = Integer(0);
  // One slot serves for both the type and the number. For a model that is not a production one,
  // type "C.A.R." is itself stored as the code; with a CAE type, or for a production model, the
  // number is stored. ObtenerDeclaracion undoes this with esTipoSinCodigo.
  b(EnLista("CAE")) = !esProduccion(modelo_) && !conCAE(tipoCAE_) ? tipoCAE_ : noCAE_;
  b(EnLista("TTA")) = tipoTarifa_;
  b(EnLista("NESTAB")) = nestab_;
  b(EnLista("DIRESTAB")) = direstab_;
  b(EnLista("ADMCOM")) = admcom_;
  return b;
}

// The code answered is not put in csdc_. A caller that saves a new return twice must set it in
// between, or the second save sends code 0 again.
Long cZunoNuevaDec::GuardarDeclaracion() {
  return plataforma::conRutina("cNuevaDec", "GuardarDeclaracion", [&] {
    std::vector<Variant> argumentos{BufferNuevaDec()};
    return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclaraciones"))
        .llamarRef(QStringLiteral("GuardarDeclaracion"), argumentos)
        .toLong();
  });
}

Variant cZunoNuevaDec::Errores() const {
  QList<std::pair<Integer, Integer>> errores;  // key, code
  const bool produccion = esProduccion(modelo_);
  if (periodo_ == 0) errores.append({3, 12});
  if (ejercicio_ == 0) errores.append({1, 11});
  if (modelo_.isEmpty()) errores.append({2, 19});
  const bool desde102005 = (ejercicio_ == 2005 && periodo_ >= 10) || ejercicio_ > 2005;
  if (desde102005 && tipoCAE_.trimmed().isEmpty() && !produccion) errores.append({4, 22});
  // The number is checked for production models whatever the type, and otherwise just for the CAE
  // types. A blank number is reported without calling ValidarCAE, and both cases give the same
  // error.
  if ((conCAE(tipoCAE_) || produccion) && (noCAE_.trimmed().isEmpty() || !ValidarCAE(noCAE_, ejercicio_)))
    errores.append({5, 20});
  if (produccion && direstab_.isEmpty()) errores.append({7, 24});
  // Returning here keeps the array below from being sized with an upper bound of -1, and gives
  // ValidarDatos the Empty value it tests for.
  if (errores.isEmpty()) return {};
  VariantArray a(0, 1, 0, static_cast<int>(errores.size()) - 1);
  for (int j = 0; j < errores.size(); ++j) {
    a(0, j) = errores[j].first;
    a(1, j) = errores[j].second;
  }
  return a;
}

bool cZunoNuevaDec::ValidarDatos() {
  return plataforma::conRutina("cNuevaDec", "ValidarDatos", [&] {
    const Variant errores = Errores();
    if (errores.isEmpty()) return true;
    MostrarListaErrores(errores);
    return false;
  });
}

// Works out the next period from the list's latest readable return. A list that is Null, Empty or
// without a readable row leaves the fields as they were.
void cZunoNuevaDec::Sugerencia() {
  const Variant& lista = gListaDeclaraciones().BufferDeclaraciones;
  if (lista.isNull() || lista.isEmpty()) return;
  const VariantArray& a = lista.array();
  // The latest return whose period the list can read: one that cannot be read proposes nothing.
  std::optional<FilaDeclaracion::Periodo> ultima;
  // Goes from the last row back to row 1 and stops at the first period that can be read.
  for (int fila = a.ubound(2); fila >= 1 && !ultima; --fila) ultima = LeerFilaDeclaracion(a, fila).periodo;
  if (!ultima) return;
  Long y = ultima->ejercicio;
  auto p = Integer(ultima->periodo);
  QString m = ultima->modelo;
  auto d = std::uint8_t(ultima->periodicidad);
  const auto siguienteEjercicio = [&](Integer primero) {
    p = primero;
    ++y;
  };
  if (d == 1) {
    // Monthly: 11 of 2005 gives 12 of 2005, and 12 of 2005 gives 1 of 2006.
    if (p >= 1 && p <= 11) ++p;
    else siguienteEjercicio(1);
  } else if (d == 4) {
    siguienteEjercicio(12);
  } else if (p == 3 || p == 6 || p == 9) {
    // Quarterly, and any periodicity other than 1 or 4: 9 gives 12 of the same year. Period 12, or
    // one that is not a quarter's end, goes to 3 of the next year.
    p = static_cast<Integer>(p + 3);
  } else {
    siguienteEjercicio(3);
  }
  // A period the panel would refuse is not proposed.
  if (!catalogo::EsPeriodoNuevo(y, d, p, LimitesNuevasDeclaraciones())) {
    m.clear();
    p = 0;
    d = 0;
    y = 0;
  }
  // After a refused period these assignments overwrite the former values with empty ones, so
  // Errores would then report the period, the year and the model.
  ejercicio_ = y;
  periodo_ = p;
  modelo_ = m;
  periodicidad_ = d;
  tipoCAE_.clear();
}

// csdc_ must hold the code of a saved return beforehand.
void cZunoNuevaDec::ObtenerDeclaracion() {
  plataforma::conRutina("cNuevaDec", "ObtenerDeclaracion", [&] {
    const Variant datos = ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclaraciones"))
                              .llamar(QStringLiteral("ObtenerDeclaracion"), {csdc_});
    const VariantArray& a = datos.array();
    // The model is loaded before the excise code because the choice between type and number below
    // depends on it.
    modelo_ = a(EnCabecera("MODELO")).toString();
    ejercicio_ = a(EnCabecera("EJER")).toLong();
    periodicidad_ = a(EnCabecera("PERDAD")).toByte();
    periodo_ = a(EnCabecera("PERNUM")).toInteger();
    tipoTarifa_ = a(EnCabecera("TTA")).toString();
    setADMCOM(a(EnCabecera("ADMCOM")).toString());
    const QString codigo = a(EnCabecera("CAE")).toString();
    // A stored "C.A.R." becomes the type and leaves no number; any other code, even an empty one,
    // is taken as the number. Production models always take the second path.
    if (!esProduccion(modelo_) && esTipoSinCodigo(codigo)) {
      tipoCAE_ = codigo;
      noCAE_.clear();
    } else {
      // A kind, as those of the list, reads the same in both languages.
      tipoCAE_ = Cadena(418);
      noCAE_ = codigo;
    }
    setNESTAB(a(EnCabecera("NESTAB")).toString());
    setDIRESTAB(a(EnCabecera("DIRESTAB")).toString());
  });
}
