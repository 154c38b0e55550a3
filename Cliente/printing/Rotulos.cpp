/*
 * Draws the data tables of a printed block. For each item the table functions first check whether
 * it belongs to the copy, then add the block's offset to its y and hand it to the printer. Texts
 * and record values meet in ImprimirAlineado, which picks the printer call for the alignment;
 * record values pass through LeerPropiedad and FormatoImpreso before that. Cells carry no copy
 * mark, so a caller that wants them off a copy must not ask for them.
 */
#include "printing/Rotulos.h"

#include <algorithm>

#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"

bool EnEjemplar(Copias copias, bool banco) {
  // Past Todas, both sides must agree: SinBanco on a copy not the bank's is false == false and
  // prints, while Banco there is true == false and does not.
  return copias == Copias::Todas || (copias == Copias::Banco) == banco;
}

void ImprimirAlineado(Impresora& p, Alineacion alineacion, double x, double y, double ancho, const QString& texto) {
  switch (alineacion) {
    case Alineacion::Texto: p.ImprimirTexto(x, y, texto); break;
    case Alineacion::Centrado: p.ImprimirCentrado(x, y, ancho, texto); break;
    case Alineacion::Izquierda: p.ImprimirIzquierda(x, y, texto); break;
    case Alineacion::Derecha: p.ImprimirDerecha(x, y, texto); break;
    case Alineacion::Bilingue:
    case Alineacion::BilingueCentrado: {
      const qsizetype barra = texto.indexOf(QStringLiteral(" / "));
      // Without a separator barra is -1 and left(-1) returns the whole text, so it prints as the
      // Basque half beside an empty Spanish one.
      const QString euskera = texto.left(barra), castellano = barra < 0 ? QString() : texto.mid(barra + 3);
      if (alineacion == Alineacion::Bilingue) p.ImprimirBilingue(x, y, euskera, castellano);
      else p.ImprimirBilingueCentrado(x, y, ancho, euskera, castellano);
      break;
    }
  }
}

namespace {

QString textoRotulo(const Rotulo& r) {
  const QString texto = QString::fromUtf8(r.texto);
  // With no table entry, delante, mayusculas and ambas have no effect.
  if (!r.cadena) return texto;
  const auto entrada = [&](int n) { return r.mayusculas ? Cadena(n).toUpper() : Cadena(n); };
  if (r.ambas) return texto + entrada(r.cadena + 1000) + QStringLiteral(" / ") + texto + entrada(r.cadena);
  return r.delante ? texto + entrada(r.cadena) : entrada(r.cadena) + texto;
}

}  // namespace

void Rotular(Impresora& p, std::span<const Rotulo> rotulos, double d, bool banco) {
  for (const Rotulo& r : rotulos) {
    if (!EnEjemplar(r.copias, banco)) continue;
    // Size, weight and slant are set for each printed item, so the caller need not reset them
    // between tables; the face is not touched and must be chosen beforehand.
    p.FontSize(r.tamano);
    p.FontBold(r.negrita);
    p.FontItalic(r.cursiva);
    ImprimirAlineado(p, r.alineacion, r.x, d + r.y, r.ancho, textoRotulo(r));
  }
}

void Trazar(Impresora& p, std::span<const Trazado> trazos, double d, bool banco) {
  for (const Trazado& t : trazos) {
    if (!EnEjemplar(t.copias, banco)) continue;
    switch (t.tipo) {
      case Trazado::Linea: p.DibujarLinea(t.x1, d + t.y1, t.x2, d + t.y2); break;
      case Trazado::Recuadro: p.DibujarRecuadro(t.x1, d + t.y1, t.x2, d + t.y2); break;
      case Trazado::Horizontales: {
        double y = d + t.y1;
        p.DibujarLineasHorizontales(t.x1, t.n, t.paso, y, t.x2);
        break;
      }
      case Trazado::Verticales: p.DibujarLineasVerticales(t.x1, t.n, t.paso, d + t.y1, d + t.y2); break;
    }
  }
}

plataforma::Variant LeerPropiedad(com::Objeto& registro, const QString& propiedad) {
  return registro.invocar(propiedad, com::Invocacion::Llamada, {});
}

// A formatted number that reads as zero: it has no digit but 0.
bool esCero(const QString& formateado) {
  // Zero is judged on the formatted text, not the number: "0,00" and "-0,00" count, and so does a
  // text with no digits.
  return std::none_of(formateado.begin(), formateado.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

QString FormatoImpreso(const plataforma::Variant& valor, const char* formato, Cero cero) {
  // With no pattern the zero rule is not applied, so a held "0" prints even under EnBlanco.
  if (!formato) return valor.toString();
  const QString texto = Formato(valor, QString::fromLatin1(formato));
  return cero == Cero::EnBlanco && esCero(texto) ? QString() : texto;
}

void ImprimirValores(Impresora& p, com::Objeto& registro, std::span<const Valor> valores, double d, bool banco) {
  for (const Valor& v : valores) {
    if (!EnEjemplar(v.copias, banco)) continue;
    const QString texto = FormatoImpreso(LeerPropiedad(registro, QString::fromLatin1(v.propiedad)), v.formato, v.cero);
    // The width is 0, so a centred value is centred on x itself.
    ImprimirAlineado(p, v.alineacion, v.x, d + v.y, 0, texto);
  }
}

void ImprimirCeldas(Impresora& p, com::Objeto& registro, std::span<const Celdas> celdas, double d) {
  for (const Celdas& c : celdas)
    for (int i = 0; i < c.columnas; ++i) {
      // With primera 3 and columnas 2, the stem is read with the suffixes 3 and 4, at steps 0 and
      // 1.
      const QString numero = QString::number(c.primera + i);
      QString texto = FormatoImpreso(LeerPropiedad(registro, QString::fromLatin1(c.raiz) + numero), c.formato, c.cero);
      if (c.detras) texto += LeerPropiedad(registro, QString::fromLatin1(c.detras) + numero).toString();
      if (c.abajo) ImprimirAlineado(p, c.alineacion, c.x, d + c.y + c.paso * i, 0, texto);
      else ImprimirAlineado(p, c.alineacion, c.x + c.paso * i, d + c.y, c.paso, texto);
    }
}
