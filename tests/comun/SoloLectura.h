#pragma once

#include <QString>

// A file that this process may read and not write while the object lives:
// its mode keeps no write permission, and where modes do not bind the
// process (root), a read-only bind mount of the file, in a mount namespace
// of this thread's own, covers it. `motivo` is empty when it is so, and
// otherwise says why it could not be made.
class SoloLectura {
 public:
  explicit SoloLectura(const QString& ruta);
  ~SoloLectura();
  SoloLectura(const SoloLectura&) = delete;
  SoloLectura& operator=(const SoloLectura&) = delete;

  const QString& motivo() const { return motivo_; }

 private:
  QByteArray ruta_;
  bool montado_ = false;
  bool cambiado_ = false;
  unsigned modo_ = 0;
  QString motivo_;
};
