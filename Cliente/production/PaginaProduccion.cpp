#include "production/PaginaProduccion.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "binding/CamposEnlazados.h"
#include "binding/ComprobarCambios.h"
#include "cajanum/CajaNum.h"
#include "production/cZunoProduccion.h"
#include "production/ColumnasPagina.h"
#include "servicios/Cadenas.h"
#include "servicios/Contexto.h"
#include "servicios/Filtros.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Selector.h"
#include "ventanas/VentanaZuno.h"
#include "ventanas/Paleta.h"

using cajanum::CajaNum;

namespace {

QString tag(const QObject* control) { return control->property("Tag").toString(); }

// The stem of a tag: the tag without the column digits it ends in.
QString raiz(const QString& tag) {
  qsizetype digitos = tag.size();
  while (digitos > 0 && tag[digitos - 1].isDigit()) --digitos;
  return tag.left(digitos);
}

// A row of the page: the top and the bottom of its bound controls.
struct Fila {
  int arriba = INT_MAX, abajo = INT_MIN;
  int centro() const { return (arriba + abajo) / 2; }
};

// The rows of the page's bound controls, by the stem of their tags.
std::map<QString, Fila> filasDe(const QList<QWidget*>& controles) {
  std::map<QString, Fila> filas;
  for (const QWidget* w : controles)
    if (const QString t = tag(w); !t.isEmpty()) {
      Fila& f = filas[raiz(t)];
      f.arriba = std::min(f.arriba, w->y());
      f.abajo = std::max(f.abajo, w->y() + w->height());
    }
  return filas;
}

// The runs of a letter's rows, top to bottom: a row of the page that the
// letter does not name, between two that it names, ends a run.
std::vector<Fila> tramos(const std::map<QString, Fila>& filas, const LetraDiferencia& letra) {
  const auto nombrada = [&](const QString& r) {
    return std::ranges::any_of(letra.filas, [&](const char* f) { return f && r == QLatin1String(f); });
  };
  std::vector<Fila> suyas, otras;
  for (const auto& [r, f] : filas) (nombrada(r) ? suyas : otras).push_back(f);
  std::ranges::sort(suyas, {}, &Fila::arriba);
  std::vector<Fila> r;
  for (const Fila& f : suyas) {
    const auto entre = [&](const Fila& o) { return o.centro() > r.back().centro() && o.centro() < f.centro(); };
    if (r.empty() || std::ranges::any_of(otras, entre)) r.push_back(f);
    else r.back().abajo = std::max(r.back().abajo, f.abajo);
  }
  return r;
}

// The pixels a letter's bracket keeps from the ends of its run, so that the
// brackets of the letters of two rows in a row stand apart.
constexpr int MargenCorchete = 3;

// The letter of the key boxes, in pixels.
constexpr int AltoLetraClaves = 13;

// The difference labels: bold, framed, right-aligned, on the colour of a closed box.
void formatearEtiqueta(QLabel* etiqueta) {
  QFont fuente = etiqueta->font();
  fuente.setBold(true);
  etiqueta->setFont(fuente);
  etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  etiqueta->setFrameShape(QFrame::Box);
  etiqueta->setMargin(1);
  QPalette p = etiqueta->palette();
  p.setColor(QPalette::Window, QColor(paleta::GrisCerrado));
  etiqueta->setPalette(p);
  etiqueta->setAutoFillBackground(true);
}

// Whether a row of that stem is subtracted in the record's differences.
bool Resta(std::span<const DiferenciaProduccion> diferencias, std::string_view raiz) {
  bool resta = false;
  for (const DiferenciaProduccion& d : diferencias)
    sumandos(d.formula, [&](std::string_view r, double signo) { resta = resta || (r == raiz && signo < 0); });
  return resta;
}

}  // namespace

PaginaProduccion::PaginaProduccion(const DisenoPagina& diseno, VentanaZuno& ventana, cZunoProduccion& registro)
    : QWidget(ventana.formulario().control(u"fraContenedor")),
      diseno_(diseno),
      ventana_(ventana),
      registro_(registro),
      f_(this, diseno.diseno) {
  // The page shows on the window's colour, so that its grey bands and closed boxes stand out.
  Rellenar(this, QColor(0xFF, 0xFF, 0xFF));
  resize(Pixeles(diseno.ancho), Pixeles(diseno.alto));
  if (diseno.paginado.columnas > 0)
    for (QWidget* w : f_.controles()) {
      const QString t = tag(w), r = raiz(t);
      if (!r.isEmpty() && r.size() < t.size()) paginados_.push_back({w, r, t.mid(r.size()).toInt()});
    }
  if (diseno.codigos) ConectarCodigos(*diseno.codigos, diseno.pareja);
  if (diseno.codigos && diseno.pareja) ConectarCodigos(*diseno.pareja, diseno.codigos);
  for (QWidget* w : f_.controles())
    if (auto* caja = qobject_cast<CajaNum*>(w)) Conectar(caja);
  FormatearCajaNums();
  if (diseno.letra) FormatearRotulos(*diseno.letra);
  AnadirCaptions();
  ConectarBotones();
  if (diseno.foco) OrdenarFoco(*diseno.foco);
  Habilitar();
}

PaginaProduccion::~PaginaProduccion() {
  for (QObject* control : findChildren<QObject*>()) control->disconnect(this);
}

template <class F>
void PaginaProduccion::manejar(const char* procedimiento, F&& manejador) {
  Manejar(ventana_.objectName(), QString::fromLatin1(diseno_.nombre), procedimiento, std::forward<F>(manejador));
}

void PaginaProduccion::Conectar(CajaNum* caja) {
  const QByteArray nombre = caja->objectName().toLatin1();
  connect(caja, &CajaNum::entrada, this,
          [this, caja, nombre] { manejar((nombre + "_GotFocus").constData(), [&] { Entrar(caja); }); });
  connect(caja, &CajaNum::salida, this,
          [this, caja, nombre] { manejar((nombre + "_LostFocus").constData(), [&] { Salir(caja); }); });
}

void PaginaProduccion::ConectarBotones() {
  const QString pagina = QString::fromLatin1(diseno_.nombre);
  const auto boton = [this](const char* nombre) {
    return findChild<CajaImagen*>(QString::fromLatin1(nombre), Qt::FindDirectChildrenOnly);
  };
  const Long tipologia = registro_.tipologia();
  if (CajaImagen* b = boton("picGuardar"))
    ventana_.alPulsarPendiente(b, pagina, "PulsarGuardar", [this, tipologia] { emit guardar(tipologia); });
  if (CajaImagen* b = boton("picCancelar"))
    ventana_.alPulsarPendiente(b, pagina, "PulsarCancelar", [this, tipologia] { emit cancelar(tipologia); });
  if (diseno_.paginado.columnas > 0) {
    if (CajaImagen* b = boton("picAtras"))
      ventana_.alPulsarPendiente(b, pagina, "PulsarAtras", [this] { PaginaAnterior(); });
    if (CajaImagen* b = boton("picAdelante"))
      ventana_.alPulsarPendiente(b, pagina, "PulsarAdelante", [this] { PaginaPosterior(); });
  }
  for (const BotonPagina& p : diseno_.paginas)
    if (CajaImagen* b = boton(p.boton); b && p.pagina == BotonPagina::EstaPagina)
      b->setEnabled(false);
    else if (b && p.pagina != BotonPagina::SoloFoco)
      ventana_.alPulsarPendiente(b, pagina, "PulsarPagina",
                                 [this, tipologia, n = p.pagina] { emit paginaPedida(tipologia, n); });
}

// The page's one pick list of each kind of code serves the key box of each
// column; with a second code, each half is checked with the other, and the
// first code's pick leads to the second code's button.
void PaginaProduccion::ConectarCodigos(const CodigosPagina& codigos, const CodigosPagina* pareja) {
  const QString clave = QLatin1String(codigos.clave), primera = QLatin1String(codigos.primera);
  const bool conSegunda = pareja && pareja != diseno_.codigos;
  std::vector<ColumnaCodigo> columnas;
  for (int n = 1; n <= codigos.columnas; ++n) {
    const QString c = QString::number(n);
    const QString otra = pareja ? QLatin1String(pareja->clave) + c : QString();
    columnas.push_back({f_.control<QLineEdit>(QStringLiteral("txt") + clave + c),
                        f_.control(QStringLiteral("pic") + clave + c),
                        f_.control(conSegunda ? QStringLiteral("pic") + otra : QStringLiteral("cnu") + primera + c),
                        pareja ? f_.control<QLineEdit>(QStringLiteral("txt") + otra) : nullptr});
  }
  // The key boxes show their codes centred, in the bold letter of the amounts' size.
  for (const ColumnaCodigo& c : columnas) {
    QFont fuente = c.clave->font();
    fuente.setPixelSize(AltoLetraClaves);
    fuente.setBold(true);
    c.clave->setFont(fuente);
    c.clave->setAlignment(Qt::AlignCenter);
  }
  auto* selector =
      new SelectorCodigos(f_.control<Selector>(QStringLiteral("lsv") + clave), codigos.lista, std::move(columnas));
  const QByteArray lista = "lsv" + clave.toLatin1();
  // Only the first code's emptying empties its column.
  const bool vacia = &codigos == diseno_.codigos;
  connect(selector, &SelectorCodigos::elegida, this, [this, lista](int columna) {
    manejar((lista + "_Click").constData(), [&] { CodigoCambiado(columna, false); });
  });
  connect(selector, &SelectorCodigos::vaciada, this, [this, lista, vacia](int columna) {
    manejar((lista + "_KeyDown").constData(), [&] { CodigoCambiado(columna, vacia); });
  });
  selector->Rellenar();
}

// The page's Tab order, whatever the order in which its controls were made.
void PaginaProduccion::OrdenarFoco(const OrdenFoco& orden) {
  const CodigosPagina& codigos = *diseno_.codigos;
  const auto control = [this, &codigos](const char* prefijo, int n) {
    return f_.control(QLatin1String(prefijo) + QLatin1String(codigos.clave) + QString::number(n));
  };
  QList<QWidget*> cadena;
  for (int n = 1; n <= codigos.columnas; ++n) {
    if (orden.claves == ClavesFoco::AntesBoton) cadena << control("txt", n);
    cadena << control("pic", n);
    if (orden.claves == ClavesFoco::TrasBoton) cadena << control("txt", n);
    const QChar digito = QString::number(n).back();
    for (QWidget* w : f_.controles())
      if (qobject_cast<CajaNum*>(w) && w->objectName().endsWith(digito)) cadena << w;
  }
  for (const char* boton : orden.botones) cadena << f_.control(QString::fromLatin1(boton));
  for (int n = codigos.columnas; n >= 1; --n)
    if (orden.claves == ClavesFoco::AlFinal) cadena << control("txt", n);
    else if (orden.claves == ClavesFoco::Fuera) control("txt", n)->setFocusPolicy(Qt::NoFocus);
  for (qsizetype i = 1; i < cadena.size(); ++i) setTabOrder(cadena[i - 1], cadena[i]);
}

// The amount boxes show two decimals and a sign, in bold on a flat framed box; the
// page then shows the record on its first column page.
void PaginaProduccion::FormatearCajaNums() {
  for (QWidget* w : f_.controles()) {
    if (auto* caja = qobject_cast<CajaNum*>(w)) {
      caja->setSigno(QStringLiteral("-"));
      caja->setFormato(QLatin1String(produccion::FormatoImporte));
      caja->setAppearance(0);
      caja->setFontBold(true);
      caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Flat boxes side by side keep a line between them; a closed box is grey.
      caja->setStyleSheet(
          QStringLiteral("QLineEdit { border: 1px solid #A0A0A0; } QLineEdit:disabled { background: %1; }").arg(QColor(paleta::GrisCerrado).name()));
    } else if (auto* etiqueta = qobject_cast<QLabel*>(w); etiqueta && !tag(etiqueta).isEmpty()) {
      formatearEtiqueta(etiqueta);
    }
  }
  MostrarPagina(1);
}

void PaginaProduccion::FormatearRotulos(const LetraRotulos& letra) {
  QList<QLabel*> etiquetas;
  for (const char* nombre : letra.etiquetas) etiquetas << f_.control<QLabel>(QString::fromLatin1(nombre));
  if (letra.etiquetas.empty())
    for (QWidget* w : f_.controles())
      if (auto* l = qobject_cast<QLabel*>(w); l && l->parentWidget() == this && tag(l).isEmpty()) etiquetas << l;
  const bool euskera = contexto().BaseIdioma != 0;
  const auto menorEnEuskera = [&letra](const QLabel* etiqueta) {
    return std::ranges::any_of(letra.menoresEnEuskera,
                               [etiqueta](const char* nombre) { return etiqueta->objectName() == QLatin1String(nombre); });
  };
  for (QLabel* etiqueta : std::as_const(etiquetas)) {
    QFont fuente = etiqueta->font();
    fuente.setPixelSize(fuente.pixelSize() - letra.menos - (euskera && menorEnEuskera(etiqueta) ? 1 : 0));
    if (!letra.encabezados) {
      etiqueta->setFont(fuente);
      continue;
    }
    fuente.setBold(true);
    etiqueta->setFont(fuente);
    const Qt::Alignment horizontal = letra.centrados ? Qt::AlignHCenter : etiqueta->alignment() & Qt::AlignHorizontal_Mask;
    etiqueta->setAlignment(horizontal | Qt::AlignVCenter);
    QPalette p = etiqueta->palette();
    const bool encabezado = etiqueta->objectName().startsWith(QLatin1String(letra.encabezados));
    p.setColor(QPalette::WindowText, QColor(encabezado ? paleta::Azul : paleta::Gris));
    etiqueta->setPalette(p);
  }
}

void PaginaProduccion::AnadirCaptions() {
  f_.ponerTextos();
  for (const char* nombre : diseno_.mayusculas) {
    auto* etiqueta = f_.control<QLabel>(QString::fromLatin1(nombre));
    etiqueta->setText(etiqueta->text().toUpper());
  }
  for (const RotuloCompuesto& r : diseno_.compuestos) {
    const auto parte = [](int id, bool mayusculas) {
      return mayusculas ? CadenaIdioma(id).toUpper() : CadenaIdioma(id);
    };
    f_.control<QLabel>(QString::fromLatin1(r.etiqueta))
        ->setText(parte(r.primera, r.mayusculas) + QLatin1String(r.separador) +
                  parte(r.segunda, r.mayusculas && !r.soloPrimera));
  }
  MostrarTitulos();
  if (diseno_.formula) {
    MostrarFormula(*diseno_.formula);
    TrazarLetras(*diseno_.formula);
  }
}

void PaginaProduccion::MostrarFormula(const FormulaDiferencia& formula) {
  QString texto;
  for (const LetraDiferencia& l : formula.letras) {
    const QString letra = f_.control<QLabel>(QString::fromLatin1(l.etiqueta))->text().remove(u'(').remove(u')');
    const bool resta = Resta(registro_.diferencias(), l.filas.front());
    if (!texto.isEmpty()) texto += resta ? u" - " : u" + ";
    else if (resta) texto += u"- ";
    texto += letra;
  }
  f_.control<QLabel>(QString::fromLatin1(formula.etiqueta))->setText(texto);
}

// Each letter's bracket: a line down the right end of the letter's label (the
// letter stands at its left) along each run of the rows it names, named
// "lin" + the letter's label + "_" + the run's number.
void PaginaProduccion::TrazarLetras(const FormulaDiferencia& formula) {
  const std::map<QString, Fila> filas = filasDe(f_.controles());
  for (const LetraDiferencia& l : formula.letras) {
    const QString etiqueta = QString::fromLatin1(l.etiqueta);
    const int x = f_.control(etiqueta)->geometry().right() - 2;
    int n = 0;
    for (const Fila& t : tramos(filas, l)) {
      QWidget* linea = tipo::Forma(this);
      linea->setObjectName(QStringLiteral("lin%1_%2").arg(etiqueta).arg(++n));
      linea->setGeometry(x, t.arriba + MargenCorchete, 1, t.abajo - t.arriba - 2 * MargenCorchete);
    }
  }
}

void PaginaProduccion::MostrarTitulos() {
  for (const TituloPaginado& t : diseno_.paginado.titulos)
    f_.control<QLabel>(QString::fromLatin1(t.etiqueta))->setText(CadenaIdioma(t.cadenas[std::size_t(intPagina_ - 1)]));
}

// Column page p: its buttons, its titles, its boxes tagged and shown.
void PaginaProduccion::MostrarPagina(int pagina) {
  if (pagina < 1 || pagina > diseno_.paginado.paginas) return;
  intPagina_ = pagina;
  if (diseno_.paginado.columnas > 0)
    for (const auto& [nombre, hay] :
         {std::pair{u"picAtras", pagina > 1}, std::pair{u"picAdelante", pagina < diseno_.paginado.paginas}})
      if (QWidget* b = findChild<CajaImagen*>(QString::fromUtf16(nombre), Qt::FindDirectChildrenOnly))
        b->setEnabled(hay);
  MostrarTitulos();
  PresentarDatos();
}

void PaginaProduccion::PresentarDatos() {
  const int desplazamiento = diseno_.paginado.columnas * (intPagina_ - 1);
  for (const TagPaginado& p : paginados_)
    p.control->setProperty("Tag", p.raiz + QString::number(p.columna + desplazamiento));
  PresentarCampos(registro_.datos(), f_.controles());
}

void PaginaProduccion::Entrar(CajaNum* caja) { SeleccionarTexto(caja); }

// Every box is written back; the box left then shows its field as the record holds it.
void PaginaProduccion::Salir(CajaNum* caja) {
  Cambios();
  const com::Valores& datos = registro_.datos();
  if (const auto i = com::buscarTag(datos.campos(), tag(caja))) caja->setText(datos.texto(*i));
}

void PaginaProduccion::Cambios() {
  ComprobarCambios(registro_.tipologia(), nullptr, f_.controles());
  Habilitar();
}

// The code is written back before the record derives its flags from it; a
// column whose key the user emptied loses its amounts, and one whose new code
// takes the flag away the amount of its flagged box: both are written back
// while their boxes are still open.
void PaginaProduccion::CodigoCambiado(int columna, bool vaciada) {
  const QChar digito = QString::number(columna).back();
  if (vaciada) VaciarColumna(f_.controles(), digito);
  ComprobarCambios(registro_.tipologia(), nullptr, f_.controles());
  registro_.DerivarMarcas();
  if (auto* marcada = cajaMarcada(columna); marcada && !marcadaAbierta(columna) && !marcada->text().isEmpty()) {
    marcada->clear();
    ComprobarCambios(registro_.tipologia(), nullptr, f_.controles());
  }
  Habilitar();
}

void PaginaProduccion::Habilitar() {
  HabilitarCampos(f_.controles());
  HabilitarMarcadas();
}

QLineEdit* PaginaProduccion::cajaMarcada(int columna) const {
  const CodigosPagina* c = diseno_.codigos;
  if (!c || !c->marcada) return nullptr;
  return f_.control<QLineEdit>(QStringLiteral("cnu") + QLatin1String(c->marcada) + QString::number(columna));
}

bool PaginaProduccion::marcadaAbierta(int columna) const {
  return registro_.leerCampo(QLatin1String(diseno_.codigos->marca) + QString::number(columna)).toBool();
}

// A flagged box opens while its column's flag is on, or while it shows an amount.
void PaginaProduccion::HabilitarMarcadas() {
  for (int n = 1; diseno_.codigos && n <= diseno_.codigos->columnas; ++n)
    if (QLineEdit* caja = cajaMarcada(n)) AbrirCaja(caja, marcadaAbierta(n) || !caja->text().isEmpty());
}
