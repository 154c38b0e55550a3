#include "binding/ComprobarCambios.h"

#include <QApplication>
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

// A typology of the production pages or the stock accounts.
bool deProduccion(Long tipologia) {
  const catalogo::Modelo* m = catalogo::DeTipologia(tipologia);
  return m && m->enlace != catalogo::Enlace::Autoliquidacion;
}

// The binder the catalogue names for the typology's windows; the declarant
// and numbers of no model go to the self-assessment binder.
Variant enlazar(Long tipologia, const QString& campo, const QString& valor, bool recalcular) {
  const catalogo::Modelo* m = catalogo::DeTipologia(tipologia);
  switch (m ? m->enlace : catalogo::Enlace::Autoliquidacion) {
    case catalogo::Enlace::Produccion: return AsignarCampoProd(tipologia, campo, valor);
    case catalogo::Enlace::Existencias: return AsignarCampo570580(tipologia, campo, valor);
    case catalogo::Enlace::Autoliquidacion: break;
  }
  return AsignarCampoAutoliq(tipologia, campo, valor, recalcular);
}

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

Variant modificado(com::Objeto& registro) {
  return registro.invocar(QStringLiteral("Modificado"), com::Invocacion::Llamada, {});
}

void llamarPorNombre(QObject* ventana, const char* operacion) {
  if (!QMetaObject::invokeMethod(ventana, operacion))
    throw plataforma::Error::runtime(plataforma::errores::MiembroNoAdmitido, QString::fromLatin1(operacion));
}

void marcarModificado(Long tipologia, QWidget* frm) {
  const TipologiaEnlazada* t = TipologiaRegistrada(tipologia);
  if (!t) return;
  Variant si(true);
  t->registro().invocar(QStringLiteral("Modificado"), com::Invocacion::Asignacion, std::span<Variant>(&si, 1));
  if (tipologia == 0) llamarPorNombre(frm, "PresentaBotones");
}

// The windows of that name that are open.
QList<QWidget*> ventanasAbiertas(const QString& nombre) {
  QList<QWidget*> abiertas;
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName() == nombre) abiertas << w;
  return abiertas;
}

}  // namespace

void ComprobarCambios(Long Tipologia, QWidget* frm, const QList<QWidget*>& controles, const QStringList& recalcular) {
  for (QWidget* control : controles) {
    auto* caja = qobject_cast<QLineEdit*>(control);
    const QString nombre = control->objectName();
    const bool texto = nombre.startsWith(QLatin1String("txt"));
    const bool numerica = !texto && nombre.left(3).toUpper() == u"CNU";
    if (!caja || (!texto && !numerica) || (numerica && caja->isReadOnly())) continue;
    const QString tag = control->property("Tag").toString();
    const QString campo = tag.toUpper();
    QString valor = caja->text();
    if (numerica && esDeModelo(Tipologia)) valor.remove(u'.').remove(u',');
    const bool forzada = numerica && recalcular.contains(campo);
    // The production pages' codes keep the list's spelling; the other binders take capitals.
    if (!deProduccion(Tipologia)) valor = valor.toUpper();
    const QString anterior = enlazar(Tipologia, campo, valor, forzada).toString();
    const bool cambiado =
        forzada || (texto ? textoCambiado(caja->text(), anterior) : importeCambiado(caja->text(), anterior, tag));
    if (cambiado && (Tipologia == 0 || esDeModelo(Tipologia))) marcarModificado(Tipologia, frm);
  }
  // The catalogue's order is the order in which the modified records are shown again.
  for (const catalogo::Modelo& m : catalogo::Modelos()) {
    const TipologiaEnlazada* t = TipologiaRegistrada(m.tipologia);
    if (!t || m.ventana.isEmpty() || !modificado(t->registro()).toBool()) continue;
    for (QWidget* ventana : ventanasAbiertas(m.ventana)) llamarPorNombre(ventana, "PresentarDatos");
  }
}
