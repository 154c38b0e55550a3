#include "production/cZunoProduccion.h"

#include <algorithm>
#include <string_view>

#include "CatalogoModelos.h"
#include "DeclaracionNombrada.h"
#include "dao/ErrorDao.h"
#include "declarants/cZunoDeclarante.h"
#include "production/RotuloColumna.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "servicios/Periodos.h"
#include "servicios/cZunoGeneral.h"
#include "ventanas/Errores.h"
#include "ventanas/frmZunoMsgBox.h"
#include "variant/VariantArray.h"

using plataforma::VariantArray;

namespace {

QString campoEn(const char* raiz, const char* posicion) { return QLatin1String(raiz) + QLatin1String(posicion); }

std::size_t indice(const com::Valores& valores, const QString& nombre) {
  const auto i = com::buscarNombre(valores.campos(), nombre);
  if (!i) throw plataforma::Error::runtime(plataforma::errores::MiembroNoAdmitido, nombre);
  return *i;
}

// A Null cell is an empty value of its field: 0, or a blank text.
Variant SinNulo(const Variant& valor) { return valor.isNull() ? Variant() : valor; }

// The slot of a field in the save buffer.
int ranuraGuardar(const com::Valores& valores, const char* raiz, const char* posicion) {
  return valores.campos()[indice(valores, campoEn(raiz, posicion))].guardar;
}

// The column of a code list's rows that holds the code.
constexpr int ColumnaCodigoLista = 2;

// Whether the list's last row of the code has "S" in `columna`.
bool marcado(const Variant& lista, const QString& codigo, int columna) {
  bool marca = false;
  if (codigo.isEmpty() || !lista.isArray()) return marca;
  const VariantArray& a = lista.array();
  for (int fila = 1; fila <= a.ubound(2); ++fila)
    if (MismoCodigo(a(ColumnaCodigoLista, fila).toString(), codigo))
      marca = a(columna, fila).toString() == u"S";
  return marca;
}

// A code is set when it is not 0, blank or the text its field holds for none.
bool conCodigo(const com::Campo& campo, const Variant& codigo) {
  if (!codigo.isString()) return !codigo.isEmpty() && codigo.toDouble() != 0;
  const QString texto = codigo.toString().trimmed();
  return !texto.isEmpty() && !(campo.vacio && texto == QLatin1String(campo.vacio));
}

// The stems of a block's keys: its code, then its grade.
std::vector<const char*> clavesDe(const BloqueProduccion& b) {
  std::vector<const char*> claves;
  if (b.codigo) claves.push_back(b.codigo);
  if (b.grado) claves.push_back(b.grado);
  return claves;
}

// Whether the error names a return that has no stored row: one never saved.
bool nuncaGuardada(const plataforma::Error& e) {
  const std::optional<catalogo::DeclaracionNombrada> d = catalogo::DeclaracionNombrada::de(e);
  return d && !d->modelo.isEmpty() && d->campo.isEmpty() && e.number() == dao::errores::NoHayRegistroActivo;
}

}  // namespace

std::vector<TotalEnlazado> TotalesDeDiferencias(std::span<const DiferenciaProduccion> diferencias) {
  std::vector<TotalEnlazado> totales;
  for (const DiferenciaProduccion& d : diferencias)
    for (const char* posicion : d.posiciones) {
      TotalEnlazado& t = totales.emplace_back(TotalEnlazado{campoEn(d.diferencia, posicion), {}});
      sumandos(d.formula, [&](std::string_view raiz, double signo) {
        t.sumandos.push_back({QString::fromLatin1(raiz.data(), qsizetype(raiz.size())) + QLatin1String(posicion), signo});
      });
    }
  return totales;
}

com::Referencia cZunoProduccion::fachada() const {
  const catalogo::Modelo* m = catalogo::DeTipologia(tipologia());
  if (!m) throw plataforma::Error::runtime(plataforma::errores::MiembroNoAdmitido, QString::number(tipologia()));
  return ObjetoLibreria(QStringLiteral("svrZuno.") + m->clase);
}

Variant cZunoProduccion::llamar(const QString& miembro, std::initializer_list<Variant> argumentos) const {
  try {
    return fachada().llamar(miembro, argumentos);
  } catch (const plataforma::Error& e) {
    std::optional<catalogo::DeclaracionNombrada> d = catalogo::DeclaracionNombrada::de(e);
    if (!d || d->modelo.isEmpty() || d->campo.isEmpty()) throw;
    d->campo = RotuloColumna(tipologia(), d->ejercicio, d->campo);
    throw d->en(e);
  }
}

Variant cZunoProduccion::leerCampo(const QString& nombre) const { return datos_.leer(indice(datos_, nombre)); }

void cZunoProduccion::InicializarDatos() {
  datos_.vaciar();
  modificado_ = false;
  descargada();
}

void cZunoProduccion::CargarDeclaracion() {
  descargada();
  const Variant fila = llamar(QStringLiteral("CargarDeclaracion"), {secdec_});
  // Every value is converted into a copy before any field changes.
  com::Valores cargados = datos_;
  if (fila.isNull()) {
    CargarExistenciasAnteriores(cargados);
  } else {
    const VariantArray& a = fila.array();
    cargados.tomar(&com::Campo::cargar, [&](int ranura) { return SinNulo(a(ranura)); });
  }
  derivarMarcas(cargados);
  datos_ = std::move(cargados);
  cargada(!fila.isNull());
}

void cZunoProduccion::CargarExistenciasAnteriores(com::Valores& valores) const {
  // Converted into a copy: a stock or a code that cannot be taken leaves the return empty.
  com::Valores arrastrados = valores;
  try {
    const Variant anteriores = llamar(QStringLiteral("CargarExisFinales"),
                                      {ejercicio_, ObtenerPediodicidad(periodo_), secdec_, gDeclarante().leer("CSDE")});
    if (anteriores.isNull()) return;
    Arrastrar(anteriores.array(), arrastrados);
  } catch (const plataforma::Error& e) {  // an earlier return that cannot be read: start empty and say why; where, in the log
    frmZunoGestErrores::ErrorADisco(QStringLiteral("frmZunoProduccion"),
                                    QStringLiteral("cZunoProduccion.CargarExistenciasAnteriores"), e.description());
    Mensaje(CadenaIdioma(nuncaGuardada(e) ? 675 : 485) + u'\n' + CausaError(e), TituloAplicacion, true);
    return;
  }
  valores = std::move(arrastrados);
}

void cZunoProduccion::Arrastrar(const VariantArray& a, com::Valores& valores) const {
  for (const BloqueProduccion& b : modelo_.bloques) {
    if (b.arrastre < 0) continue;
    std::vector<const char*> claves = clavesDe(b);
    if (!b.arrastraCodigo && b.codigo) claves.erase(claves.begin());
    std::vector<ExistenciaArrastrada> existencias{{b.inicial, b.diferencia}};
    if (b.segunda.inicial) existencias.push_back(b.segunda);
    const int paso = int(claves.size() + existencias.size());
    for (std::size_t n = 0; n < b.posiciones.size(); ++n) {
      const auto elemento = [&](std::size_t k) { return a(b.arrastre + int(n) * paso + int(k), 1); };
      std::vector<Variant> stocks;
      bool positiva = false;
      for (std::size_t k = 0; k < existencias.size(); ++k) {
        stocks.push_back(Variant(NC(elemento(claves.size() + k)).toDouble()));
        positiva = positiva || stocks.back().toDouble() > 0;
      }
      if (b.soloPositivas && !positiva) continue;
      const char* posicion = b.posiciones[n];
      for (std::size_t k = 0; k < claves.size(); ++k)
        valores.asignar(indice(valores, campoEn(claves[k], posicion)), SinNulo(elemento(k)));
      for (std::size_t k = 0; k < existencias.size(); ++k) {
        valores.asignar(indice(valores, campoEn(existencias[k].inicial, posicion)), stocks[k]);
        valores.asignar(indice(valores, campoEn(existencias[k].diferencia, posicion)), stocks[k]);
      }
    }
  }
}

// A text of a packed block holding a NUL is refused (3421) before the
// packing moves it, naming the column the user typed it in.
void cZunoProduccion::comprobarSinNulo(const QString& campo, const Variant& valor) const {
  if (!valor.isString() || !valor.toString().contains(QChar(u'\0'))) return;
  const QString columna = catalogo::DeTipologia(tipologia())->tabla.left(4) + campo;
  throw plataforma::Error(dao::errores::ErrorDeConversion, QStringLiteral("Zuno"), CadenaIdioma(487).arg(columna));
}

// The written columns take the block's first positions in their order; the
// positions left over travel empty, but a column left out after the last
// written one leaves the text for none of its keys in the place it would have taken.
void cZunoProduccion::Empaquetar(const BloqueProduccion& b, VariantArray& buffer) const {
  std::vector<const char*> raices = clavesDe(b);
  raices.insert(raices.end(), b.importes.begin(), b.importes.end());
  const auto campo = [&](const char* raiz, const char* posicion) -> const com::Campo& {
    return datos_.campos()[indice(datos_, campoEn(raiz, posicion))];
  };
  const auto valor = [&](const char* raiz, const char* posicion) {
    return datos_.valor(indice(datos_, campoEn(raiz, posicion)));
  };
  std::size_t destino = 0;
  bool ultimaEscrita = false;
  for (const char* origen : b.posiciones) {
    bool escrita = b.codigo && conCodigo(campo(b.codigo, origen), valor(b.codigo, origen));
    for (const char* raiz : b.importes) escrita = escrita || valor(raiz, origen).toDouble() != 0;
    ultimaEscrita = escrita;
    if (!escrita) continue;
    for (const char* raiz : raices) {
      comprobarSinNulo(campoEn(raiz, origen), valor(raiz, origen));
      buffer(campo(raiz, b.posiciones[destino]).guardar) = valor(raiz, origen);
    }
    ++destino;
  }
  for (const std::size_t primera = destino; destino < b.posiciones.size(); ++destino)
    for (const char* raiz : raices) {
      const com::Campo& c = campo(raiz, b.posiciones[destino]);
      const bool ninguna = c.vacio && destino == primera && !ultimaEscrita;
      buffer(c.guardar) = ninguna ? Variant(QString::fromLatin1(c.vacio)) : Variant();
    }
}

void cZunoProduccion::GuardarDeclaracion() {
  exigirCarga();
  VariantArray buffer = datos_.arreglo(&com::Campo::guardar);
  buffer(0) = secdec_;
  for (const BloqueProduccion& b : modelo_.bloques) {
    if (b.empaquetado) Empaquetar(b, buffer);
    if (b.numerado)
      for (const char* posicion : b.posiciones)
        buffer(ranuraGuardar(datos_, b.codigo, posicion)) = Integer(QByteArray(posicion).toInt());
  }
  guardarEnBiblioteca(tipologia(), [&] {
    fachada().llamar(QStringLiteral("GuardarDeclaracion"), {Variant(std::move(buffer)), modo_ != 0});
  });
  guardada();
}

bool cZunoProduccion::ValidarDatos() { return !modelo_.validacion || modelo_.validacion(*this); }

void cZunoProduccion::derivarMarcas(com::Valores& valores) const {
  for (const MarcaProduccion& m : modelo_.marcas) {
    QStringList tipos;
    for (const char* t : m.tipos) tipos << QLatin1String(t);
    const Variant lista = gGeneral().CargarListasProd(QLatin1String(m.modelo), tipos);
    for (const char* posicion : m.posiciones) {
      const QString codigo = valores.valor(indice(valores, campoEn(m.codigo, posicion))).toString().trimmed();
      valores.asignar(indice(valores, campoEn(m.marca, posicion)), marcado(lista, codigo, m.columna));
    }
  }
}
