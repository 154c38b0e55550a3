#pragma once

#include <QString>
#include <array>
#include <span>
#include <string_view>

#include "binding/CamposEnlazados.h"
#include "com/Campos.h"
#include "declarants/EstadoDeclaracion.h"
#include "servicios/Contexto.h"
#include "servicios/TablasConstantes.h"

// A stock the carry-over gives a column: the stems of its opening stock and of its difference.
struct ExistenciaArrastrada {
  const char* inicial = nullptr;
  const char* diferencia = nullptr;
};

// A block of columns of a production record: the stem of each column's code
// (none: its columns have no code) and of the grade that goes with the code
// (none: no grade), the stems of its amounts and the columns' positions
// ("1" ... "8"; a field is its stem and position). The carry-over of a new
// return gives each column the previous return's final stock as opening
// stock and difference, and its `segunda` stock in another measure after
// it: column n's values at element `arrastre` + (n - 1) x `paso` of the
// library's final stocks (-1: the block is not carried), in the order code
// (when `arrastraCodigo`), grade, stocks; with `soloPositivas` only a
// column with a stock above 0 is carried, with its keys as they were stored,
// blank or not. A `empaquetado` block is saved with its written columns
// moved to its first positions, in order: a column is written when its code
// is set or any of its amounts is not 0; the positions left over go empty,
// but a column left out after the last written one leaves its keys' `vacio`
// where it would have gone. A code is set when it is not 0, blank or its
// field's `vacio`. A `numerado` block's columns are lines whose code
// is saved as the line's number, whatever the record holds.
struct BloqueProduccion {
  const char* codigo = nullptr;
  std::span<const char* const> importes;
  std::span<const char* const> posiciones;
  const char* inicial = nullptr;
  const char* diferencia = nullptr;
  int arrastre = -1;
  bool arrastraCodigo = false;
  bool soloPositivas = false;
  bool empaquetado = false;
  bool numerado = false;
  const char* grado = nullptr;
  ExistenciaArrastrada segunda = {};
};

// A flag of each column that the read database's code list gives for the
// column's code: the field `marca` + position holds True when the list's row
// of the code in `codigo` + position (compared trimmed and without regard to
// case) has "S" in its column `columna`, False otherwise (no code, or one the
// list does not hold). It is never stored: it is derived at every load and
// whenever a page picks or clears a code.
struct MarcaProduccion {
  const char* codigo;
  const char* marca;
  std::span<const char* const> posiciones;
  const char* modelo;
  std::span<const char* const> tipos;
  int columna;
};

// A difference row, for each position: the stem of the difference and the
// stems that make it, as in "EXINI+ELAB-EXFIN"; the binder recomputes it on
// every call, as a total of the record.
struct DiferenciaProduccion {
  const char* diferencia;
  const char* formula;
  std::span<const char* const> posiciones;
};

class cZunoProduccion;

// What a production model declares beyond its fields: its typology, its
// blocks, its difference rows, its validation (nullptr: none; else it
// answers whether the return may be saved, having shown its errors) and
// the flags its codes give.
struct ModeloProduccion {
  Long tipologia;
  std::span<const BloqueProduccion> bloques;
  std::span<const DiferenciaProduccion> diferencias;
  bool (*validacion)(cZunoProduccion& registro) = nullptr;
  std::span<const MarcaProduccion> marcas = {};
};

// The frame every production and stock-account record shares: the header
// the return is opened with (SECDEC, Ejercicio, Periodo, CAE, NESTAB,
// DIRESTAB), Modo and Modificado, and the operations that clear the return,
// load it (or start it from the previous return's final stocks) and save it
// through the library's facade of its typology, which the model catalogue
// names. The record's fields are the model's declaration.
class cZunoProduccion : public EstadoDeclaracion {
 public:
  const QString& NESTAB() const { return nestab_; }
  void setNESTAB(const QString& v) { nestab_ = v; }
  const QString& DIRESTAB() const { return direstab_; }
  void setDIRESTAB(const QString& v) { direstab_ = v; }

  // Clears every field and Modificado; the header and Modo stay.
  void InicializarDatos();
  // Loads the stored row of SECDEC (Modo 0) or, when none is stored, starts
  // the return from the final stocks of the declarant's previous return of
  // the model and periodicity (Modo 2). A load that fails changes nothing,
  // and the return then cannot be saved until a load succeeds.
  void CargarDeclaracion();
  // Sends the whole return to storage in the library's order; a return
  // inserted is updated by the next save.
  void GuardarDeclaracion();
  // True when the return may be saved: a model without validation checks nothing.
  bool ValidarDatos();
  // Each column's flag from its code, as the model's code list marks it.
  void DerivarMarcas() { derivarMarcas(datos_); }

  Long tipologia() const { return modelo_.tipologia; }
  std::span<const DiferenciaProduccion> diferencias() const { return modelo_.diferencias; }
  const com::Valores& datos() const { return datos_; }
  // The Get of a field by name.
  Variant leerCampo(const QString& nombre) const;

 protected:
  cZunoProduccion(const ModeloProduccion& modelo, com::Valores& datos) : modelo_(modelo), datos_(datos) {}
  ~cZunoProduccion() = default;

 private:
  com::Referencia fachada() const;
  // A member of the facade; an error naming a return names its field as the user knows it (RotuloColumna).
  Variant llamar(const QString& miembro, std::initializer_list<Variant> argumentos) const;
  void CargarExistenciasAnteriores(com::Valores& valores) const;
  // The previous final stocks `a` (the library's CargarExisFinales) into the
  // columns of the blocks carried over.
  void Arrastrar(const plataforma::VariantArray& a, com::Valores& valores) const;
  void comprobarSinNulo(const QString& campo, const Variant& valor) const;
  void Empaquetar(const BloqueProduccion& bloque, plataforma::VariantArray& buffer) const;
  void derivarMarcas(com::Valores& valores) const;

  const ModeloProduccion& modelo_;
  com::Valores& datos_;
  QString nestab_, direstab_;
};

// Whether every stem of the blocks and difference rows is declared at each
// of their positions (checked when the program is compiled).
consteval bool DeclaradosProduccion(std::span<const com::Campo> campos, std::span<const BloqueProduccion> bloques,
                                    std::span<const DiferenciaProduccion> diferencias,
                                    std::span<const MarcaProduccion> marcas = {}) {
  const auto hay = [&](std::string_view raiz, std::string_view posicion) {
    for (const com::Campo& c : campos) {
      const std::string_view n(c.nombre);
      if (n.size() == raiz.size() + posicion.size() && n.starts_with(raiz) && n.ends_with(posicion)) return true;
    }
    return false;
  };
  const auto enTodas = [&](std::string_view raiz, std::span<const char* const> posiciones) {
    for (const char* p : posiciones)
      if (!hay(raiz, p)) return false;
    return true;
  };
  for (const BloqueProduccion& b : bloques) {
    for (const char* r : b.importes)
      if (!enTodas(r, b.posiciones)) return false;
    for (const char* r :
         {b.codigo, b.inicial, b.diferencia, b.grado, b.segunda.inicial, b.segunda.diferencia})
      if (!Ausente(r) && !enTodas(r, b.posiciones)) return false;
    if (b.numerado && Ausente(b.codigo)) return false;
  }
  for (const DiferenciaProduccion& d : diferencias) {
    bool todos = enTodas(d.diferencia, d.posiciones);
    sumandos(d.formula, [&](std::string_view r, double) { todos = todos && enTodas(r, d.posiciones); });
    if (!todos) return false;
  }
  for (const MarcaProduccion& m : marcas)
    if (!enTodas(m.codigo, m.posiciones) || !enTodas(m.marca, m.posiciones)) return false;
  return true;
}

// The difference rows made known to the binder as totals, one for each position.
std::vector<TotalEnlazado> TotalesDeDiferencias(std::span<const DiferenciaProduccion> diferencias);

// The record class of one production model T, reached by name: T declares
// `Clase` (its class name), `Tipologia`, its fields `campos`, its `bloques`
// and its `diferencias`; and, when it has them, its `Validacion` and its `marcas`.
template <class T>
class RegistroProduccion : public com::RegistroDeclarado<T>, public cZunoProduccion {
 public:
  RegistroProduccion() : cZunoProduccion(modelo(), this->valores_) {
    static_assert(DeclaradosProduccion(T::campos, T::bloques, T::diferencias, marcasDe()),
                  "a block, a difference row or a flag names a field not declared");
  }

  static const ModeloProduccion& modelo() {
    static const ModeloProduccion m = [] {
      ModeloProduccion d{T::Tipologia, T::bloques, T::diferencias};
      if constexpr (requires { &T::Validacion; }) d.validacion = &T::Validacion;
      d.marcas = marcasDe();
      return d;
    }();
    return m;
  }

  static const com::TablaMiembros<T>& miembros() {
    static const com::TablaMiembros<T> tabla(QString::fromLatin1(T::Clase), todosLosMiembros());
    return tabla;
  }

  // The model's record made known to the binder: its bound fields and its difference rows.
  static void RegistrarEnlaces(com::Objeto& (*registro)()) {
    TipologiaEnlazada t = TipologiaDeCampos(registro, T::campos);
    t.totales = TotalesDeDiferencias(T::diferencias);
    RegistrarTipologia(T::Tipologia, t);
  }

  static constexpr std::span<const MarcaProduccion> marcasDe() {
    if constexpr (requires { T::marcas; }) return T::marcas;
    return {};
  }

 private:
  static std::vector<com::Miembro<T>> todosLosMiembros() {
    using P = cZunoProduccion;
    return com::RegistroDeclarado<T>::miembrosConCampos({
        com::propiedad("SECDEC", &P::SECDEC, &P::setSECDEC),
        com::propiedad("Ejercicio", &P::Ejercicio, &P::setEjercicio),
        com::propiedad("Periodo", &P::Periodo, &P::setPeriodo),
        com::propiedad("CAE", &P::CAE, &P::setCAE),
        com::propiedad("NESTAB", &P::NESTAB, &P::setNESTAB),
        com::propiedad("DIRESTAB", &P::DIRESTAB, &P::setDIRESTAB),
        com::propiedad("Modo", &P::Modo, &P::setModo),
        com::propiedad("Modificado", &P::Modificado, &P::setModificado),
        com::metodo("InicializarDatos", &P::InicializarDatos),
        com::metodo("CargarDeclaracion", &P::CargarDeclaracion),
        com::metodo("GuardarDeclaracion", &P::GuardarDeclaracion),
        com::metodo("ValidarDatos", &P::ValidarDatos),
    });
  }
};

// How the fields of a production record are declared; `ranura` is the
// field's place in the save buffer and in the load array, which share
// their layout unless the model says otherwise (com::Campo::guardar).
namespace produccion {

inline constexpr com::Escala Centesimas{100, 2};
inline constexpr const char* FormatoImporte = "###,###,##0.00";

// An amount the user types, in hundredths, shown in units; blank for 0.
constexpr com::Campo Cantidad(const char* nombre, int ranura) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Double, .tag = nombre,
          .formato = FormatoImporte, .escala = Centesimas};
}
// A difference row: computed by the binder, shown in a label; blank for 0.
constexpr com::Campo Diferencia(const char* nombre, int ranura) {
  com::Campo c = Cantidad(nombre, ranura);
  c.enlazado = false;
  return c;
}
// A difference row whose tag the binder also answers, with the difference
// it held; what the tag stores the same call computes over.
constexpr com::Campo DiferenciaEnlazada(const char* nombre, int ranura) { return Cantidad(nombre, ranura); }
// A column's code held as a 16-bit whole number; blank for 0.
constexpr com::Campo Codigo(const char* nombre, int ranura) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Integer, .tag = nombre};
}
// A column's code, grade or epigraph held as a text; blank stays blank.
constexpr com::Campo Texto(const char* nombre, int ranura) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Texto, .tag = nombre};
}
// A column's flag (MarcaProduccion): no box, never stored, False when cleared.
constexpr com::Campo Marca(const char* nombre) { return {.nombre = nombre, .tipo = com::Tipo::Boolean}; }

// A block whose columns are each headed by a code: a new return opens each
// column whose previous final stock is above 0 with that stock and its code
// (column n's at element `arrastre` + 2(n - 1) of the library's final
// stocks), and a save packs the written columns to the left.
constexpr BloqueProduccion BloqueArrastrado(const char* codigo, std::span<const char* const> importes,
                                            std::span<const char* const> posiciones, const char* inicial,
                                            const char* diferencia, int arrastre) {
  return {.codigo = codigo,
          .importes = importes,
          .posiciones = posiciones,
          .inicial = inicial,
          .diferencia = diferencia,
          .arrastre = arrastre,
          .arrastraCodigo = true,
          .soloPositivas = true,
          .empaquetado = true};
}

// The positions "1" to "N".
template <int N>
inline constexpr auto Posiciones = PorLinea<1, N>([]<int K> { return std::to_array({ConNumero<"#", K>}); });

// Columns 1 to N of a stem, column k at slot Primera + k - 1, declared by `Clase`.
template <Patron Raiz, int N, int Primera, auto Clase = Cantidad>
inline constexpr auto Columnas =
    PorLinea<1, N>([]<int K> { return std::to_array({Clase(ConNumero<Raiz + "#", K>, Primera + K - 1)}); });

// Stems of amounts one after the other, each with N columns, from slot Primera.
template <int N, int Primera, Patron Raiz, Patron... Resto>
constexpr auto Filas() {
  if constexpr (sizeof...(Resto) == 0) return Columnas<Raiz, N, Primera>;
  else return Unir(Columnas<Raiz, N, Primera>, Filas<N, Primera + N, Resto...>());
}

}  // namespace produccion
