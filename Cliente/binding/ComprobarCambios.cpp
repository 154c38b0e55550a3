#include "binding/ComprobarCambios.h"

#include <QLineEdit>
#include <QMetaObject>

#include "CatalogoModelos.h"
#include "binding/AsignarCampo.h"
#include "servicios/Conversiones.h"

using plataforma::Long;
using plataforma::Variant;

namespace {

// Trim of the platform: blanks only.
QString recortar(const QString& texto) {
  qsizetype inicio = 0, fin = texto.size();
  while (inicio < fin && texto[inicio] == u' ') ++inicio;
  while (fin > inicio && texto[fin - 1] == u' ') --fin;
  return texto.mid(inicio, fin - inicio);
}

// A typology of the catalogue: its amounts travel in hundredths, its records
// are marked modified and shown again.
bool esDeModelo(Long tipologia) { return catalogo::DeTipologia(tipologia) != nullptr; }

// A text box differs from its old value: both trimmed and in capitals, a zero
// old value counting as the empty text.
bool textoCambiado(const QString& texto, QString anterior) {
  if (const auto numero = plataforma::numeros::leer(recortar(anterior)); numero && *numero == 0) anterior.clear();
  return recortar(texto).toUpper() != recortar(anterior).toUpper();
}

// A numeric box differs from its old value as amounts; quota boxes never count.
bool importeCambiado(const QString& texto, const QString& anterior, const QString& tag) {
  if (tag != u"CUOTADED" && tag.left(5).toUpper() == u"CUOTA") return false;
  return BC(texto).toDouble() != BC(anterior).toDouble();
}

void marcarModificado(Long tipologia, QWidget* frm) {
  const TipologiaEnlazada* t = TipologiaRegistrada(tipologia);
  if (!t) return;
  Variant si(true);
  t->registro().invocar(QStringLiteral("Modificado"), com::Invocacion::Asignacion, std::span<Variant>(&si, 1));
  if (tipologia == 0 && !QMetaObject::invokeMethod(frm, "PresentaBotones"))
    throw plataforma::Error::runtime(plataforma::errores::MiembroNoAdmitido, QStringLiteral("PresentaBotones"));
}

}  // namespace

void ComprobarCambios(Long Tipologia, QWidget* frm, const QList<QWidget*>& controles) {
  for (QWidget* control : controles) {
    auto* caja = qobject_cast<QLineEdit*>(control);
    const QString nombre = control->objectName();
    const bool texto = nombre.startsWith(QLatin1String("txt"));
    const bool numerica = !texto && nombre.left(3).toUpper() == u"CNU";
    if (!caja || (!texto && !numerica)) continue;
    const QString tag = control->property("Tag").toString();
    QString valor = caja->text();
    if (numerica && esDeModelo(Tipologia)) valor.remove(u'.').remove(u',');
    const QString anterior = AsignarCampoAutoliq(Tipologia, tag.toUpper(), valor.toUpper()).toString();
    const bool cambiado = texto ? textoCambiado(caja->text(), anterior) : importeCambiado(caja->text(), anterior, tag);
    if (cambiado && (Tipologia == 0 || esDeModelo(Tipologia))) marcarModificado(Tipologia, frm);
  }
  // The catalogue's order is the order in which the modified records are shown again.
  for (const catalogo::Modelo& m : catalogo::Modelos()) {
    const TipologiaEnlazada* t = TipologiaRegistrada(m.tipologia);
    if (t && t->presentar &&
        t->registro().invocar(QStringLiteral("Modificado"), com::Invocacion::Llamada, {}).toBool())
      t->presentar(frm);
  }
}
