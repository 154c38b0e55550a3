#pragma once

#include <QString>

// An advisory lock on a file, held while the object lives. The system lets
// it go when its holder ends in any way, so a file left by a copy that died,
// whatever it holds, is simply taken over; only a running holder keeps it.
class Candado {
 public:
  enum class Estado { Tomado, Ocupado, Imposible };

  // Creates the file if missing and tries once to lock it, without waiting;
  // a symbolic link in its place is not followed (error ELOOP).
  explicit Candado(const QString& fichero);
  ~Candado();
  Candado(const Candado&) = delete;
  Candado& operator=(const Candado&) = delete;

  Estado estado() const { return estado_; }
  // The system's error number when the lock could not be tried.
  int error() const { return error_; }
  const QString& fichero() const { return fichero_; }

 private:
  QString fichero_;
  int descriptor_ = -1;
  Estado estado_ = Estado::Imposible;
  int error_ = 0;
};
