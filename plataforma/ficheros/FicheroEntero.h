#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cerrno>
#include <optional>
#include <sys/types.h>

// A file the program writes whole is written under a passing name beside the
// one chosen and then takes that name in one step, so that the chosen name
// holds the earlier file or the new one, never a part of either, whatever
// stops the program. Every write, the flush and an fsync are checked first.
// A file that replaces another takes its mode. Failures are the system's
// errors (errno), for the program to tell in its user's words.

namespace plataforma {

// Why a name is refused whose links lead on past the 40 the system follows,
// though not round in a loop; the system says ELOOP for both. No errno value.
inline constexpr int DemasiadosEnlaces = 0x10000 | ELOOP;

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
  // Where the file goes. A name the program gives itself replaces the file
  // there, and a link found there is replaced, never followed. A name the
  // user chose that is a link has the file it leads to replaced, and the
  // link stays, as a desktop editor saves; the links are followed as the
  // system follows them (a loop: ELOOP; more than it follows, no loop:
  // DemasiadosEnlaces), and that file must be a regular file or none (a
  // folder: EISDIR, anything else: ENXIO). A file that is never put over
  // another one takes only a free name (EEXIST).
  enum Colocacion { Reemplazando, ElegidoPorUsuario, SinReemplazar };
  explicit FicheroEntero(QString destino, Colocacion colocacion = Reemplazando, mode_t modo = 0666);
  ~FicheroEntero() override;
  FicheroEntero(const FicheroEntero&) = delete;
  FicheroEntero& operator=(const FicheroEntero&) = delete;

  // Creates the passing file; opens for writing only.
  bool open(OpenMode modo) override;
  void close() override;
  // Writes out what is left, syncs it to the disk and puts it in place of
  // the destination. True when it is there; otherwise errorSistema says why
  // not, the destination stays as it was and the passing file is gone.
  bool Terminar();
  // The system's error that stopped the file (errno), 0 while none did.
  int errorSistema() const { return error_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* datos, qint64 largo) override;

 private:
  bool buscarSitio(std::optional<mode_t>& heredado);
  bool volcar();
  bool fallar(int error);
  bool colocar();
  void descartar();

  QString destino_;
  // The file the new one takes the place of: the destination, or the file its link leads to.
  QString sitio_;
  QString pasajero_;
  Colocacion colocacion_;
  mode_t modo_;
  int descriptor_ = -1;
  int error_ = 0;
  QByteArray pendiente_;
};

// Writes `datos` as the whole file `destino` (FicheroEntero). Answers 0 when
// it is there, else the system's error.
int EscribirEntero(const QString& destino, const QByteArray& datos,
                   FicheroEntero::Colocacion colocacion = FicheroEntero::Reemplazando);

// Reads the whole of `ruta` into `contenido` when it is a regular file (a
// link is followed to it) of at most `tope` bytes, never waiting on it.
// Answers 0, or why not: ENXIO when it is no regular file, EFBIG when it is
// larger, else the system's error.
int LeerEntero(const QString& ruta, qint64 tope, QByteArray& contenido);

}  // namespace plataforma
