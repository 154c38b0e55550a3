#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"

// The record of the hydrocarbons return for regional differences (model
// 582): eight tax lines, each with an epigraph and its accrued rate (the
// state's), a competent administration with its rate, the difference of the
// two rates, a base and its quota; the gross quota, the amount to pay or to
// refund, and the bank account a refund is paid into. A line takes its
// epigraph and administration from the window's pickers, which set its
// rates; the binder keeps the difference, the quotas and the totals.
class CZuno582 : public RegistroAutoliquidacion<CZuno582> {
 public:
  static constexpr const char* Clase = "CZuno582";
  static constexpr Long Tipologia = 16;
  // The fields and their places in the load array (table T18_TIPOLOGIA16:
  // the administration before its rate) and in the save buffer (the
  // administration after the rates), line k from place 7k - 5.
  static constexpr com::Campo campos[] = {
      campo::Dato("cuenta", 1),
      campo::Elegido("Epigrafe1", 2, "EPI1"),   campo::Base("BasImp1", 3, "BASEIMP1"),
      campo::Tipo("TipoDev1", 4, "TIPODEV1"),  campo::Guardado(campo::Dato("AdmCom1", 5), 7),
      campo::Guardado(campo::Tipo("TipoRex1", 6, "TIPOREX1"), 5),
      campo::Guardado(campo::Tipo("TipoDif1", 7, "TIPODIF1"), 6), campo::Calculado("Cuota1", 8, "CUOTA1"),
      campo::Elegido("Epigrafe2", 9, "EPI2"),   campo::Base("BasImp2", 10, "BASEIMP2"),
      campo::Tipo("TipoDev2", 11, "TIPODEV2"), campo::Guardado(campo::Dato("AdmCom2", 12), 14),
      campo::Guardado(campo::Tipo("TipoRex2", 13, "TIPOREX2"), 12),
      campo::Guardado(campo::Tipo("TipoDif2", 14, "TIPODIF2"), 13), campo::Calculado("Cuota2", 15, "CUOTA2"),
      campo::Elegido("Epigrafe3", 16, "EPI3"),  campo::Base("BasImp3", 17, "BASEIMP3"),
      campo::Tipo("TipoDev3", 18, "TIPODEV3"), campo::Guardado(campo::Dato("AdmCom3", 19), 21),
      campo::Guardado(campo::Tipo("TipoRex3", 20, "TIPOREX3"), 19),
      campo::Guardado(campo::Tipo("TipoDif3", 21, "TIPODIF3"), 20), campo::Calculado("Cuota3", 22, "CUOTA3"),
      campo::Elegido("Epigrafe4", 23, "EPI4"),  campo::Base("BasImp4", 24, "BASEIMP4"),
      campo::Tipo("TipoDev4", 25, "TIPODEV4"), campo::Guardado(campo::Dato("AdmCom4", 26), 28),
      campo::Guardado(campo::Tipo("TipoRex4", 27, "TIPOREX4"), 26),
      campo::Guardado(campo::Tipo("TipoDif4", 28, "TIPODIF4"), 27), campo::Calculado("Cuota4", 29, "CUOTA4"),
      campo::Elegido("Epigrafe5", 30, "EPI5"),  campo::Base("BasImp5", 31, "BASEIMP5"),
      campo::Tipo("TipoDev5", 32, "TIPODEV5"), campo::Guardado(campo::Dato("AdmCom5", 33), 35),
      campo::Guardado(campo::Tipo("TipoRex5", 34, "TIPOREX5"), 33),
      campo::Guardado(campo::Tipo("TipoDif5", 35, "TIPODIF5"), 34), campo::Calculado("Cuota5", 36, "CUOTA5"),
      campo::Elegido("Epigrafe6", 37, "EPI6"),  campo::Base("BasImp6", 38, "BASEIMP6"),
      campo::Tipo("TipoDev6", 39, "TIPODEV6"), campo::Guardado(campo::Dato("AdmCom6", 40), 42),
      campo::Guardado(campo::Tipo("TipoRex6", 41, "TIPOREX6"), 40),
      campo::Guardado(campo::Tipo("TipoDif6", 42, "TIPODIF6"), 41), campo::Calculado("Cuota6", 43, "CUOTA6"),
      campo::Elegido("Epigrafe7", 44, "EPI7"),  campo::Base("BasImp7", 45, "BASEIMP7"),
      campo::Tipo("TipoDev7", 46, "TIPODEV7"), campo::Guardado(campo::Dato("AdmCom7", 47), 49),
      campo::Guardado(campo::Tipo("TipoRex7", 48, "TIPOREX7"), 47),
      campo::Guardado(campo::Tipo("TipoDif7", 49, "TIPODIF7"), 48), campo::Calculado("Cuota7", 50, "CUOTA7"),
      campo::Elegido("Epigrafe8", 51, "EPI8"),  campo::Base("BasImp8", 52, "BASEIMP8"),
      campo::Tipo("TipoDev8", 53, "TIPODEV8"), campo::Guardado(campo::Dato("AdmCom8", 54), 56),
      campo::Guardado(campo::Tipo("TipoRex8", 55, "TIPOREX8"), 54),
      campo::Guardado(campo::Tipo("TipoDif8", 56, "TIPODIF8"), 55), campo::Calculado("Cuota8", 57, "CUOTA8"),
      campo::Calculado("ImpIng", 58, "IMPING"),
      campo::SinSigno(campo::Calculado("ImpDev", 59, "IMPDEV")),
      campo::Calculado("CuoInt", 60, "CUOINT"),
  };
  // A line's quota is its base times its rate difference, the
  // administration's rate less the accrued one.
  static constexpr LineaImpuesto lineas[] = {
      {.epigrafe = "Epigrafe1", .descripcion = nullptr, .base = "BasImp1", .tipo = "TipoDif1", .cuota = "Cuota1",
       .minuendo = "TipoRex1", .sustraendo = "TipoDev1"},
      {.epigrafe = "Epigrafe2", .descripcion = nullptr, .base = "BasImp2", .tipo = "TipoDif2", .cuota = "Cuota2",
       .minuendo = "TipoRex2", .sustraendo = "TipoDev2"},
      {.epigrafe = "Epigrafe3", .descripcion = nullptr, .base = "BasImp3", .tipo = "TipoDif3", .cuota = "Cuota3",
       .minuendo = "TipoRex3", .sustraendo = "TipoDev3"},
      {.epigrafe = "Epigrafe4", .descripcion = nullptr, .base = "BasImp4", .tipo = "TipoDif4", .cuota = "Cuota4",
       .minuendo = "TipoRex4", .sustraendo = "TipoDev4"},
      {.epigrafe = "Epigrafe5", .descripcion = nullptr, .base = "BasImp5", .tipo = "TipoDif5", .cuota = "Cuota5",
       .minuendo = "TipoRex5", .sustraendo = "TipoDev5"},
      {.epigrafe = "Epigrafe6", .descripcion = nullptr, .base = "BasImp6", .tipo = "TipoDif6", .cuota = "Cuota6",
       .minuendo = "TipoRex6", .sustraendo = "TipoDev6"},
      {.epigrafe = "Epigrafe7", .descripcion = nullptr, .base = "BasImp7", .tipo = "TipoDif7", .cuota = "Cuota7",
       .minuendo = "TipoRex7", .sustraendo = "TipoDev7"},
      {.epigrafe = "Epigrafe8", .descripcion = nullptr, .base = "BasImp8", .tipo = "TipoDif8", .cuota = "Cuota8",
       .minuendo = "TipoRex8", .sustraendo = "TipoDev8"},
  };
  // A gross quota above 0 is to pay; 0 or below, to refund (kept negative).
  static constexpr Total totales[] = {
      {"CuoInt", "Cuota1+Cuota2+Cuota3+Cuota4+Cuota5+Cuota6+Cuota7+Cuota8"},
      {.campo = "ImpIng", .suma = "CuoInt", .parte = Parte::Positiva},
      {.campo = "ImpDev", .suma = "CuoInt", .parte = Parte::NoPositiva},
  };
  // The lines take their accrued rate by their epigraph, from the state's rate column.
  static constexpr Tarifa tarifa = Tarifa::PorAdministracion;
  static constexpr const char* AdministracionTipos = "21";

  static std::vector<com::Miembro<CZuno582>> miembrosPropios();

  // The administration list of the epigraph last asked ((row, column): 0 the text, 1 the rate).
  const Variant& BufferAdmCom() const { return bufferAdmCom_; }
  void setBufferAdmCom(const Variant& v) { bufferAdmCom_ = v; }
  // The quota to pay, the gross quota.
  double CuoIng() const;

  // A refund's account must pass the outside component's check (error 31);
  // a line with an epigraph needs a base (error 36).
  static std::vector<Integer> Validacion(const cZunoAutoliquidacion& registro);
  // A gross quota of exactly 0 stores no account.
  static void AntesDeGuardar(cZunoAutoliquidacion& registro);
  // The competent administrations with their rates for the epigraph, in the
  // language ("C" Spanish, any other Basque), kept in BufferAdmCom too.
  Variant cargarListaAdmCom(const QString& epi, const QString& idioma);
  // The code and text of an administration, or Null.
  Variant ObtenerAdmComID(const QString& codigo, const QString& idioma);

 private:
  Variant bufferAdmCom_;
};

// The program's one record of model 582.
CZuno582& g582();
