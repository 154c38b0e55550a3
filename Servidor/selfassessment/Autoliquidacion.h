#pragma once

#include <vector>

#include "com/Adaptador.h"
#include "core/FachadaModelo.h"
#include "core/FilaModelo.h"
#include "core/RutasBD.h"

using plataforma::Integer;

// What a self-assessment model adds to the declaration of its table.

// Lines that a save packs to the front: `lineas` lines of `anchura` columns
// from column `primera`; a line is stored when its column `llena` (counted
// within the line) is not 0, the lines left over are written blank.
struct GrupoLineas {
  int primera;
  int anchura;
  int lineas;
  int llena;
  // The column within the line of each save-buffer place, when the buffer
  // orders a line otherwise than the table.
  std::vector<int> columnaDeRanura = {};
};

// The rates of a model in the read database. The columns are named after the
// table's prefix (T05_TIPOS2: T05_MOD, T05_EJER, T05_PER, T05_EPIEXT ...).
struct TiposModelo {
  const char* tabla;
  const char* modelo = nullptr;    // no model column: one row of three rates (560)
  bool grado = false;              // the degree band as column 5, eight columns
  bool porEpigrafe = false;        // in ascending epigraph code
  bool porAdministracion = false;  // the rate column of the competent administration
  bool sinTipoCero = false;        // an epigraph whose rate is 0 is left out
};

struct Autoliquidacion {
  const char* tabla;        // the model table, as the catalogue names it
  const char* miembroTipo;  // the rate lookup member, "ObtenerTipo561"
  int columnas;             // the leading columns that a save writes; 0: all
  const char* resultado;    // the column also written as the header's T02_IMPFIN
  std::vector<GrupoLineas> grupos = {};
  const char* primerCaracter = nullptr;  // columns named so keep the first character given
  const char* textoVacio = nullptr;      // the text column that keeps the empty text
  TiposModelo tipos = {nullptr};
  bool existeDeclaracion = false;        // the facade tells whether the row exists
  bool listaAdministraciones = false;    // the facade lists the administrations' rates
};

// One return row of a model's table and its statements. None of the members
// opens or closes a database: they work on the one the connection has open.
class RegistroAutoliquidacion {
 public:
  RegistroAutoliquidacion(const Autoliquidacion& modelo, Long secdec);

  // The save buffer into the row, each value converted by its column's type.
  void asignar(const Variant& buffer);
  Long secdec() const { return secdec_; }
  double resultado() const;

  Variant CargarDeclaracion();
  bool ExisteDeclaracion();
  // Updates the row when the table has it, inserts it otherwise.
  void guardar();
  Variant ObtenerTipo(Long ejercicio, Integer periodo, const QString& admcom = {});
  Variant cargarListaAdmCom(Long ejercicio, Integer periodo, const QString& epi, const QString& idioma);

 private:
  QString ubicacion(const char* miembro) const;
  int columna(const QString& nombre) const;
  int columnaDeRanura(int ranura) const;
  Variant convertir(int columna, const Variant& valor) const;
  // The values as a save writes them: the filled lines of each group first.
  std::vector<Variant> valoresGuardados() const;

  const Autoliquidacion& modelo_;
  const catalogo::Modelo& tabla_;
  const EscrituraModelo& escritura_;
  Long secdec_;
  std::vector<Variant> valores_;
};

// The members that the program calls on the facade of every model.
class FachadaAutoliquidacion : public RutasBD {
 public:
  explicit FachadaAutoliquidacion(const Autoliquidacion& modelo) : modelo_(modelo) {}

  Variant CargarDeclaracion(Long lngSecDec);
  // Updates the return's row when there is one, inserts it otherwise; the
  // row and the header's amount are written together or not at all.
  Variant GuardarDeclaracion(const Variant& vBuffer, bool blnInsertar);
  Variant ObtenerTipo(Long lngSecDec, Long lngEjercicio, Integer intPeriodo);
  Variant ObtenerTipoAdministracion(Long lngSecDec, Long lngEjercicio, Integer intPeriodo, const QString& admcom);
  bool ExisteDeclaracion(Long lngSecDec);
  Variant cargarListaAdmCom(Long lngEjercicio, Integer intPeriodo, const QString& epi, const QString& idioma);

 protected:
  template <class F, const auto& M>
  friend class cZunoTipologia;
  template <class T>
  static com::TablaMiembros<T> tablaMiembros(const Autoliquidacion& m) {
    using F = FachadaAutoliquidacion;
    // A member the model lacks stays out of the table (an unnamed entry).
    const auto si = [](bool tiene, com::Miembro<F> miembro) { return tiene ? miembro : com::Miembro<F>{}; };
    return com::TablaMiembros<T>(Fachada(m), {
        RutasBD::mdbmod(),
        RutasBD::mdblec(),
        com::metodo("CargarDeclaracion", &F::CargarDeclaracion),
        com::metodo("GuardarDeclaracion", &F::GuardarDeclaracion),
        m.tipos.porAdministracion ? com::metodo(m.miembroTipo, &F::ObtenerTipoAdministracion)
                                  : com::metodo(m.miembroTipo, &F::ObtenerTipo),
        si(m.existeDeclaracion, com::metodo("ExisteDeclaracion", &F::ExisteDeclaracion)),
        si(m.listaAdministraciones, com::metodo("cargarListaAdmCom", &F::cargarListaAdmCom)),
    });
  }

 private:
  QString ubicacion(const char* miembro) const;

  const Autoliquidacion& modelo_;
};
