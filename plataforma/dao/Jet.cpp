/*
 * Rewrites a Jet SQL statement for SQLite by cutting it into tokens, editing the token list and
 * joining it again. traducir drives the passes in order: a check for a second statement, column
 * types, Format, TOP and lastly concatenations. A statement with no sign of Jet constructs skips
 * all of them. The passes share one token vector and put a rewritten piece back as a single name
 * token, so later passes no longer see inside it.
 */
#include "dao/Jet.h"

#include <QStringList>
#include <vector>

#include "dao/ErrorDao.h"

namespace dao::jet {

namespace {

// Spaces are kept as tokens so that unir gives back the statement with its own spacing; the passes
// step over them with siguiente and anterior.
enum class Clase { Espacio, Texto, Numero, Nombre, Signo };

struct Token {
  Clase clase;
  QString texto;
  // Only name tokens match, so a keyword inside a text literal is not taken for one. A bracketed
  // name keeps its brackets in texto, so [top] does not match "top" either.
  bool es(const char* palabra) const {
    return clase == Clase::Nombre && texto.compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0;
  }
  bool signo(const char* s) const { return clase == Clase::Signo && texto == QLatin1String(s); }
};

bool letraDeNombre(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

std::vector<Token> trocear(const QString& sql) {
  std::vector<Token> tokens;
  qsizetype i = 0;
  const qsizetype n = sql.size();
  while (i < n) {
    const QChar c = sql[i];
    // j starts one past i, so each round takes at least one character and the loop ends.
    qsizetype j = i + 1;
    if (c.isSpace()) {
      while (j < n && sql[j].isSpace()) ++j;
      tokens.push_back({Clase::Espacio, sql.mid(i, j - i)});
    } else if (c == u'\'' || c == u'"') {
      // The literal is read to its plain value, with a doubled delimiter standing for one, and
      // written again in single quotes: "it's ""x""" becomes 'it''s "x"'. Reaching the end of the
      // statement before the closing quote is a syntax error.
      QString valor;
      for (;; ++j) {
        if (j >= n) throw errorDeSintaxis(sql);
        if (sql[j] == c) {
          if (j + 1 < n && sql[j + 1] == c) {
            valor += c;
            ++j;
            continue;
          }
          ++j;
          break;
        }
        valor += sql[j];
      }
      valor.replace(u'\'', QStringLiteral("''"));
      tokens.push_back({Clase::Texto, u'\'' + valor + u'\''});
    } else if (c.isDigit()) {
      while (j < n && (sql[j].isDigit() || sql[j] == u'.')) ++j;
      tokens.push_back({Clase::Numero, sql.mid(i, j - i)});
    } else if (letraDeNombre(c)) {
      while (j < n && letraDeNombre(sql[j])) ++j;
      tokens.push_back({Clase::Nombre, sql.mid(i, j - i)});
    } else if (c == u'[') {
      while (j < n && sql[j] != u']') ++j;
      if (j >= n) throw errorDeSintaxis(sql);
      ++j;
      tokens.push_back({Clase::Nombre, sql.mid(i, j - i)});
    } else {
      // Two-character operators must stay in one token, since esComparacion looks for them whole;
      // any other sign is a token of one character.
      const QString dos = sql.mid(i, 2);
      if (dos == QLatin1String("<=") || dos == QLatin1String(">=") || dos == QLatin1String("<>")) j = i + 2;
      tokens.push_back({Clase::Signo, sql.mid(i, j - i)});
    }
    i = j;
  }
  return tokens;
}

using Tokens = std::vector<Token>;

// May answer t.size() when only spaces remain, so callers check the bound before reading; anterior
// likewise may answer -1.
qsizetype siguiente(const Tokens& t, qsizetype i) {
  while (i < static_cast<qsizetype>(t.size()) && t[i].clase == Clase::Espacio) ++i;
  return i;
}

qsizetype anterior(const Tokens& t, qsizetype i) {
  while (i >= 0 && t[i].clase == Clase::Espacio) --i;
  return i;
}

// The end (exclusive) of the operand that starts at i: a value, a name
// (possibly qualified), a call or a parenthesised expression.
qsizetype finDeOperando(const Tokens& t, qsizetype i) {
  const auto n = static_cast<qsizetype>(t.size());
  // Counts nesting to find the matching parenthesis and answers the position after it, or the end
  // of the tokens when it is never closed.
  auto cerrar = [&](qsizetype abre) {
    int nivel = 0;
    for (qsizetype k = abre; k < n; ++k) {
      if (t[k].signo("(")) ++nivel;
      if (t[k].signo(")") && --nivel == 0) return k + 1;
    }
    return n;
  };
  if (t[i].signo("(")) return cerrar(i);
  if (t[i].clase != Clase::Nombre) return i + 1;
  qsizetype fin = i + 1;
  while (fin + 1 < n && t[fin].signo(".") && t[fin + 1].clase == Clase::Nombre) fin += 2;
  // A name followed by a parenthesis, even after spaces, is a call, and its arguments belong to
  // the operand.
  const qsizetype k = siguiente(t, fin);
  if (k < n && t[k].signo("(")) return cerrar(k);
  return fin;
}

// The start of the operand that ends (inclusive) at i.
qsizetype inicioDeOperando(const Tokens& t, qsizetype i) {
  if (t[i].signo(")")) {
    int nivel = 0;
    for (qsizetype k = i; k >= 0; --k) {
      if (t[k].signo(")")) ++nivel;
      if (t[k].signo("(") && --nivel == 0) {
        // A name before the parenthesis makes it a call, so the operand starts at that name:
        // Trim(a) starts at Trim. After these four keywords it is a plain group and starts at the
        // parenthesis itself.
        const qsizetype nombre = anterior(t, k - 1);
        return nombre >= 0 && t[nombre].clase == Clase::Nombre && !t[nombre].es("and") && !t[nombre].es("or") &&
                       !t[nombre].es("where") && !t[nombre].es("not")
                   ? nombre
                   : k;
      }
    }
    return 0;
  }
  qsizetype inicio = i;
  while (inicio >= 2 && t[inicio - 1].signo(".") && t[inicio - 2].clase == Clase::Nombre) inicio -= 2;
  return inicio;
}

QString unir(const Tokens& t, qsizetype desde, qsizetype hasta) {
  QString s;
  for (qsizetype k = desde; k < hasta; ++k) s += t[k].texto;
  return s;
}

bool esComparacion(const Token& tk) {
  return tk.signo("=") || tk.signo("<") || tk.signo(">") || tk.signo("<=") || tk.signo(">=") || tk.signo("<>");
}

// A number, or a `?` mark: a value bound there compares as a number when it is one.
bool numeroOMarca(const Token& tk) { return tk.clase == Clase::Numero || tk.signo("?"); }

// After the comparison at `op`, or before it: is the other side a number?
bool comparadoConNumero(const Tokens& t, qsizetype op, bool despues) {
  if (op < 0 || op >= static_cast<qsizetype>(t.size()) || !esComparacion(t[op])) return false;
  if (despues) {
    qsizetype k = siguiente(t, op + 1);
    // A signed number is two tokens, so the sign is skipped to reach the digits: in "= -5" the
    // token tested is 5.
    if (k < static_cast<qsizetype>(t.size()) && (t[k].signo("-") || t[k].signo("+"))) k = siguiente(t, k + 1);
    return k < static_cast<qsizetype>(t.size()) && numeroOMarca(t[k]);
  }
  const qsizetype k = anterior(t, op - 1);
  return k >= 0 && numeroOMarca(t[k]);
}

// Rewrites every chain `a & b & c` into jet_concat(a, b, c).
Tokens concatenaciones(Tokens t) {
  // For "t.a & '-' & b = 5" the left operand is widened back to t.a, the inner loop gathers '-'
  // and b, and fin stops at the equals sign. The number after it adds the cast, giving
  // "CAST(jet_concat(t.a, '-', b) AS NUMERIC) = 5".
  for (qsizetype i = 0; i < static_cast<qsizetype>(t.size()); ++i) {
    if (!t[i].signo("&")) continue;
    const qsizetype finIzq = anterior(t, i - 1);
    if (finIzq < 0) throw errorDeSintaxis(unir(t, 0, static_cast<qsizetype>(t.size())));
    const qsizetype inicio = inicioDeOperando(t, finIzq);
    QStringList operandos{unir(t, inicio, finIzq + 1)};
    qsizetype fin = i;
    while (fin < static_cast<qsizetype>(t.size()) && t[fin].signo("&")) {
      const qsizetype op = siguiente(t, fin + 1);
      if (op >= static_cast<qsizetype>(t.size())) throw errorDeSintaxis(unir(t, 0, static_cast<qsizetype>(t.size())));
      const qsizetype finOp = finDeOperando(t, op);
      operandos << unir(t, op, finOp).trimmed();
      fin = siguiente(t, finOp);
    }
    QString llamada = QStringLiteral("jet_concat(%1)").arg(operandos.join(QStringLiteral(", ")));
    // jet_concat returns text, which SQLite sorts after every number when neither side has an
    // affinity, so without the cast such a comparison would not look at the digits. Both sides are
    // tried because the number may stand before or after the chain.
    if (comparadoConNumero(t, fin, true) || comparadoConNumero(t, anterior(t, inicio - 1), false))
      llamada = QStringLiteral("CAST(%1 AS NUMERIC)").arg(llamada);
    // Steps back over the spaces that follow the last operand, so they stay in the statement and
    // keep the next word apart.
    const qsizetype finCadena = anterior(t, fin - 1) + 1;
    t.erase(t.begin() + inicio, t.begin() + finCadena);
    t.insert(t.begin() + inicio, Token{Clase::Nombre, llamada});
    // The vector has shrunk, so the scan resumes right after the inserted call.
    i = inicio;
  }
  return t;
}

// Removes `TOP n` after the first SELECT [DISTINCT|ALL] and answers n (or -1).
QString quitarTop(Tokens& t) {
  qsizetype k = siguiente(t, 0);
  if (k >= static_cast<qsizetype>(t.size()) || !t[k].es("select")) return {};
  k = siguiente(t, k + 1);
  if (k < static_cast<qsizetype>(t.size()) && (t[k].es("distinct") || t[k].es("all"))) k = siguiente(t, k + 1);
  // Only the leading SELECT is looked at. An empty answer means no limit, and traducir then adds
  // none.
  if (k >= static_cast<qsizetype>(t.size()) || !t[k].es("top")) return {};
  const qsizetype numero = siguiente(t, k + 1);
  if (numero >= static_cast<qsizetype>(t.size()) || t[numero].clase != Clase::Numero)
    throw errorDeSintaxis(unir(t, 0, static_cast<qsizetype>(t.size())));
  const QString filas = t[numero].texto;
  // Removes everything from TOP through the number: "SELECT TOP 5 a FROM t" keeps "SELECT  a FROM
  // t", and traducir puts LIMIT 5 at the end, where SQLite expects it.
  t.erase(t.begin() + k, t.begin() + numero + 1);
  return filas;
}

// In CREATE TABLE and ALTER TABLE ... ADD [COLUMN]: the type after each column name.
void traducirTipos(Tokens& t) {
  const qsizetype primero = siguiente(t, 0);
  if (primero >= static_cast<qsizetype>(t.size())) return;
  const bool crear = t[primero].es("create");
  const bool alterar = t[primero].es("alter");
  if (!crear && !alterar) return;
  // nivel counts open parentheses, and esperandoColumna says that the next name is a column's. In
  // CREATE it is set by the first parenthesis and by commas at level 1; in ALTER, by ADD or
  // COLUMN.
  int nivel = 0;
  bool esperandoColumna = false;
  for (qsizetype k = primero; k < static_cast<qsizetype>(t.size()); ++k) {
    Token& tk = t[k];
    if (tk.signo("(")) {
      if (++nivel == 1 && crear) esperandoColumna = true;
      continue;
    }
    if (tk.signo(")")) {
      --nivel;
      continue;
    }
    if (tk.signo(",") && nivel == 1 && crear) esperandoColumna = true;
    if (alterar && (tk.es("add") || tk.es("column"))) esperandoColumna = true;
    if (!esperandoColumna || tk.clase != Clase::Nombre || tk.es("column") || tk.es("add")) continue;
    // These words open a table constraint, so the name after them is not a type.
    if (tk.es("constraint") || tk.es("primary") || tk.es("unique")) {
      esperandoColumna = false;
      continue;
    }
    esperandoColumna = false;
    const qsizetype tipo = siguiente(t, k + 1);
    // A column with no type name after it is left alone, as in "CREATE INDEX i ON t (a)" or "ALTER
    // TABLE t DROP COLUMN a".
    if (tipo >= static_cast<qsizetype>(t.size()) || t[tipo].clase != Clase::Nombre) continue;
    int tamano = 0;
    qsizetype finTipo = tipo + 1;
    const qsizetype abre = siguiente(t, finTipo);
    if (abre + 2 < static_cast<qsizetype>(t.size()) && t[abre].signo("(") && t[abre + 1].clase == Clase::Numero &&
        t[abre + 2].signo(")")) {
      tamano = t[abre + 1].texto.toInt();
      finTipo = abre + 3;
    }
    const QString nuevo = tipoSqlite(t[tipo].texto, tamano);
    // The size goes out together with the type, since the new text carries its own: "n TEXT(20)"
    // becomes "n VARCHAR(20) COLLATE JET". Its parentheses are never counted in nivel.
    t.erase(t.begin() + tipo, t.begin() + finTipo);
    t.insert(t.begin() + tipo, Token{Clase::Nombre, nuevo});
    k = tipo;
  }
}

void renombrarFunciones(Tokens& t) {
  for (qsizetype k = 0; k < static_cast<qsizetype>(t.size()); ++k) {
    if (!t[k].es("format")) continue;
    const qsizetype abre = siguiente(t, k + 1);
    // Only a call is renamed; a column called format keeps its name.
    if (abre < static_cast<qsizetype>(t.size()) && t[abre].signo("(")) t[k].texto = QStringLiteral("jet_format");
  }
}

void comprobarUnaSentencia(const Tokens& t, const QString& sql) {
  // A semicolon followed by nothing but spaces is accepted, and one inside a text literal belongs
  // to a text token and does not count.
  for (qsizetype k = 0; k < static_cast<qsizetype>(t.size()); ++k)
    if (t[k].signo(";") && siguiente(t, k + 1) < static_cast<qsizetype>(t.size()))
      throw errorDao(3142, QStringLiteral("Se encontraron caracteres después del final de la instrucción SQL: %1").arg(sql));
}

}  // namespace

QString tipoSqlite(const QString& tipoJet, int tamano) {
  // Case does not matter, and the size is used only for the sized texts, which get 255 without
  // one. tipoDeclarado in Recordset.cpp reads these names back from the columns, so the two must
  // change together: Jet's FLOAT becomes DOUBLE because a declared FLOAT is read as single
  // precision.
  const QString t = tipoJet.toUpper();
  if (t == QLatin1String("TEXT") || t == QLatin1String("VARCHAR") || t == QLatin1String("CHAR") ||
      t == QLatin1String("STRING"))
    return QStringLiteral("VARCHAR(%1) COLLATE JET").arg(tamano > 0 ? tamano : 255);
  if (t == QLatin1String("MEMO") || t == QLatin1String("LONGTEXT")) return QStringLiteral("TEXT COLLATE JET");
  if (t == QLatin1String("LONG") || t == QLatin1String("INTEGER") || t == QLatin1String("INT"))
    return QStringLiteral("INTEGER");
  if (t == QLatin1String("SHORT") || t == QLatin1String("SMALLINT")) return QStringLiteral("SMALLINT");
  if (t == QLatin1String("BYTE") || t == QLatin1String("TINYINT")) return QStringLiteral("TINYINT");
  if (t == QLatin1String("DOUBLE") || t == QLatin1String("FLOAT") || t == QLatin1String("NUMBER"))
    return QStringLiteral("DOUBLE");
  if (t == QLatin1String("SINGLE") || t == QLatin1String("REAL")) return QStringLiteral("FLOAT");
  if (t == QLatin1String("COUNTER") || t == QLatin1String("AUTOINCREMENT"))
    return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
  if (t == QLatin1String("YESNO") || t == QLatin1String("BIT") || t == QLatin1String("LOGICAL"))
    return QStringLiteral("BOOLEAN");
  if (t == QLatin1String("DATETIME") || t == QLatin1String("DATE")) return QStringLiteral("DATETIME");
  if (t == QLatin1String("CURRENCY") || t == QLatin1String("MONEY")) return QStringLiteral("DECIMAL");
  throw errorDao(3290, QStringLiteral("Tipo de datos no válido: %1").arg(tipoJet));
}

namespace {
// A statement with none of the constructs above reads the same in both dialects.
bool sinConstruccionesJet(const QString& sql) {
  // Plain substring search: a false hit, such as "stop" containing "top", only costs the full
  // translation. A pass that handles a new construct needs its sign listed here, or traducir would
  // return before reaching it.
  for (const char c : {'&', '"', ';', '['})
    if (sql.contains(QLatin1Char(c))) return false;
  for (const char* palabra : {"top", "format", "create", "alter"})
    if (sql.contains(QLatin1String(palabra), Qt::CaseInsensitive)) return false;
  return true;
}
}  // namespace

QString traducir(const QString& sql) {
  if (sinConstruccionesJet(sql)) return sql.trimmed();
  Tokens t = trocear(sql);
  comprobarUnaSentencia(t, sql);
  traducirTipos(t);
  // Must come before concatenaciones, which folds operands into one token where a Format call
  // could no longer be found.
  renombrarFunciones(t);
  const QString filas = quitarTop(t);
  t = concatenaciones(std::move(t));
  QString resultado = unir(t, 0, static_cast<qsizetype>(t.size())).trimmed();
  // The closing semicolon has to go before LIMIT is added; the trim above makes sure it is the
  // last character.
  if (resultado.endsWith(u';')) resultado.chop(1);
  if (!filas.isEmpty()) resultado += QStringLiteral(" LIMIT ") + filas;
  return resultado;
}

}  // namespace dao::jet
