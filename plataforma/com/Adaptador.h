/*
 * A call by name goes from Clase to the TablaMiembros of T, which finds the Miembro and runs the
 * function stored in it. That function checks the argument count, converts each Variant through an
 * Argumento, calls the C++ member and writes reference arguments back. metodo, escritura and
 * propiedad build those functions from member pointers, so the conversions follow from the C++
 * signature. A table is filled in its constructor and only read afterwards.
 */
#pragma once

#include <QHash>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "com/Objeto.h"

// Turns the typed C++ members of a class into its table of members called by name.
namespace com {

using plataforma::Error;
using plataforma::Integer;
using plataforma::Long;
namespace errores = plataforma::errores;

// The branch is chosen when the program is compiled. The static_assert depends on V, so it fires
// only when a member with an unsupported parameter type is put in a table.
template <class V>
V convertir(const Variant& v) {
  if constexpr (std::is_same_v<V, Variant>) return v;
  else if constexpr (std::is_same_v<V, QString>) return v.toString();
  else if constexpr (std::is_same_v<V, bool>) return v.toBool();
  else if constexpr (std::is_same_v<V, std::uint8_t>) return v.toByte();
  else if constexpr (std::is_same_v<V, Integer>) return v.toInteger();
  else if constexpr (std::is_same_v<V, Long>) return v.toLong();
  else if constexpr (std::is_same_v<V, float>) return v.toSingle();
  else if constexpr (std::is_same_v<V, double>) return v.toDouble();
  else static_assert(!sizeof(V), "argument type not supported by the adapter");
}

// One argument: converted on the way in, written back when the member takes it by reference.
template <class A>
class Argumento {
 public:
  using V = std::remove_cvref_t<A>;
  // The converted value lives in this object, so it must last until the call and the write-back
  // are over; origen_ refers to the caller's own Variant.
  explicit Argumento(Variant& origen) : origen_(origen), valor_(convertir<V>(origen)) {}
  // For a reference parameter the cast binds to valor_ itself, which is how the member's changes
  // reach devolver; a parameter by value gets a copy.
  A pasar() { return static_cast<A>(valor_); }
  void devolver() {
    // Long& writes back; Long and const QString& leave the caller's Variant as it was.
    if constexpr (std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>)
      origen_ = Variant(valor_);
  }

 private:
  Variant& origen_;
  V valor_;
};

// Either function may be empty: a read-only property has no asignacion, and a write-only one no
// llamada. TablaMiembros relies on that to tell what a member admits.
template <class T>
struct Miembro {
  QString nombre;
  std::function<Variant(T&, std::span<Variant>)> llamada;
  std::function<void(T&, const Variant&)> asignacion;

  Miembro(QString n, decltype(llamada) l, decltype(asignacion) a)
      : nombre(std::move(n)), llamada(std::move(l)), asignacion(std::move(a)) {}
  Miembro() = default;

  // A member of a base class serves as a member of T.
  template <class B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
  Miembro(const Miembro<B>& base) : nombre(base.nombre) {
    // An empty function is left empty. Wrapping it would give a function that tests as present,
    // and invocar would call it instead of raising its own error.
    if (base.llamada) llamada = [f = base.llamada](T& o, std::span<Variant> a) { return f(o, a); };
    if (base.asignacion) asignacion = [f = base.asignacion](T& o, const Variant& v) { f(o, v); };
  }
};

namespace detalle {
[[noreturn]] inline void argumentosIncorrectos(const QString& miembro) {
  throw Error::runtime(errores::ArgumentosIncorrectos, miembro);
}

template <class T, class R, class F, class... A, std::size_t... I>
Variant llamarCon(T& objeto, F funcion, [[maybe_unused]] std::span<Variant> args, std::index_sequence<I...>) {
  // Every argument is converted, left to right, before the member runs, so a conversion that
  // throws leaves the object untouched.
  std::tuple<Argumento<A>...> convertidos{Argumento<A>(args[I])...};
  if constexpr (std::is_void_v<R>) {
    (objeto.*funcion)(std::get<I>(convertidos).pasar()...);
    (std::get<I>(convertidos).devolver(), ...);
    return Variant();
  } else {
    // The result is held in its Variant before the arguments are written back. If the member
    // throws, nothing is written back.
    Variant resultado((objeto.*funcion)(std::get<I>(convertidos).pasar()...));
    (std::get<I>(convertidos).devolver(), ...);
    return resultado;
  }
}

template <class T, class R, class F, class... A>
Miembro<T> hacerMetodo(const char* nombre, F funcion) {
  Miembro<T> m{QString::fromLatin1(nombre), {}, {}};
  m.llamada = [funcion, n = m.nombre](T& objeto, std::span<Variant> args) {
    // The count must match the signature exactly, with no optional arguments; this check also
    // keeps args[I] in range in llamarCon.
    if (args.size() != sizeof...(A)) argumentosIncorrectos(n);
    return llamarCon<T, R, F, A...>(objeto, funcion, args, std::index_sequence_for<A...>{});
  };
  return m;
}
}  // namespace detalle

// A method, or a property read (a member without arguments).
template <class T, class R, class... A>
Miembro<T> metodo(const char* nombre, R (T::*funcion)(A...)) {
  return detalle::hacerMetodo<T, R, decltype(funcion), A...>(nombre, funcion);
}
template <class T, class R, class... A>
Miembro<T> metodo(const char* nombre, R (T::*funcion)(A...) const) {
  return detalle::hacerMetodo<T, R, decltype(funcion), A...>(nombre, funcion);
}

// A property write.
template <class T, class P>
Miembro<T> escritura(const char* nombre, void (T::*asignar)(P)) {
  Miembro<T> m{QString::fromLatin1(nombre), {}, {}};
  m.asignacion = [asignar](T& objeto, const Variant& valor) {
    (objeto.*asignar)(convertir<std::remove_cvref_t<P>>(valor));
  };
  return m;
}

// A property that is read and written.
template <class T, class R, class P>
Miembro<T> propiedad(const char* nombre, R (T::*leer)() const, void (T::*asignar)(P)) {
  Miembro<T> m = metodo(nombre, leer);
  m.asignacion = escritura(nombre, asignar).asignacion;
  return m;
}

// The members of class T by name, compared without regard to case.
template <class T>
class TablaMiembros {
 public:
  TablaMiembros(const char* nombreClase, std::initializer_list<Miembro<T>> miembros)
      : TablaMiembros(QString::fromLatin1(nombreClase), std::vector<Miembro<T>>(miembros)) {}
  TablaMiembros(QString nombreClase, std::initializer_list<Miembro<T>> miembros)
      : TablaMiembros(std::move(nombreClase), std::vector<Miembro<T>>(miembros)) {}
  // A table built at run time, from a record's field declaration.
  TablaMiembros(QString nombreClase, const std::vector<Miembro<T>>& miembros) : nombreClase_(std::move(nombreClase)) {
    // Entries whose names differ only in case merge into one: a metodo "Total" and an escritura
    // "total" give a member both read and written. Where two supply the same function, the later
    // one wins. The copies under declared names come after this loop, so that they carry both
    // functions.
    for (const Miembro<T>& m : miembros) {
      Miembro<T>& destino = miembros_[m.nombre.toLower()];
      destino.nombre = m.nombre;
      if (m.llamada) destino.llamada = m.llamada;
      if (m.asignacion) destino.asignacion = m.asignacion;
    }
    // Each member also under its name as declared, which callers mostly write.
    for (const Miembro<T>& m : miembros)
      if (const QString clave = m.nombre.toLower(); clave != m.nombre) miembros_.insert(m.nombre, miembros_.value(clave));
  }

  const QString& nombreClase() const { return nombreClase_; }

  Variant invocar(T& objeto, const QString& miembro, Invocacion invocacion, std::span<Variant> args) const {
    // The spelling as given is tried first, which saves building a lower-case copy when the caller
    // writes the declared name.
    auto it = miembros_.constFind(miembro);
    if (it == miembros_.constEnd()) it = miembros_.constFind(miembro.toLower());
    if (it != miembros_.constEnd()) {
      // A member that lacks the function asked for falls through to the throw, so assigning to a
      // read-only property raises the same error as an unknown name.
      if (invocacion == Invocacion::Llamada && it->llamada) return it->llamada(objeto, args);
      if (invocacion == Invocacion::Asignacion && it->asignacion) {
        if (args.size() != 1) detalle::argumentosIncorrectos(nombreClase_ + u'.' + miembro);
        it->asignacion(objeto, args[0]);
        return Variant();
      }
    }
    throw Error::runtime(errores::MiembroNoAdmitido, nombreClase_ + u'.' + miembro);
  }

 private:
  QString nombreClase_;
  QHash<QString, Miembro<T>> miembros_;
};

// Base of a class reached by name: T declares `static const TablaMiembros<T>& miembros();`.
template <class T>
class Clase : public Objeto {
 public:
  QString nombreClase() const override { return T::miembros().nombreClase(); }
  Variant invocar(const QString& miembro, Invocacion invocacion, std::span<Variant> args) override {
    // The cast is unchecked: T must itself derive from Clase<T>, as in `class X : public
    // Clase<X>`.
    return T::miembros().invocar(static_cast<T&>(*this), miembro, invocacion, args);
  }
};

}  // namespace com
