/*
 * Lists, saves, deletes and checks the headers of the returns, mostly by filling a cZunoT02 record
 * and running one of its methods with the modify database open. The error location is set outside
 * EnBase, so that errors in opening the database carry it too. Deleting also reaches into the
 * model tables, and the search for returns without a declarant reads the headers directly.
 */
#include "core/cZunoDeclaraciones.h"

#include <QScopeGuard>
#include <vector>

#include "core/CabeceraLeida.h"
#include "core/Conexion.h"
#include "core/cZunoDatosGeneral.h"
#include "core/TablasModelo.h"
#include "core/cZunoT02.h"

namespace {

// Makes a record with only the declarant's code set, which is what the queries by declarant start
// from. The assignment converts the code to the column's type and needs no open database.
cZunoT02 deDeclarante(Long declarante) {
  cZunoT02 registro;
  registro.asignar("T02_CSDE", declarante);
  return registro;
}
}  // namespace

// Built once, on the first call; the path properties inherited from RutasBD are listed with the
// class's own methods.
const com::TablaMiembros<cZunoDeclaraciones>& cZunoDeclaraciones::miembros() {
  static const com::TablaMiembros<cZunoDeclaraciones> tabla("cZunoDeclaraciones", {
      RutasBD::mdbmod(),
      RutasBD::mdblec(),
      com::metodo("NumeroDeclaraciones", &cZunoDeclaraciones::NumeroDeclaraciones),
      com::metodo("EliminarDeclaraciones", &cZunoDeclaraciones::EliminarDeclaraciones),
      com::metodo("TieneDeclaraciones", &cZunoDeclaraciones::TieneDeclaraciones),
      com::metodo("ObtenerDeclaraciones", &cZunoDeclaraciones::ObtenerDeclaraciones),
      com::metodo("ObtenerDeclaracion", &cZunoDeclaraciones::ObtenerDeclaracion),
      com::metodo("GuardarDeclaracion", &cZunoDeclaraciones::GuardarDeclaracion),
      com::metodo("DecDuplicadas", &cZunoDeclaraciones::DecDuplicadas),
      com::metodo("DeclaracionesSinDeclarante", &cZunoDeclaraciones::DeclaracionesSinDeclarante),
  });
  return tabla;
}

Long cZunoDeclaraciones::NumeroDeclaraciones(Long NumSec) {
  return plataforma::conUbicacion(QStringLiteral("cZunoDeclaraciones.NumeroDeclaraciones "), [&] {
    return EnBase(gMdbMod, [&] { return deDeclarante(NumSec).NumeroDeclaraciones(); });
  });
}

bool cZunoDeclaraciones::TieneDeclaraciones(Long SecDte) {
  return plataforma::conUbicacion(QStringLiteral("cZunoDeclaraciones.TieneDeclaraciones "), [&] {
    return EnBase(gMdbMod, [&] { return deDeclarante(SecDte).TieneDeclaraciones(); });
  });
}

Variant cZunoDeclaraciones::ObtenerDeclaraciones(Long lngNumSec) {
  return plataforma::conUbicacion(QStringLiteral("cZunoDeclaraciones.ObtenerDeclaraciones "), [&] {
    return EnBase(gMdbMod, [&] { return deDeclarante(lngNumSec).ObtenerDeclaraciones(); });
  });
}

Variant cZunoDeclaraciones::ObtenerDeclaracion(Long lngNumSec) {
  return plataforma::conUbicacion(QStringLiteral("cZunoDeclaraciones.ObtenerDeclaraciones "), [&] {
    cZunoT02 registro;
    // Here the key is the return's own code, not the declarant's as in the methods above.
    registro.setDatT02_SECDEC(lngNumSec);
    return EnBase(gMdbMod, [&] { return registro.ObtenerDeclaracion(); });
  });
}

Long cZunoDeclaraciones::GuardarDeclaracion(const Variant& vBuffer) {
  return plataforma::conUbicacion(QStringLiteral("cZunoDeclaraciones.GuardarDeclaracion"), [&] {
    cZunoT02 registro;
    const VariantArray& a = vBuffer.array();
    // The array is read by position: each field asks for the element at its save slot, so the
    // caller must keep the order of the declared slots.
    registro.valores().tomar(&com::Campo::guardar, [&](int k) { return a(k); });
    // A code of 0 means a return not stored yet, which is inserted; any other code updates the row
    // it names.
    return EnBase(gMdbMod, [&] { return registro.datT02_SECDEC() != 0 ? registro.Modificar() : registro.Insertar(); });
  });
}

// The model row and the header go together. The row is found by the return's
// code in whichever model table holds it (codes are never shared), so that
// neither the typology given nor a damaged one in the header can leave it.
bool cZunoDeclaraciones::EliminarDeclaraciones(Long lngNumCSDC, std::uint8_t /*btTipologia*/) {
  return plataforma::conUbicacion(QStringLiteral("cZunoDeclaraciones.EliminarDeclaraciones"), [&] {
    return EnBase(gMdbMod, [&] {
      cZunoT02 cabecera;
      cabecera.setDatT02_SECDEC(lngNumCSDC);
      // The transaction needs the database already open, since `actual` throws otherwise; that is
      // why it starts inside EnBase.
      dao::Transaccion transaccion(gConexion().actual());
      // Each model table is tried with the same code. Tables without such a row raise no error, so
      // the loop needs no prior search.
      for (const catalogo::Modelo* tabla : tablasModelo()) BorrarDeclaracionModelo(*tabla, lngNumCSDC);
      cabecera.BorrarDeclaraciones();
      // Reached only when both the model rows and the header were deleted; an exception from
      // either skips the commit.
      transaccion.commit();
      return true;
    });
  });
}

// The five values are set on an otherwise cleared record, which then looks for returns that match.
// They are converted to their columns' types before the database is opened, so a value that does
// not fit fails without touching it.
bool cZunoDeclaraciones::DecDuplicadas(Long lngCSDE, Long lngEjercicio, plataforma::Integer intPeriodo,
                                       std::uint8_t bitPeriodicidad, const QString& strModelo) {
  return plataforma::conUbicacion(QStringLiteral("cZunoDeclaraciones.DecDuplicadas"), [&] {
    cZunoT02 registro;
    registro.asignar("T02_CSDE", lngCSDE);
    registro.asignar("T02_EJER", lngEjercicio);
    registro.asignar("T02_PERNUM", intPeriodo);
    registro.asignar("T02_PERDAD", bitPeriodicidad);
    registro.asignar("T02_MODELO", strModelo);
    return EnBase(gMdbMod, [&] { return registro.DecDuplicadas(); });
  });
}

Variant cZunoDeclaraciones::DeclaracionesSinDeclarante() {
  return plataforma::conUbicacion(QStringLiteral("cZunoDeclaraciones.DeclaracionesSinDeclarante"), [&] {
    // Read before the modify database is opened: this call opens and closes the read database on
    // the same shared connection, which works on one current path at a time.
    const catalogo::Ejercicios programa = EjerciciosDelPrograma();
    return EnBase(gMdbMod, [&] {
      // All the headers are read and sifted here rather than by a WHERE clause, because whether a
      // declarant can be read is decided by `leerCabecera`. The statement's order is kept in the
      // result.
      const auto filas = gConexion().consultarPreparada(
          QStringLiteral("Select %1, T02_Declaraciones.T02_MODELO from T02_Declaraciones order by T02_MODELO ASC, "
                         "T02_EJER ASC,T02_PERDAD asc,T02_PERNUM ASC,T02_SECDEC ASC")
              .arg(camposCabecera()),
          {});
      // Closes the rows on each way out, including the early Null and an exception while a header
      // is read.
      const auto cierre = qScopeGuard([&] { filas->close(); });
      std::vector<catalogo::DeclaracionNombrada> sinDeclarante;
      for (; !filas->eof(); filas->moveNext()) {
        const CabeceraLeida c = leerCabecera(*filas, programa);
        // An empty value means that the header's declarant could not be read; headers that do name
        // one are passed over.
        if (!c[Declarante]) sinDeclarante.push_back(nombrada(modeloLeido(*filas), c));
      }
      if (sinDeclarante.empty()) return Variant::null();
      // Turns a number that could not be read into Null, so that the caller can tell it from a
      // real 0.
      const auto numero = [](const std::optional<Long>& n) { return n ? Variant(*n) : Variant::null(); };
      // The second dimension runs from 0 to the number of returns, and row 0 is left unfilled: two
      // returns give an upper bound of 2 and sit in rows 1 and 2.
      VariantArray a(0, 3, 0, static_cast<int>(sinDeclarante.size()));
      for (std::size_t k = 0; k < sinDeclarante.size(); ++k) {
        const catalogo::DeclaracionNombrada& d = sinDeclarante[k];
        const int fila = static_cast<int>(k) + 1;
        a(0, fila) = d.modelo;
        a(1, fila) = numero(d.ejercicio);
        a(2, fila) = numero(d.periodicidad);
        a(3, fila) = numero(d.periodo);
      }
      return Variant(std::move(a));
    });
  });
}
