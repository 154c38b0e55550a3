/*
 * Gives a SQLite connection a text order and two functions for translated statements.
 * registrarFunciones hands SQLite the callbacks, which SQLite then calls while it runs statements.
 * The collation compares plain ASCII texts by their bytes and turns to the Unicode keys of
 * compararJet when either text holds anything else. Both paths must agree on the order, or sorted
 * data and indexes would contradict each other.
 */
#include "dao/Funciones.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "variant/Variant.h"

namespace dao {

namespace {

// Base letters (lower case, accents dropped, ñ after n) and accented lower case.
struct Clave {
  QString base;
  QString acentos;
};

Clave clave(const QString& texto) {
  Clave c;
  c.acentos = texto.toLower();
  for (const QChar ch : c.acentos) {
    // ñ is caught before the decomposition, which would split it into n and a tilde and then drop
    // the tilde. U+FFFF after the n puts it past the other letters: "caña" sorts after "canz".
    if (ch == u'ñ') {
      c.base += u'n';
      c.base += QChar(0xFFFF);
      continue;
    }
    const QString descompuesta = QString(ch).normalized(QString::NormalizationForm_D);
    for (const QChar parte : descompuesta)
      if (parte.category() != QChar::Mark_NonSpacing) c.base += parte;
  }
  return c;
}

// Plain ASCII texts compare by their lower-case bytes; nullopt when either is not ASCII.
std::optional<int> compararAscii(int n1, const unsigned char* a, int n2, const unsigned char* b) {
  const int n = std::min(n1, n2);
  int resultado = 0;
  for (int k = 0; k < n; ++k) {
    if (a[k] >= 0x80 || b[k] >= 0x80) return std::nullopt;
    // Keeps the first difference but goes on reading, since a later non-ASCII byte must still send
    // the pair to compararJet.
    if (resultado == 0) resultado = std::tolower(a[k]) - std::tolower(b[k]);
  }
  for (int k = n; k < n1; ++k)
    if (a[k] >= 0x80) return std::nullopt;
  for (int k = n; k < n2; ++k)
    if (b[k] >= 0x80) return std::nullopt;
  return resultado != 0 ? resultado : n1 - n2;
}

int compararCollation(void*, int n1, const void* a, int n2, const void* b) {
  if (const auto r = compararAscii(n1, static_cast<const unsigned char*>(a), n2, static_cast<const unsigned char*>(b)))
    return *r;
  return compararJet(QString::fromUtf8(static_cast<const char*>(a), n1),
                     QString::fromUtf8(static_cast<const char*>(b), n2));
}

QString textoDeValor(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return plataforma::numeros::texto(sqlite3_value_double(v));
    default:
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
  }
}

void devolverTexto(sqlite3_context* ctx, const QString& texto) {
  const QByteArray utf8 = texto.toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, needed because utf8 is destroyed on return.
  sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void jetConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  QString resultado;
  for (int i = 0; i < argc; ++i) resultado += textoDeValor(argv[i]);
  devolverTexto(ctx, resultado);
}

void jetFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // Null stays Null here, while jetConcat takes it as empty text. A value that is no number, or an
  // empty format, gives back the value's own text.
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const QString formato = argc > 1 ? textoDeValor(argv[1]) : QString();
  const auto numero = plataforma::numeros::leer(textoDeValor(argv[0]));
  if (!numero || formato.isEmpty()) {
    devolverTexto(ctx, textoDeValor(argv[0]));
    return;
  }
  devolverTexto(ctx, plataforma::numeros::formato(*numero, formato));
}

}  // namespace

int compararJet(const QString& a, const QString& b) {
  const Clave ca = clave(a);
  const Clave cb = clave(b);
  if (const int c = ca.base.compare(cb.base); c != 0) return c;
  // Accents only break a tie: "más" comes after "mas" but before "masa".
  return ca.acentos.compare(cb.acentos);
}

void registrarFunciones(sqlite3* conexion) {
  // Registrations belong to this connection alone, so each connection that runs translated
  // statements needs its own call.
  sqlite3_create_collation(conexion, "JET", SQLITE_UTF8, nullptr, compararCollation);
  const int opciones = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(conexion, "jet_concat", -1, opciones, nullptr, jetConcat, nullptr, nullptr);
  sqlite3_create_function(conexion, "jet_format", 2, opciones, nullptr, jetFormat, nullptr, nullptr);
}

}  // namespace dao
