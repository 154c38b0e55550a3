#pragma once

#include <sqlite3.h>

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
