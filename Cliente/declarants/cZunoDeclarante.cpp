#include "declarants/cZunoDeclarante.h"

#include <vector>

#include "binding/AsignarCampo.h"
#include "com/Biblioteca.h"
#include "shell/Conversiones.h"
#include "shell/frmZunoListaErrores.h"
#include "variant/VariantArray.h"

using plataforma::VariantArray;

namespace {

com::Referencia declarantes() {
  return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclarante"), BaseDatos::Modificacion);
}

// The declarant's field tags (typology 0), in the order compared.
const Enlace enlacesDeclarante[] = {
    {"NOMBRE", "Nombre", ClaseCampo::Texto},      {"NIF", "NIF", ClaseCampo::Texto},
    {"SIGLAS", "Siglas", ClaseCampo::Texto},      {"DOMICILIO", "Domicilio", ClaseCampo::Texto},
    {"NUMERO", "Numero", ClaseCampo::Entero32},   {"LETRA", "Letra", ClaseCampo::Texto},
    {"MANO", "Mano", ClaseCampo::Texto},          {"ESCAL", "Escal", ClaseCampo::Texto},
    {"PISO", "Piso", ClaseCampo::Texto},          {"PROVIN", "Provin", ClaseCampo::Entero16},
    {"CODMUN", "CMuni", ClaseCampo::Entero16},    {"MUNICI", "Munici", ClaseCampo::Texto},
    {"CPOST", "CPost", ClaseCampo::Entero32},     {"TELPRE", "Telepre", ClaseCampo::Entero16},
    {"TELNUM", "TelNum", ClaseCampo::Entero32},
};

com::Objeto& registroDeclarante() { return gDeclarante(); }

const AltaTipologia alta(0, {&registroDeclarante, enlacesDeclarante});

// One failed check: the order key of the validation-error list and the error code.
struct Fallo {
  Long clave;
  Long codigo;
};

}  // namespace

cZunoDeclarante& gDeclarante() { return contexto().global<cZunoDeclarante>(); }

const com::TablaMiembros<cZunoDeclarante>& cZunoDeclarante::miembros() {
  using D = cZunoDeclarante;
  static const com::TablaMiembros<D> tabla("cZunoDeclarante", {
      com::propiedad("Nombre", &D::Nombre, &D::setNombre),
      com::propiedad("NIF", &D::NIF, &D::setNIF),
      com::propiedad("Siglas", &D::Siglas, &D::setSiglas),
      com::propiedad("Domicilio", &D::Domicilio, &D::setDomicilio),
      com::propiedad("Numero", &D::Numero, &D::setNumero),
      com::propiedad("Letra", &D::Letra, &D::setLetra),
      com::propiedad("Mano", &D::Mano, &D::setMano),
      com::propiedad("Escal", &D::Escal, &D::setEscal),
      com::propiedad("Piso", &D::Piso, &D::setPiso),
      com::propiedad("Provin", &D::Provin, &D::setProvin),
      com::propiedad("CMuni", &D::CMuni, &D::setCMuni),
      com::propiedad("Munici", &D::Munici, &D::setMunici),
      com::propiedad("CPost", &D::CPost, &D::setCPost),
      com::propiedad("Telepre", &D::Telepre, &D::setTelepre),
      com::propiedad("TelNum", &D::TelNum, &D::setTelNum),
      com::propiedad("Modificado", &D::Modificado, &D::setModificado),
  });
  return tabla;
}

void cZunoDeclarante::InicializaDatos() {
  plataforma::conRutina("cDeclarante", "InicializaDatos", [&] {
    modificado_ = false;
    if (modo_ == 0) {
      CargarDeclarante(csde_);
    } else if (modo_ == 2) {
      csde_ = 0;
      nif_ = nombre_ = domicilio_ = letra_ = mano_ = escal_ = piso_ = munici_ = QString();
      siglas_ = QStringLiteral("CL");
      provin_ = 20;
      numero_ = cpost_ = telnum_ = 0;
      cmuni_ = telepre_ = 0;
    }
  });
}

void cZunoDeclarante::CargarDeclarante(Long codigo) {
  plataforma::conRutina("cDeclarante", "CargarDeclarante", [&] {
    std::vector<Variant> argumentos{codigo, Variant()};
    declarantes().llamarRef(QStringLiteral("CargarDeclarante"), argumentos);
    const VariantArray& a = argumentos[1].array();
    nif_ = a(1).toString().toUpper();
    nombre_ = a(2).toString().toUpper();
    siglas_ = a(3).toString().toUpper();
    domicilio_ = a(4).toString().toUpper();
    numero_ = a(5).toLong();
    letra_ = a(6).toString().toUpper();
    escal_ = a(7).toString().toUpper();
    piso_ = a(8).toString().toUpper();
    mano_ = a(9).toString().toUpper();
    provin_ = Variant(Formato(a(10), QStringLiteral("00"))).toInteger();
    cpost_ = Variant(Formato(a(11), QStringLiteral("00000"))).toLong();
    cmuni_ = Variant(a(12).toString().toUpper()).toInteger();
    munici_ = a(13).toString().toUpper();
    telepre_ = a(14).toInteger();
    telnum_ = a(15).toLong();
  });
}

Long cZunoDeclarante::GuardarDeclarante() {
  return plataforma::conRutina("cDeclarante", "GuardarDeclarante", [&] {
    VariantArray a(0, 17);
    if (modo_ != 2) a(0) = csde_;
    a(1) = nif_;
    a(2) = nombre_;
    a(3) = siglas_;
    a(4) = domicilio_;
    a(5) = numero_;
    a(6) = letra_;
    a(7) = escal_;
    a(8) = piso_;
    a(9) = mano_;
    a(10) = provin_;
    a(11) = cpost_;
    a(12) = cmuni_;
    a(13) = munici_;
    a(14) = telepre_;
    a(15) = telnum_;
    const Long codigo = declarantes().llamar(QStringLiteral("GuardarDeclarante"), {Variant(std::move(a))}).toLong();
    gDeclarante().setModificado(false);
    return codigo;
  });
}

Long cZunoDeclarante::NifRepetido(const QString& nif) {
  return declarantes().llamar(QStringLiteral("NifRepetido"), {nif}).toLong();
}

bool cZunoDeclarante::NifDeOtroDeclarante() {
  const Variant lista = declarantes().llamar(QStringLiteral("ObtenerDeclarantes"));
  if (lista.isNull()) return false;
  const VariantArray& a = lista.array();
  for (int fila = 1; fila <= a.ubound(2); ++fila)
    if (a(0, fila).toLong() != csde_ && a(1, fila).toString().compare(nif_, Qt::CaseInsensitive) == 0) return true;
  return false;
}

Variant cZunoDeclarante::ErroresValidacion() {
  return plataforma::conRutina("cDeclarante", "ValidarDatos", [&] {
    std::vector<Fallo> fallos;
    {
      com::Referencia ObjExterno = com::Biblioteca::crearObjeto(QStringLiteral("SvrOrtuLib.cMiscelaneos"));
      std::vector<Variant> argumentos{nif_};
      if (ObjExterno.llamarRef(QStringLiteral("ValidaNifCif"), argumentos) == Variant(false)) fallos.push_back({1, 0});
    }
    // A NIF is unique among declarants, for new and edited ones alike.
    if (!nif_.isEmpty() && NifDeOtroDeclarante()) fallos.push_back({6, 3});
    if (nombre_.isEmpty()) fallos.push_back({7, 1});
    if (domicilio_.isEmpty()) fallos.push_back({8, 2});
    if (siglas_.isEmpty()) fallos.push_back({9, 4});
    if (provin_ == 0) fallos.push_back({10, 5});
    if (cpost_ == 0) fallos.push_back({11, 6});
    if (Formato(cpost_, QStringLiteral("00000")).left(2) != Formato(provin_, QStringLiteral("00")))
      fallos.push_back({12, 7});
    if (munici_.isEmpty()) fallos.push_back({13, 8});
    if (QString::number(telnum_).size() > 6 && QString::number(telepre_).size() > 2) fallos.push_back({9, 18});
    if (fallos.empty()) return Variant();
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

void cZunoDeclarante::EliminarDeclarante() {
  plataforma::conRutina("cDeclarante", "EliminarDeclarante",
               [&] { declarantes().llamar(QStringLiteral("EliminarDeclarante"), {csde_}); });
}

bool cZunoDeclarante::TieneDeclaraciones() {
  return plataforma::conRutina("cDeclarante", "TieneDeclaraciones", [&] {
    return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclaraciones"), BaseDatos::Modificacion)
        .llamar(QStringLiteral("TieneDeclaraciones"), {csde_})
        .toBool();
  });
}
