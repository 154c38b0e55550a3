#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

class CZuno582;
class QLineEdit;

// The return window of model 582: eight tax lines, each taking its epigraph
// and its competent administration from a pick list, its base typed and its
// quota computed (or typed near the computed one); the amounts to pay and to
// refund, the gross quota, and the bank account of a refund.
extern const DisenoAutoliquidacion frmZuno582Diseno;

class frmZuno582 : public VentanaAutoliquidacion {
  Q_OBJECT
 public:
  explicit frmZuno582(const DisenoAutoliquidacion& diseno);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // After the frame's display: each line's administration by name, the
  // account's parts and the field enabling.
  void Presentado() override;
  void AbrirCelda(const CeldaCodigo& celda) override;
  void AlSuprimir(const CeldaCodigo& celda) override;

 private:
  void HabilitarCampos();
  void AbrirEpigrafes(int n);
  void ElegirEpigrafe(const QString& clave);
  void AbrirAdministraciones(int n);
  void ElegirAdministracion(const QString& clave);
  void SalirCuenta(const QLineEdit* caja);
  // The text box of line n named by the prefix ("txtEpigrafe582_").
  QLineEdit* caja(const char* prefijo, int n) const;

  CZuno582& r_;
};
