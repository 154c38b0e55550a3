#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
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

// Why a file is not written: the name leads to one of the files the writer
// was handed never to replace. No errno value.
inline constexpr int FicheroVedado = 0x20000;

// FicheroVedado when the file that `destino`, followed as the name of a file
// the user chose (FicheroEntero::ElegidoPorUsuario), leads to is the file the
// system finds at one of `vedados`: the same device and inode, so another hard
// link of it too; else 0.
int Vedado(const QString& destino, const QStringList& vedados);

// A whole file being written to `destino`. Its name is followed once, when it
// is opened: the passing file (hidden, ".<name>.<process>-<unique>.part") is
// made in the folder reached and renamed there, whatever the names lead to
// later. The bytes gather in memory and go to the passing file in large
// blocks; the first failure is kept, and every write after it fails.
// Terminar puts the file in its place; a file not so put is taken away when
// the object goes. A passing file that an ended process left there goes too.
class FicheroEntero : public QIODevice {
 public:
  // Where the file goes. A name the program gives itself replaces the file
  // there, and a link found there is replaced, never followed. A name the
  // user chose that is a link has the file it leads to replaced, and the
  // link stays, as a desktop editor saves; the links are followed as the
  // system follows them (a loop: ELOOP; more than it follows, no loop:
  // DemasiadosEnlaces), and that file must be a regular file or none (a
  // folder: EISDIR, anything else: ENXIO). A file that is never put over
  // another one takes only a free name (EEXIST). The file found there is
  // never replaced when it is one of `vedados` (Vedado; FicheroVedado).
  enum Colocacion { Reemplazando, ElegidoPorUsuario, SinReemplazar };
  explicit FicheroEntero(QString destino, Colocacion colocacion = Reemplazando, QStringList vedados = {},
                         mode_t modo = 0666);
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
  Colocacion colocacion_;
  QStringList vedados_;
  mode_t modo_;
  // The folder reached, held open, and in it the name of the file the new one
  // takes the place of (the destination, or the file its links lead to) and
  // the passing file's.
  int carpeta_ = -1;
  QByteArray nombre_, pasajero_;
  int descriptor_ = -1;
  int error_ = 0;
  QByteArray pendiente_;
};

// Writes `datos` as the whole file `destino` (FicheroEntero). Answers 0 when
// it is there, else the system's error or FicheroVedado.
int EscribirEntero(const QString& destino, const QByteArray& datos,
                   FicheroEntero::Colocacion colocacion = FicheroEntero::Reemplazando,
                   const QStringList& vedados = {});

// Reads the whole of `ruta` into `contenido` when it is a regular file (a
// link is followed to it) of at most `tope` bytes, never waiting on it.
// Answers 0, or why not: ENXIO when it is no regular file, EFBIG when it is
// larger, else the system's error.
int LeerEntero(const QString& ruta, qint64 tope, QByteArray& contenido);

}  // namespace plataforma
