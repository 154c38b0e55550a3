#pragma once

#include <QList>
#include <span>
#include <string_view>

#include "binding/AsignarCampo.h"
#include "com/Campos.h"

class QWidget;

// What the binder takes from a record's field declaration.

// A tax line of a record, by its fields: its code and the code's description
// (none for a line of fixed rate), its base, its rate, its quota and, for a
// line taxed by degree, its degree and the code's degree flag ("S": taxed by
// degree). When the base changes, or a code or degree the binder stores, the
// binder recomputes the quota by the quota rule from the base times the rate
// over `divisorTipo` (100 for a rate in per cent), times the degree (1 for 0).
// The rate list in force gives a line with a code the row of its place; a
// list of one row (560) gives it its element `tipoEn`. A line may have a
// code without a description. A rate that is the difference of two
// (nullptr: none) is written by the binder whenever it binds the box of the
// `minuendo`.
struct LineaImpuesto {
  const char* epigrafe = nullptr;
  const char* descripcion = nullptr;
  const char* base = nullptr;
  const char* tipo = nullptr;
  const char* cuota = nullptr;
  const char* grado = nullptr;
  const char* marcaGrado = nullptr;
  double divisorTipo = 1;
  int tipoEn = 0;
  const char* minuendo = nullptr;
  const char* sustraendo = nullptr;
};

// A total the binder recomputes on every call, from the fields it adds and
// subtracts, written as in "Cuota1+Cuota2" or "CuoInt-CuoDed", keeping the
// part of the sum that `parte` says. With a rate it is a quota: the sum
// times the rate over `divisorTipo`, in whole hundredths.
struct Total {
  const char* campo;
  const char* suma;
  const char* tipo = nullptr;
  double divisorTipo = 1;
  Parte parte = Parte::Toda;
};

// The field names of a total's sum, each with its sign, in order.
template <class F>
constexpr void sumandos(std::string_view suma, F alSumando) {
  double signo = 1;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i <= suma.size(); ++i) {
    if (i < suma.size() && suma[i] != '+' && suma[i] != '-') continue;
    if (i > inicio) alSumando(suma.substr(inicio, i - inicio), signo);
    if (i < suma.size()) signo = suma[i] == '-' ? -1 : 1;
    inicio = i + 1;
  }
}

// Whether a name a table may leave out is absent. Where null pointer checks
// are kept (the sanitizers' builds) the compiler cannot fold the test of a
// generated name's address against null; such a name is present.
consteval bool Ausente(const char* nombre) {
  if (__builtin_constant_p(nombre == nullptr)) return nombre == nullptr;
  return false;
}

// Whether every field that the lines and totals name is declared, each sum
// naming at least one (checked when the program is compiled).
consteval bool Declarados(std::span<const com::Campo> campos, std::span<const LineaImpuesto> lineas,
                          std::span<const Total> totales) {
  const auto hay = [&](std::string_view nombre) {
    for (const com::Campo& c : campos)
      if (std::string_view(c.nombre) == nombre) return true;
    return false;
  };
  for (const LineaImpuesto& l : lineas) {
    for (const char* n : {l.base, l.tipo, l.cuota})
      if (!hay(n)) return false;
    if (!Ausente(l.descripcion) && Ausente(l.epigrafe)) return false;
    for (const char* n : {l.epigrafe, l.descripcion, l.grado, l.marcaGrado, l.minuendo, l.sustraendo})
      if (!Ausente(n) && !hay(n)) return false;
    if (Ausente(l.minuendo) != Ausente(l.sustraendo)) return false;
  }
  for (const Total& t : totales) {
    bool todos = hay(t.campo) && (Ausente(t.tipo) || hay(t.tipo));
    int cuantos = 0;
    sumandos(t.suma, [&](std::string_view n, double) {
      todos = todos && hay(n);
      ++cuantos;
    });
    if (!todos || cuantos == 0) return false;
  }
  return true;
}

// The typology of a record declared by its fields, lines and totals: a tag
// for each bound field that has one, in the order declared (a line's base,
// and its code and degree when the binder stores them, with the quota rule),
// the totals in their order and the codes whose rates apply per unit (none:
// every rate does).
TipologiaEnlazada TipologiaDeCampos(com::Objeto& (*registro)(), std::span<const com::Campo> campos,
                                    std::span<const LineaImpuesto> lineas = {}, std::span<const Total> totales = {},
                                    std::span<const RotuloCodigo> rotulos = {},
                                    std::span<const char* const> porUnidad = {});

// The caption of a code of that field (empty for a code it does not have),
// and the code of a caption (compared trimmed, letter case ignored; empty when none).
QString RotuloDeCodigo(const RotuloCodigo& rotulo, const QString& codigo);
QString CodigoDeRotulo(const RotuloCodigo& rotulo, const QString& texto);

// Shows the record in the boxes and labels of `controles` whose tag names
// one of its fields; a field of `rotulos` shows its caption.
void PresentarCampos(const com::Valores& valores, const QList<QWidget*>& controles,
                     std::span<const RotuloCodigo> rotulos = {});
