#pragma once

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

// A disk that is full for one kind of file: while an object lives, every
// database file opened goes through it, and each write to a main database
// file or to a rollback journal, as chosen, fails as a full disk does.
class DiscoLleno {
 public:
  enum Archivo { Base = SQLITE_OPEN_MAIN_DB, Diario = SQLITE_OPEN_MAIN_JOURNAL };
  explicit DiscoLleno(Archivo lleno);
  ~DiscoLleno();
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;
};

// A disk with room for no file larger than `bytes`, while an object lives:
// the process may write no file past that size (RLIMIT_FSIZE, SIGXFSZ
// ignored), and each write() beyond it fails as on a full disk (ENOSPC).
class TopeFichero {
 public:
  explicit TopeFichero(rlim_t bytes);
  ~TopeFichero();
  TopeFichero(const TopeFichero&) = delete;
  TopeFichero& operator=(const TopeFichero&) = delete;

 private:
  rlimit limite_{};
  struct sigaction senal_ {};
};
