#pragma once

#include <QWidget>
#include <vector>

#include "production/DisenoPagina.h"
#include "servicios/Contexto.h"
#include "ventanas/Formulario.h"

namespace cajanum {
class CajaNum;
}
class QLineEdit;
class VentanaZuno;
class cZunoProduccion;


// The page every production page stands on, shown by the host window
// `ventana` inside its frame "fraContenedor". It keeps no amount of its own: each box shows the field of the
// model's record that its tag names (amounts with two decimals, 0 blank)
// and every open box is written back to the record through the change
// detection when one is left; the box then shows the value as the record holds it.
// Its picture buttons act once the box being edited has been left (the
// window base's pending action). Errors of its handlers are reported with
// the host's name and the page's location, and the page stays as it was.
// Saving, cancelling and showing another page are the host's: the page asks
// for them by its signals.
class PaginaProduccion : public QWidget {
  Q_OBJECT
 public:
  PaginaProduccion(const DisenoPagina& diseno, VentanaZuno& ventana, cZunoProduccion& registro);
  // The boxes' signals reach the page no more while its controls go.
  ~PaginaProduccion() override;

  const Formulario& formulario() const { return f_; }
  const DisenoPagina& diseno() const { return diseno_; }
  // The column page shown, from 1.
  int intPagina() const { return intPagina_; }

 public slots:
  // Shows every box and label of the current column page from the record and tags its boxes.
  void PresentarDatos();

 signals:
  // "picGuardar", "picCancelar" and the buttons of the model's other pages,
  // pressed: the typology's return to save, to cancel, or its page to show.
  void guardar(Long tipologia);
  void cancelar(Long tipologia);
  void paginaPedida(Long tipologia, int pagina);

 private:
  // A control whose tag goes by the column page: its stem and design column.
  struct TagPaginado {
    QWidget* control;
    QString raiz;
    int columna;
  };

  template <class F>
  void manejar(const char* procedimiento, F&& manejador);
  void FormatearCajaNums();
  void FormatearRotulos(const LetraRotulos& letra);
  void AnadirCaptions();
  void MostrarTitulos();
  void MostrarFormula(const FormulaDiferencia& formula);
  void TrazarLetras(const FormulaDiferencia& formula);
  void Conectar(cajanum::CajaNum* caja);
  void ConectarBotones();
  void ConectarCodigos(const CodigosPagina& codigos, const CodigosPagina* pareja);
  void OrdenarFoco(const OrdenFoco& orden);
  void Entrar(cajanum::CajaNum* caja);
  void Salir(cajanum::CajaNum* caja);
  void Cambios();
  void CodigoCambiado(int columna, bool vaciada);
  void Habilitar();
  void HabilitarMarcadas();
  QLineEdit* cajaMarcada(int columna) const;
  bool marcadaAbierta(int columna) const;
  void MostrarPagina(int pagina);
  void PaginaAnterior() { MostrarPagina(intPagina_ - 1); }
  void PaginaPosterior() { MostrarPagina(intPagina_ + 1); }

  const DisenoPagina& diseno_;
  VentanaZuno& ventana_;
  cZunoProduccion& registro_;
  Formulario f_;
  std::vector<TagPaginado> paginados_;
  int intPagina_ = 1;
};
