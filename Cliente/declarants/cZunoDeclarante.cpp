/*
 * Keeps the current declarant's fields in a shared object and exchanges them with the library as
 * arrays indexed by slot. The mode steers the flow: 0 reloads the declarant held, 2 starts from
 * blank fields and turns the save into an insertion. Loading records the slots that came Null, and
 * a successful save forgets them. Saving does not validate, so callers run ValidarDatos before
 * GuardarDeclarante.
 */
#include "declarants/cZunoDeclarante.h"

#include <vector>

#include "binding/CamposEnlazados.h"
#include "com/Biblioteca.h"
#include "declarants/FilaDeclaracion.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "variant/VariantArray.h"
#include "ventanas/frmZunoListaErrores.h"
#include "ventanas/frmZunoMsgBox.h"

using plataforma::VariantArray;

namespace {

com::Referencia declarantes() {
  return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclarante"));
}

com::Objeto& registroDeclarante() { return gDeclarante(); }

// That the declarant just loaded is damaged, naming the fields that cannot be read.
void avisarDanado(const QStringList& danados) {
  Mensaje(IDI(QStringLiteral("El declarante está dañado: no se pueden leer estos datos suyos: %1. Se muestran vacíos y "
                             "pueden corregirse en la ventana del declarante."),
              QStringLiteral("Aitortzailea hondatuta dago: ezin dira bere datu hauek irakurri: %1. Hutsik erakusten "
                             "dira, eta aitortzailearen leihoan zuzen daitezke."))
              .arg(danados.join(QStringLiteral(", "))),
          TituloAplicacion, true);
}

// One failed check: the order key of the validation-error list and the error code.
struct Fallo {
  Long clave;
  Long codigo;
};

}  // namespace

cZunoDeclarante& gDeclarante() { return contexto().global<cZunoDeclarante>(); }

// The slot must be 0 to 15, since the index is not checked. Slot 6 has no text identifier and
// takes the literal, and slots 14 and 15 share one label.
QString RotuloDeclarante(int ranura) {
  constexpr int ids[] = {545, 59, 60, 61, 62, 63, 0, 65, 66, 67, 69, 68, 71, 72, 73, 73};
  return ids[ranura] ? CadenaIdioma(ids[ranura]) : QStringLiteral("Letra");
}

void RegistrarEnlacesDeclarante() { RegistrarTipologia(0, TipologiaDeCampos(&registroDeclarante, cZunoDeclarante::campos)); }

const com::TablaMiembros<cZunoDeclarante>& cZunoDeclarante::miembros() {
  using D = cZunoDeclarante;
  // Built once, on the first call, and shared by later ones.
  static const com::TablaMiembros<D> tabla(
      "cZunoDeclarante", miembrosConCampos({com::propiedad("Modificado", &D::Modificado, &D::setModificado)}));
  return tabla;
}

// Mode 0 reads the declarant again by the code held, replacing unsaved edits. Mode 2 empties the
// fields and the record of unreadable ones. In other modes the values stay and just the modified
// flag is cleared.
void cZunoDeclarante::InicializaDatos() {
  plataforma::conRutina("cDeclarante", "InicializaDatos", [&] {
    modificado_ = false;
    if (modo_ == 0) {
      CargarDeclarante(leer("CSDE").toLong());
    } else if (modo_ == 2) {
      valores_.vaciar();
      ilegibles_.clear();
    }
  });
}

// The texts come in capitals; CSDE, which has no slot on load, is kept. A
// field the library cannot read (a Null slot) is held empty, and said.
void cZunoDeclarante::CargarDeclarante(Long codigo) {
  // Cleared before the library is called, so that a load that fails does not leave the previous
  // declarant's unreadable slots behind.
  ilegibles_.clear();
  plataforma::conRutina("cDeclarante", "CargarDeclarante", [&] {
    // The second argument is an output: the library replaces the empty value with the array of
    // slots.
    std::vector<Variant> argumentos{codigo, Variant()};
    declarantes().llamarRef(QStringLiteral("CargarDeclarante"), argumentos);
    const VariantArray& a = argumentos[1].array();
    valores_.tomar(&com::Campo::cargar, [&](int ranura) {
      const Variant& v = a(ranura);
      if (v.isNull()) {
        ilegibles_ << ranura;
        return Variant();
      }
      return v.isString() ? Variant(v.toString().toUpper()) : v;
    });
  });
  // The warning waits until all the values are in place.
  if (const QStringList danados = Ilegibles(); !danados.isEmpty()) avisarDanado(danados);
}

QStringList cZunoDeclarante::Ilegibles() const {
  QStringList rotulos;
  for (int ranura : ilegibles_) rotulos << RotuloDeclarante(ranura);
  // Two damaged slots with the same label, such as 14 and 15, are named once.
  rotulos.removeDuplicates();
  return rotulos;
}

// Slot 0 stays empty for a new declarant, which makes the library insert it.
Long cZunoDeclarante::GuardarDeclarante() {
  return plataforma::conRutina("cDeclarante", "GuardarDeclarante", [&] {
    VariantArray a = valores_.arreglo(&com::Campo::guardar, UltimaRanura);
    if (modo_ == 2) a(0) = Variant();
    const Long codigo = declarantes().llamar(QStringLiteral("GuardarDeclarante"), {Variant(std::move(a))}).toLong();
    // Reached only when the library call has returned. If it throws, the declarant still counts as
    // modified and its unreadable fields are still remembered.
    gDeclarante().setModificado(false);
    ilegibles_.clear();
    return codigo;
  });
}

Long cZunoDeclarante::NifRepetido(const QString& nif) {
  return declarantes().llamar(QStringLiteral("NifRepetido"), {nif}).toLong();
}

// Compares the NIF held with those of the list, from row 1. The declarant's own row is left out by
// its code, so an unchanged NIF is no duplicate. Case is ignored because loading puts the values
// held in capitals. A Null list means there is nobody to clash with.
bool cZunoDeclarante::NifDeOtroDeclarante() {
  const Variant lista = declarantes().llamar(QStringLiteral("ObtenerDeclarantes"));
  if (lista.isNull()) return false;
  const VariantArray& a = lista.array();
  for (int fila = 1; fila <= a.ubound(2); ++fila)
    if (a(0, fila).toLong() != leer("CSDE").toLong() &&
        TextoGuardado(a(1, fila)).compare(leer("NIF").toString(), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

Variant cZunoDeclarante::ErroresValidacion() {
  return plataforma::conRutina("cDeclarante", "ValidarDatos", [&] {
    std::vector<Fallo> fallos;
    const QString nif = leer("NIF").toString();
    {
      com::Referencia ObjExterno = com::Biblioteca::crearObjeto(QStringLiteral("SvrOrtuLib.cMiscelaneos"));
      std::vector<Variant> argumentos{nif};
      if (ObjExterno.llamarRef(QStringLiteral("ValidaNifCif"), argumentos) == Variant(false)) fallos.push_back({1, 0});
    }
    // A NIF is unique among declarants, for new and edited ones alike.
    if (!nif.isEmpty() && NifDeOtroDeclarante()) fallos.push_back({6, 3});
    if (leer("Nombre").toString().isEmpty()) fallos.push_back({7, 1});
    if (leer("Domicilio").toString().isEmpty()) fallos.push_back({8, 2});
    if (leer("Siglas").toString().isEmpty()) fallos.push_back({9, 4});
    const Integer provincia = leer("Provin").toInteger();
    const Long postal = leer("CPost").toLong();
    if (provincia == 0) fallos.push_back({10, 5});
    if (postal == 0) fallos.push_back({11, 6});
    // The postal code, padded to five digits, must begin with the two-digit province: 1005 becomes
    // "01005" and fits province 1, not 48. With both at 0 the prefixes agree, so just the two
    // errors above are reported.
    if (Formato(postal, QStringLiteral("00000")).left(2) != Formato(provincia, QStringLiteral("00")))
      fallos.push_back({12, 7});
    if (leer("Munici").toString().isEmpty()) fallos.push_back({13, 8});
    // Fails only when both parts are long: seven digits with a three-digit prefix is an error,
    // while seven with two, or six with three, passes. Leading zeros do not count, as the values
    // are measured as numbers.
    if (QString::number(leer("TelNum").toLong()).size() > 6 && QString::number(leer("Telepre").toInteger()).size() > 2)
      fallos.push_back({9, 18});
    if (fallos.empty()) return Variant();
    // One column per failure, with the order key in row 0 and the error code in row 1; three
    // failures give columns 0 to 2.
    VariantArray tabla(0, 1, 0, int(fallos.size()) - 1);
    for (int j = 0; j < int(fallos.size()); ++j) {
      tabla(0, j) = fallos[j].clave;
      tabla(1, j) = fallos[j].codigo;
    }
    return Variant(std::move(tabla));
  });
}

bool cZunoDeclarante::ValidarDatos() {
  const Variant errores = ErroresValidacion();
  if (errores.isEmpty()) return true;
  plataforma::conRutina("cDeclarante", "ValidarDatos", [&] { MostrarListaErrores(errores); });
  return false;
}

// Deletes by the code held, without consulting TieneDeclaraciones and without emptying the fields
// here; both are up to the caller.
void cZunoDeclarante::EliminarDeclarante() {
  plataforma::conRutina("cDeclarante", "EliminarDeclarante",
               [&] { declarantes().llamar(QStringLiteral("EliminarDeclarante"), {leer("CSDE")}); });
}

bool cZunoDeclarante::TieneDeclaraciones() {
  return plataforma::conRutina("cDeclarante", "TieneDeclaraciones", [&] {
    return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclaraciones"))
        .llamar(QStringLiteral("TieneDeclaraciones"), {leer("CSDE")})
        .toBool();
  });
}
