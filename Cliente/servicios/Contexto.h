#pragma once

#include <QString>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "com/Referencia.h"
#include "variant/Variant.h"

using plataforma::Integer;
using plataforma::Long;
using plataforma::Variant;

// The application title shown in captions.
inline const QString TituloAplicacion = QStringLiteral("Zuno");

// The program-wide state of one run: the program's folders and version, the
// language offset, the answer of the last message, and the global objects,
// each created on first use and kept until the run ends.
class Contexto {
 public:
  QString CarpetaPrograma;   // folder of the running program file
  QString RutaTablas;        // base folder + "/Tablas/"
  QString RutaPdfs;          // base folder + "/pdfs/"
  QString RutaMdbMod;        // RutaTablas + "ZunoMOD.mdb"
  QString RutaMdbLec;        // RutaTablas + "ZunoLEC.mdb"
  QString RutaCandado;       // RutaTablas + "Zuno.lock", the lock held for the run
  QString VersionPrograma;   // major.minor.revision of the program file
  Integer BaseIdioma = 0;    // 0 Spanish, 1000 Basque
  Integer RespuestaMensaje = 0;  // 1 Aceptar, 2 Cancelar

  // The run's one instance of T, created on first use.
  template <class T>
  T& global() {
    for (auto& [tipo, objeto] : globales_)
      if (tipo == typeid(T)) return *static_cast<T*>(objeto.get());
    auto objeto = std::make_shared<T>();
    T& referencia = *objeto;
    globales_.emplace_back(typeid(T), std::move(objeto));
    return referencia;
  }

  // Ends the global objects, the newest first; the run calls it before its
  // application object goes, as windows must not outlive it.
  void liberar();

 private:
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> globales_;
};

// The context of this run.
Contexto& contexto();

// A library object created by class name ("svrZuno.cZunoDatosGeneral") and
// given the paths of both databases, `mdbmod` and `mdblec`: no call of it
// depends on a path that another object set before.
com::Referencia ObjetoLibreria(const QString& clase);
