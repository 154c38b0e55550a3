#include "binding/ComprobarCambios.h"

#include <QLineEdit>
#include <QMetaObject>
#include <algorithm>

#include "CatalogoModelos.h"
#include "binding/AsignarCampo.h"
#include "servicios/Conversiones.h"
#include "ventanas/VentanaZuno.h"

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

// A text box differs from its old value: both trimmed and in capitals; an
// old value of zero (a blank code stored as "0" or "00") is also met by the empty text.
bool textoCambiado(const QString& texto, const QString& anterior) {
  const QString nuevo = recortar(texto).toUpper(), viejo = recortar(anterior).toUpper();
  if (nuevo == viejo) return false;
  const auto numero = plataforma::numeros::leer(viejo);
  return !(nuevo.isEmpty() && numero && *numero == 0);
}

// A numeric box differs from its old value as amounts.
bool importeCambiado(const QString& texto, const QString& anterior) {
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
  for (QWidget* w : VentanaZuno::existentes())
    if (w->objectName() == nombre) abiertas << w;
  return abiertas;
}

}  // namespace

void ComprobarCambios(Long Tipologia, QWidget* frm, const QList<QWidget*>& controles, const QStringList& recalcular) {
  bool enlazada = false;
  for (QWidget* control : controles) {
    auto* caja = qobject_cast<QLineEdit*>(control);
    if (!caja) continue;
    const QString nombre = control->objectName();
    const bool texto = nombre.startsWith(QLatin1String("txt"));
    const bool numerica = !texto && nombre.startsWith(QLatin1String("cnu"), Qt::CaseInsensitive);
    if ((!texto && !numerica) || (numerica && caja->isReadOnly())) continue;
    // A closed box of a production page keeps what its field holds.
    if (!caja->isEnabled() && deProduccion(Tipologia)) continue;
    const QString campo = control->property("Tag").toString().toUpper();
    QString valor = caja->text();
    if (numerica && esDeModelo(Tipologia)) valor.remove(u'.').remove(u',');
    const bool forzada = numerica && recalcular.contains(campo);
    // The production pages' codes keep the list's spelling; the other binders take capitals.
    if (!deProduccion(Tipologia)) valor = valor.toUpper();
    const CampoEnlazado enlace = EnlazarCampo(Tipologia, campo, valor, forzada);
    enlazada = true;
    // A box the binder answers no old value for (no field has its tag, or the binder computes
    // it: a quota, a rate) shows no input of the user's: leaving it marks nothing.
    const QString anterior = enlace.anterior.toString();
    const bool cambiado = forzada || (enlace.conAnterior && (texto ? textoCambiado(caja->text(), anterior)
                                                               : importeCambiado(caja->text(), anterior)));
    if (cambiado && (Tipologia == 0 || esDeModelo(Tipologia))) marcarModificado(Tipologia, frm);
  }
  // The totals once, from every box bound.
  if (enlazada) RecalcularTotales(Tipologia);
  // The catalogue's order is the order in which the modified records are shown again, each
  // window once: the rows of a model's layouts may name the same window.
  std::vector<std::pair<Long, QString>> mostradas;
  for (const catalogo::Modelo& m : catalogo::Modelos()) {
    const TipologiaEnlazada* t = TipologiaRegistrada(m.tipologia);
    if (!t || m.ventana.isEmpty() || std::ranges::count(mostradas, std::pair(m.tipologia, m.ventana))) continue;
    const QList<QWidget*> abiertas = ventanasAbiertas(m.ventana);
    if (abiertas.isEmpty() || !modificado(t->registro()).toBool()) continue;
    mostradas.emplace_back(m.tipologia, m.ventana);
    for (QWidget* ventana : abiertas) llamarPorNombre(ventana, "PresentarDatos");
  }
}
