#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "com/Adaptador.h"
#include "variant/VariantArray.h"

// Records whose fields are declared once, as a table. From the declaration
// come the values held and their conversions, clearing, the save buffer, the
// load array, the text a box shows and the properties reached by name.
namespace com {

using plataforma::VariantArray;

// The type a field's value is held in.
enum class Tipo {
  Columna,  // the type of the table column the field is named after (library records)
  Texto,
  Codigo,   // a text whose empty value is held as one blank
  Byte,
  Integer,
  Long,
  Double,
  Boolean,
};

// A scaled field: its Get answers the held value divided by `divisor`, its Let
// holds what it is given rounded to `decimales` decimals (-1: as given). The
// held value is the one that travels in the arrays.
struct Escala {
  double divisor = 1;
  int decimales = -1;
};

inline constexpr int SinRanura = -1;

// One field of a record. A record declares its fields as a constant table of
// these, one line a field.
struct Campo {
  const char* nombre;             // the property (program records) or the column (library records)
  int guardar = SinRanura;        // slot in the save buffer
  int cargar = SinRanura;         // slot in the load array
  Tipo tipo = Tipo::Columna;
  const char* tag = nullptr;      // the tag of the box that shows it, upper case
  const char* formato = nullptr;  // the pattern its number is written with as text ("00")
  bool ceroEnBlanco = true;       // a box shows 0 as blank
  const char* inicial = "";       // its value when the record is cleared
  Escala escala = {};
  bool enlazado = true;           // the binder stores its box's value; false: its tag only shows it
  bool sinSigno = false;          // a box shows the number's magnitude
};

// A slot of a field: `&Campo::guardar` or `&Campo::cargar`.
using Ranura = int Campo::*;

// The position of the field of that name; a name that no field has does not compile.
consteval std::size_t posicion(std::span<const Campo> campos, std::string_view nombre) {
  for (std::size_t i = 0; i < campos.size(); ++i)
    if (std::string_view(campos[i].nombre) == nombre) return i;
  throw "no field of that name";
}

// The highest slot of that kind among the fields.
constexpr int ultimaRanura(std::span<const Campo> campos, Ranura ranura) {
  int ultima = SinRanura;
  for (const Campo& c : campos) ultima = std::max(ultima, c.*ranura);
  return ultima;
}

// The position of the field of that name or tag, letter case ignored; nullopt when none.
std::optional<std::size_t> buscarNombre(std::span<const Campo> campos, const QString& nombre);
std::optional<std::size_t> buscarTag(std::span<const Campo> campos, const QString& tag);

// The value converted to the type (error 13 or 6 when it does not fit).
Variant convertir(Tipo tipo, const Variant& valor);

// The values of a record's declared fields, each held in its field's type.
class Valores {
 public:
  // Every field cleared.
  explicit Valores(std::span<const Campo> campos);

  std::span<const Campo> campos() const { return campos_; }
  const Variant& valor(std::size_t i) const { return valores_[i]; }
  // Holds the value converted to the field's type.
  void asignar(std::size_t i, const Variant& valor);
  // The property's Get and Let: scaled fields divide and round.
  Variant leer(std::size_t i) const;
  void escribir(std::size_t i, const Variant& valor);
  // The text a box shows: a text trimmed, a number with its pattern, 0 blank
  // unless the field shows it.
  QString texto(std::size_t i) const;
  // Every field takes its initial value.
  void vaciar();

  // The array 0 to `ultimo` (by default the highest slot) with each field
  // that has that slot in it; the other elements Empty.
  VariantArray arreglo(Ranura ranura, int ultimo) const;
  VariantArray arreglo(Ranura ranura) const { return arreglo(ranura, ultimaRanura(campos_, ranura)); }
  // Each field that has that slot takes `elemento(slot)`.
  template <class F>
  void tomar(Ranura ranura, F elemento) {
    for (std::size_t i = 0; i < campos_.size(); ++i)
      if (campos_[i].*ranura != SinRanura) asignar(i, elemento(campos_[i].*ranura));
  }

 private:
  std::span<const Campo> campos_;
  std::vector<Variant> valores_;
};

// The name of a field of T's declaration `T::campos`, checked when the program is compiled.
template <class T>
struct NombreCampo {
  std::size_t posicion;
  consteval NombreCampo(const char* nombre) : posicion(com::posicion(T::campos, nombre)) {}
};

// Base of a record reached by name whose fields T declares in
// `static constexpr com::Campo campos[]`: each field is a property of that
// name, read and written from C++ by its name too.
template <class T>
class RegistroDeclarado : public Clase<T> {
 public:
  Variant leer(NombreCampo<T> campo) const { return valores_.leer(campo.posicion); }
  void escribir(NombreCampo<T> campo, const Variant& valor) { valores_.escribir(campo.posicion, valor); }
  const Valores& valores() const { return valores_; }

 protected:
  // The members of T: a property for every field, then `otros`.
  static std::vector<Miembro<T>> miembrosConCampos(std::initializer_list<Miembro<T>> otros) {
    static_assert(std::ranges::none_of(T::campos, [](const Campo& c) { return c.tipo == Tipo::Columna; }),
                  "every field of a record says the type it is held in");
    std::vector<Miembro<T>> miembros;
    for (std::size_t i = 0; i < std::size(T::campos); ++i) {
      const QString nombre = QString::fromLatin1(T::campos[i].nombre);
      miembros.emplace_back(
          nombre,
          [i, nombre](T& registro, std::span<Variant> argumentos) {
            if (!argumentos.empty()) detalle::argumentosIncorrectos(nombre);
            return registro.valores_.leer(i);
          },
          [i](T& registro, const Variant& valor) { registro.valores_.escribir(i, valor); });
    }
    miembros.insert(miembros.end(), otros);
    return miembros;
  }

  Valores valores_{T::campos};
};

}  // namespace com
