#pragma once

#include <QString>
#include <QStringList>

#include "CatalogoModelos.h"
#include "dao/ErrorDao.h"
#include "servicios/Cadenas.h"
#include "servicios/Contexto.h"
#include "variant/Error.h"

// What every model record keeps of the return it holds: the header it is
// opened with (SECDEC, Ejercicio, Periodo, CAE), whether its row is stored
// (Modo) and whether it holds changes not saved (Modificado); and whether
// its last load succeeded, without which it may not be saved.
class EstadoDeclaracion {
 public:
  Long SECDEC() const { return secdec_; }
  void setSECDEC(Long v) { secdec_ = v; }
  Long Ejercicio() const { return ejercicio_; }
  void setEjercicio(Long v) { ejercicio_ = v; }
  const QString& Periodo() const { return periodo_; }
  void setPeriodo(const QString& v) { periodo_ = v; }
  const QString& CAE() const { return cae_; }
  void setCAE(const QString& v) { cae_ = v; }
  // 0 the return's row was found in storage (a save updates it), 2 it was not (a save inserts it).
  Long Modo() const { return modo_; }
  void setModo(Long v) { modo_ = v; }
  // The return holds changes not saved.
  bool Modificado() const { return modificado_; }
  void setModificado(bool v) { modificado_ = v; }

 protected:
  ~EstadoDeclaracion() = default;

  // A load begins (or the return is cleared): nothing may be saved until it succeeds.
  void descargada() { cargada_ = false; }
  // The load succeeded: Modo 0 when the row was found, 2 when it was not.
  void cargada(bool encontrada) {
    modo_ = encontrada ? 0 : 2;
    cargada_ = true;
  }
  // Error unless the last load succeeded.
  void exigirCarga() const {
    if (!cargada_)
      throw plataforma::Error::runtime(plataforma::errores::UsoNoValidoDeNull,
                                       QStringLiteral("la declaración %1 no se ha cargado").arg(secdec_));
  }
  // Saved: the row exists, and the next save updates it.
  void guardada() { modo_ = 0; }
  // Runs the library's save of the return, of typology `tipologia`. The
  // library saves in one transaction: on a full disk the return keeps the
  // version saved last, and the error says so naming the return.
  template <class F>
  void guardarEnBiblioteca(Long tipologia, F&& guardar) const {
    try {
      guardar();
    } catch (const plataforma::Error& e) {
      if (e.number() != dao::errores::DiscoLleno) throw;
      const catalogo::Modelo* m = catalogo::DeTipologia(tipologia);
      QStringList nombre{m ? m->modelo : QString(), QString::number(ejercicio_), periodo_.trimmed()};
      nombre.removeAll(QString());
      throw plataforma::Error(e.number(), e.source(), CadenaIdioma(580).arg(nombre.join(QStringLiteral(", "))))
          .prefixed(e.description() + QStringLiteral("\r\n"));
    }
  }

  Long secdec_ = 0, ejercicio_ = 0, modo_ = 0;
  QString periodo_, cae_;
  bool modificado_ = false;

 private:
  bool cargada_ = false;
};
