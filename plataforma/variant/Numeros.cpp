#include <QRegularExpression>
#include <cmath>

#include "variant/Variant.h"

namespace plataforma::numeros {

std::optional<double> leer(const QString& texto) {
  QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (t.contains(u',')) {
    // Spanish form: points group thousands, the comma is the decimal separator.
    static const QRegularExpression grupos(QStringLiteral("^[+-]?\\d{1,3}(\\.\\d{3})*(,\\d*)?$"));
    static const QRegularExpression llano(QStringLiteral("^[+-]?\\d*,\\d*$"));
    if (!grupos.match(t).hasMatch() && !llano.match(t).hasMatch()) return std::nullopt;
    t.remove(u'.');
    t.replace(u',', u'.');
  } else {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!decimal.match(t).hasMatch()) return std::nullopt;
  }
  if (t == u'.' || t == QStringLiteral("+.") || t == QStringLiteral("-.")) return std::nullopt;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

double redondearPar(double valor, double minimo, double maximo) {
  const double r = std::nearbyint(valor);  // the default rounding mode rounds halves to even
  if (!std::isfinite(r) || r < minimo || r > maximo) throw Error::runtime(errores::Desbordamiento);
  return r;
}

QString texto(double valor) {
  if (valor == std::floor(valor) && std::fabs(valor) < 1e15) return QString::number(static_cast<long long>(valor));
  QString t = QString::number(valor, 'g', 15);
  if (QString::number(t.toDouble(), 'g', 15) != t || t.toDouble() != valor) t = QString::number(valor, 'g', 17);
  return t.replace(u'.', u',');
}

}  // namespace plataforma::numeros
