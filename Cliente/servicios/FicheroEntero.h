#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <sys/types.h>

// A file the program writes whole is written under a passing name beside the
// one chosen and then takes that name in one step, so that the chosen name
// holds the earlier file or the new one, never a part of either, whatever
// stops the program. Every write, the flush and an fsync are checked first.

// A new passing name beside `destino`, hidden: ".<name>.<process>-<unique>.part".
QString NombrePasajero(const QString& destino);
// Removes the passing files of `destino` that writes interrupted with their
// process left beside it; those of running processes stay.
void LimpiarPasajeros(const QString& destino);

// A whole file being written to `destino`. The bytes gather in memory and go
// to the passing file in large blocks; the first failure is kept, and every
// write after it fails. Terminar puts the file in its place; a file not so
// put is taken away when the object goes.
class FicheroEntero : public QIODevice {
 public:
  // Whether the file replaces one of its name (a link found there is
  // replaced, never followed) or is never put over another one.
  enum Colocacion { Reemplazando, SinReemplazar };
  explicit FicheroEntero(QString destino, Colocacion colocacion = Reemplazando, mode_t modo = 0666);
  ~FicheroEntero() override;
  FicheroEntero(const FicheroEntero&) = delete;
  FicheroEntero& operator=(const FicheroEntero&) = delete;

  // Creates the passing file; opens for writing only.
  bool open(OpenMode modo) override;
  void close() override;
  // Writes out what is left, syncs it to the disk and puts it in place of
  // the destination. Answers the empty text when it is there; otherwise why
  // not, in the user's words (MotivoEscritura): the destination then stays
  // as it was and the passing file is gone.
  QString Terminar();
  // The system's error that stopped the file (errno), 0 while none did.
  int errorSistema() const { return error_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* datos, qint64 largo) override;

 private:
  bool volcar();
  bool fallar(int error);
  bool colocar();
  void descartar();

  QString destino_;
  QString pasajero_;
  Colocacion colocacion_;
  mode_t modo_;
  int descriptor_ = -1;
  int error_ = 0;
  QByteArray pendiente_;
};

// Writes `datos` as the whole file `destino` (FicheroEntero). Answers the
// empty text when it is there, else why not in the user's words.
QString EscribirEntero(const QString& destino, const QByteArray& datos);

// Why a file could not be written, in the user's words, from the system's
// error: a full disk (or a file larger than the system lets the program
// write), no permission, or the system's own text.
QString MotivoEscritura(int error);
// The message that names the file not written and why.
QString NoEscrito(const QString& ruta, const QString& motivo);

// Reads the whole of `ruta` into `contenido` when it is a regular file (a
// link is followed to it) of at most `tope` bytes, never waiting on it.
// Answers 0, or why not: ENXIO when it is no regular file, EFBIG when it is
// larger, else the system's error.
int LeerEntero(const QString& ruta, qint64 tope, QByteArray& contenido);
