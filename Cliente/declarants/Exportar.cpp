#include "declarants/Exportar.h"

#include "variant/VariantArray.h"

QString RellenarTexto(const QString& texto, int ancho, QChar relleno) {
  return texto.left(ancho).leftJustified(ancho, relleno);
}

QString RellenarNumero(Long numero, int ancho, QChar relleno) {
  const QString cifras = QString::number(numero);
  if (numero < 0 || cifras.size() > ancho) return {};
  return cifras.rightJustified(ancho, relleno);
}

namespace {

// A control (C0, DEL or C1) splits or alters a line of the file.
bool esControl(char16_t u) { return u < 0x20 || (u >= 0x7F && u < 0xA0); }

// The first character of the text that the file cannot hold (a pair of
// surrogates is one character), or empty.
QString caracterAjeno(const QString& texto) {
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const char16_t u = texto[i].unicode();
    if (!esControl(u) && plataforma::EnWindows1252(u)) continue;
    const bool par = texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate();
    return texto.mid(i, par ? 2 : 1);
  }
  return {};
}

}  // namespace

QString LineaDeclarante(const Variant& declarante, CampoRechazado* rechazo) {
  const plataforma::VariantArray& valores = declarante.array();
  QString linea;
  linea.reserve(LongitudLinea);
  for (std::size_t k = 0; k < CamposFichero.size(); ++k) {
    const CampoFichero& campo = CamposFichero[k];
    const int ranura = static_cast<int>(k) + 1;
    const Variant& valor = valores(ranura);
    if (valor.isNull()) {  // a field the library cannot read
      *rechazo = {ranura, true, {}};
      return {};
    }
    const QString texto = campo.numero ? RellenarNumero(valor.toLong(), campo.ancho, u'0') : valor.toString();
    if (QString ajeno = caracterAjeno(texto); !ajeno.isEmpty()) {
      *rechazo = {ranura, false, std::move(ajeno)};
      return {};
    }
    // Only the blanks that pad a text may go.
    if (campo.numero ? texto.isEmpty() : !texto.mid(campo.ancho).trimmed().isEmpty()) {
      *rechazo = {ranura, false, {}};
      return {};
    }
    linea += campo.numero ? texto : RellenarTexto(texto, campo.ancho, u' ');
  }
  *rechazo = {};
  return linea;
}

void cZunoExportaciones::DeclaranteAExportar(Long lngCSDE) {
  plataforma::conUbicacion(QStringLiteral("cPQExportaciones.DeclaranteAExportar\r\n"), [&] {
    std::vector<Variant> argumentos{Variant(lngCSDE), vBufferDeclarante};
    ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclarante"))
        .llamarRef(QStringLiteral("CargarDeclarante"), argumentos);
    vBufferDeclarante = argumentos[1];
  });
}
