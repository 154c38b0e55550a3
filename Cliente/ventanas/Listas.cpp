#include "ventanas/Listas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>

#include "servicios/Contexto.h"
#include "variant/VariantArray.h"

using plataforma::Integer;
using plataforma::Variant;

namespace {

com::Referencia datosGenerales() {
  return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDatosGeneral"), BaseDatos::Lectura);
}

// Val of the platform: the number a text begins with, blanks skipped, the
// point as decimal separator; 0 when it begins with none. Written back as text.
QString numeroInicial(const Variant& valor) {
  if (valor.isNumber()) return plataforma::numeros::texto(valor.toDouble()).replace(u',', u'.');
  QString texto = valor.toString();
  texto.remove(u' ').remove(u'\t').remove(u'\n').remove(u'\r');
  qsizetype fin = 0;
  if (fin < texto.size() && (texto[fin] == u'-' || texto[fin] == u'+')) ++fin;
  while (fin < texto.size() && texto[fin].isDigit()) ++fin;
  if (fin < texto.size() && texto[fin] == u'.')
    for (++fin; fin < texto.size() && texto[fin].isDigit(); ++fin) {
    }
  bool ok = false;
  const double numero = texto.left(fin).toDouble(&ok);
  return plataforma::numeros::texto(ok ? numero : 0).replace(u',', u'.');
}

void seleccionar(QTreeWidget* lista, int fila, bool siempreALaVista) {
  if (lista->topLevelItemCount() == 0) return;
  QTreeWidgetItem* elemento = lista->topLevelItem(fila);
  if (!elemento) throw plataforma::Error::runtime(plataforma::errores::SubindiceFueraDeIntervalo);
  HacerActual(lista, elemento);
  if (siempreALaVista || lista->isVisible()) lista->scrollToItem(elemento);
}

void ponerFondo(QWidget* control, QColor color) {
  QPalette paleta = control->palette();
  paleta.setColor(QPalette::Base, color);
  control->setPalette(paleta);
}

const QColor Blanco(0xFF, 0xFF, 0xFF);
const QColor AmarilloClaro(0xFF, 0xFF, 0xC0);  // &HC0FFFF

}  // namespace

QString Clave(const QTreeWidgetItem* elemento) { return elemento->data(0, RolClave).toString(); }

QTreeWidgetItem* AnadirElemento(QTreeWidget* lista, const QString& clave, const QString& texto) {
  auto* elemento = new QTreeWidgetItem(lista, QStringList{texto});
  elemento->setData(0, RolClave, clave);
  return elemento;
}

void InicializarListas(QTreeWidget* calles, QTreeWidget* provincias, QTreeWidget* municipios) {
  plataforma::conRutina("General", "InicializarListas", [&] {
    const bool castellano = contexto().BaseIdioma == 0;
    const std::pair<QTreeWidget*, QString> listas[] = {
        {calles, castellano ? QStringLiteral("Select TSIG_CODI, TSIG_NCAS From T03_SIGLASVIA ORDER BY TSIG_NCAS")
                            : QStringLiteral("Select TSIG_CODI, TSIG_NEUS From T03_SIGLASVIA ORDER BY TSIG_NEUS")},
        {municipios, QStringLiteral("Select TMUN_CODI, TMUN_NOMB From T02_MUNICIPIOS Order By TMUN_NOMB")},
        {provincias, castellano ? QStringLiteral("Select TPRO_CODI, TPRO_NCAS From T01_Provincias Order By TPRO_NCAS")
                                : QStringLiteral("Select TPRO_CODI, TPRO_NEUS From T01_Provincias Order By TPRO_NEUS")},
    };
    for (const auto& [lista, sql] : listas)
      if (lista) MostrarDatosLista(lista, CargarResultado(sql));
  });
}

Variant CargarResultado(const QString& sql) {
  return plataforma::conRutina("General", "CargarResultado", [&] {
    std::vector<Variant> argumentos{sql, Variant()};
    datosGenerales().llamarRef(QStringLiteral("CargarResultado"), argumentos);
    return argumentos[1];
  });
}

void MostrarDatosLista(QTreeWidget* lista, const Variant& resultado) {
  plataforma::conRutina("General", "MostrarDatosLista", [&] {
    const plataforma::VariantArray& filas = resultado.array();
    for (int fila = filas.lbound(2); fila <= filas.ubound(2); ++fila) {
      const Variant& codigo = filas(0, fila);
      if (codigo.isEmpty()) continue;  // the one empty pair of a query without rows
      const QString clave = codigo.isNumeric() ? QStringLiteral("c") + codigo.toString() : codigo.toString();
      AnadirElemento(lista, clave, filas(1, fila).toString());
    }
  });
}

QString ObtenerNombreProvincia(Integer codigo) {
  return datosGenerales()
      .llamar(QStringLiteral("ObtenerNombreProvincia"), {codigo, contexto().BaseIdioma})
      .toString()
      .toUpper();
}

QString ObtenerNombreMunicipio(Integer codigo) {
  return datosGenerales()
      .llamar(QStringLiteral("ObtenerNombreMunicipio"), {codigo, contexto().BaseIdioma})
      .toString()
      .toUpper();
}

QString ObtenerNombreCalle(const QString& codigo) {
  return datosGenerales()
      .llamar(QStringLiteral("ObtenerNombreCalle"), {codigo, contexto().BaseIdioma})
      .toString()
      .toUpper();
}

void ActivarLista(QTreeWidget* lista, int left, int top, int limite) {
  if (limite != 0 && lista->width() + left >= limite) left -= lista->width();
  lista->move(left, top);
  lista->setVisible(true);
}

bool MostrarLista(QTreeWidget* lista, int left, int top, const Variant& valor, int limite) {
  ActivarLista(lista, left, top, limite);
  int fila = 0;
  if (!valor.toString().isEmpty()) {
    const QString buscado = numeroInicial(valor);
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
      if (Clave(lista->topLevelItem(i)).mid(1) == buscado) {
        fila = i;
        break;
      }
  }
  if (lista->topLevelItemCount() > 0) {
    seleccionar(lista, fila, true);
    lista->raise();
    lista->setFocus();
    lista->setAllColumnsShowFocus(true);
  }
  return true;
}

QString ExisteValorLista(const QTreeWidget* lista, const QString& clave) {
  for (int i = 0; i < lista->topLevelItemCount(); ++i)
    if (Clave(lista->topLevelItem(i)) == clave) return lista->topLevelItem(i)->text(0);
  return {};
}

void OrdenarLista(QTreeWidget* lista, int columna, const QList<QWidget*>& controles, QWidget* marcador) {
  if (lista->topLevelItemCount() == 0) return;
  if (lista->isVisible()) lista->setFocus();
  if (columna != 0) {
    lista->sortItems(columna, Qt::AscendingOrder);
    if (marcador) {
      int left = lista->x();
      for (int i = 1; i <= columna; ++i)
        for (QWidget* control : controles)
          if (control->objectName().compare(QStringLiteral("lblCol%1").arg(i), Qt::CaseInsensitive) == 0) {
            left += control->width();
            break;
          }
      marcador->move(left - marcador->width(), marcador->y());
      marcador->setVisible(true);
    }
  } else if (marcador) {
    marcador->setVisible(false);
  }
  if (lista->isVisible() && lista->currentItem()) lista->scrollToItem(lista->currentItem());
}

int PrimeraVisible(const QTreeWidget* lista) {
  int columna = 0;
  while (columna + 1 < lista->columnCount() && lista->isColumnHidden(columna)) ++columna;
  return columna;
}

void HacerActual(QTreeWidget* lista, QTreeWidgetItem* elemento) {
  lista->setCurrentItem(elemento, PrimeraVisible(lista),
                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool BusquedaTecleada::buscar(QTreeWidget* lista, int columna, QChar caracter) {
  const auto buscarTexto = [&](const QString& texto) -> QTreeWidgetItem* {
    QTreeWidgetItem* primera = nullptr;
    for (int i = 0; !texto.isEmpty() && i < lista->topLevelItemCount(); ++i) {
      QTreeWidgetItem* e = lista->topLevelItem(i);
      if (e->text(columna).compare(texto, Qt::CaseInsensitive) == 0) return e;
      if (!primera && e->text(columna).startsWith(texto, Qt::CaseInsensitive)) primera = e;
    }
    return primera;
  };
  if (!reloj_.isValid() || reloj_.elapsed() >= QApplication::keyboardInputInterval()) buscado_.clear();
  reloj_.start();
  const bool borrar = caracter == QChar(8);
  if (borrar) buscado_.chop(1);
  else buscado_ += caracter;
  QTreeWidgetItem* elegido = buscarTexto(buscado_);
  if (!elegido) {
    lista->clearSelection();
    return false;
  }
  HacerActual(lista, elegido);
  lista->scrollToItem(elegido);
  return true;
}

void SeleccionarPrimero(QTreeWidget* lista) { seleccionar(lista, 0, true); }

void SeleccionarUltimo(QTreeWidget* lista) { seleccionar(lista, lista->topLevelItemCount() - 1, false); }

void SeleccionarElemento(QTreeWidget* lista, int indice) { seleccionar(lista, indice - 1, false); }

bool HabilitarMunicipio(QWidget* ventana) {
  auto* provincia = ventana->findChild<QLineEdit*>(QStringLiteral("txtProvin"));
  auto* nombre = ventana->findChild<QLineEdit*>(QStringLiteral("txtNombreMunicipio"));
  auto* codigo = ventana->findChild<QLineEdit*>(QStringLiteral("txtMuni"));
  auto* boton = ventana->findChild<QWidget*>(QStringLiteral("picMuni"));
  const Variant texto(provincia->text());
  const bool porCodigo = texto.isNumeric() && !provincia->text().trimmed().isEmpty() && texto.toDouble() == 20;
  nombre->setEnabled(!porCodigo);
  ponerFondo(nombre, porCodigo ? AmarilloClaro : Blanco);
  codigo->setEnabled(porCodigo);
  ponerFondo(codigo, porCodigo ? Blanco : AmarilloClaro);
  boton->setEnabled(porCodigo);
  if (!porCodigo) codigo->clear();
  else if (codigo->text().isEmpty()) nombre->clear();
  return porCodigo;
}
