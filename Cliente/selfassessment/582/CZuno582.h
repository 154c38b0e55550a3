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
  static constexpr int Lineas = 8;
  // The fields and their places in the load array (table T18_TIPOLOGIA16:
  // the administration before its rate) and in the save buffer (the
  // administration after the rates), line K from place 7K - 5.
  static constexpr auto camposLineas = PorLinea<1, Lineas>([]<int K> {
    constexpr int r = 7 * K - 5;
    return std::to_array({
        campo::Elegido(ConNumero<"Epigrafe#", K>, r, ConNumero<"EPI#", K>),
        campo::Base(ConNumero<"BasImp#", K>, r + 1, ConNumero<"BASEIMP#", K>),
        campo::Tipo(ConNumero<"TipoDev#", K>, r + 2, ConNumero<"TIPODEV#", K>),
        campo::Guardado(campo::Dato(ConNumero<"AdmCom#", K>, r + 3), r + 5),
        campo::Guardado(campo::Tipo(ConNumero<"TipoRex#", K>, r + 4, ConNumero<"TIPOREX#", K>), r + 3),
        campo::Guardado(campo::Tipo(ConNumero<"TipoDif#", K>, r + 5, ConNumero<"TIPODIF#", K>), r + 4),
        campo::Calculado(ConNumero<"Cuota#", K>, r + 6, ConNumero<"CUOTA#", K>),
    });
  });
  static constexpr com::Campo totalesGuardados[] = {
      campo::Calculado("ImpIng", 58, "IMPING"),
      campo::SinSigno(campo::Calculado("ImpDev", 59, "IMPDEV")),
      campo::Calculado("CuoInt", 60, "CUOINT"),
  };
  static constexpr com::Campo cuenta[] = {campo::Dato("cuenta", 1)};
  static constexpr auto campos = Unir(cuenta, camposLineas, totalesGuardados);
  // A line's quota is its base times its rate difference, the
  // administration's rate less the accrued one.
  static constexpr auto lineas = PorLinea<1, Lineas>([]<int K> {
    return std::to_array<LineaImpuesto>({{.epigrafe = ConNumero<"Epigrafe#", K>,
                                          .descripcion = nullptr,
                                          .base = ConNumero<"BasImp#", K>,
                                          .tipo = ConNumero<"TipoDif#", K>,
                                          .cuota = ConNumero<"Cuota#", K>,
                                          .minuendo = ConNumero<"TipoRex#", K>,
                                          .sustraendo = ConNumero<"TipoDev#", K>}});
  });
  // A gross quota above 0 is to pay; 0 or below, to refund (kept negative).
  static constexpr Total totales[] = {
      {"CuoInt", Suma<"Cuota#", 1, Lineas>},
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
  // a line with an epigraph needs a base (error 36). A failure of the check
  // goes on with "cZuno582.ValidarDatos" in front of its description.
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
