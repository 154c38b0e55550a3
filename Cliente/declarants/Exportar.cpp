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

QString LineaDeclarante(const Variant& declarante, CampoRechazado* rechazo) {
  const plataforma::VariantArray& valores = declarante.array();
  QString linea;
  linea.reserve(LongitudLinea);
  for (std::size_t k = 0; k < CamposFichero.size(); ++k) {
    const CampoFichero& campo = CamposFichero[k];
    const int ranura = static_cast<int>(k) + 1;
    const Variant& valor = valores(ranura);
    if (valor.isNull()) {  // a field the library cannot read
      *rechazo = {ranura, true};
      return {};
    }
    const QString texto = campo.numero ? RellenarNumero(valor.toLong(), campo.ancho, u'0') : valor.toString();
    // Only the blanks that pad a text may go.
    if (campo.numero ? texto.isEmpty() : !texto.mid(campo.ancho).trimmed().isEmpty()) {
      *rechazo = {ranura, false};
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
    ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclarante"), BaseDatos::Modificacion)
        .llamarRef(QStringLiteral("CargarDeclarante"), argumentos);
    vBufferDeclarante = argumentos[1];
  });
}
