/*
 * Makes writes fail as on a full disk, at two levels. DiscoLleno lays a thin file system over
 * SQLite's default one: abrir marks the files of the chosen kind, and metodos refuses writes to
 * those and passes the other calls on. TopeFichero works on the whole process, with the file size
 * limit and a write() that changes the error it gives. Both rely on file-wide variables, so one
 * object of each type may live at a time.
 */
#include "DiscoLleno.h"

#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool topeComoDiscoLleno = false;

sqlite3_vfs* original = nullptr;
sqlite3_vfs disco;
int lleno = 0;

// A file of the disk: its own header, then the file of the original system.
struct Fichero {
  // SQLite calls through a pointer to this header, so it has to stay the first member.
  sqlite3_file base;
  bool sinSitio;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<Fichero*>(f)->real(); }

const sqlite3_io_methods metodos = {
    1,
    [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
    [](sqlite3_file* f, void* b, int n, sqlite3_int64 d) { return real(f)->pMethods->xRead(real(f), b, n, d); },
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 d) {
      if (reinterpret_cast<Fichero*>(f)->sinSitio) return SQLITE_FULL;
      return real(f)->pMethods->xWrite(real(f), b, n, d);
    },
    [](sqlite3_file* f, sqlite3_int64 t) { return real(f)->pMethods->xTruncate(real(f), t); },
    [](sqlite3_file* f, int o) { return real(f)->pMethods->xSync(real(f), o); },
    [](sqlite3_file* f, sqlite3_int64* t) { return real(f)->pMethods->xFileSize(real(f), t); },
    [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); },
    [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); },
    [](sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); },
    [](sqlite3_file* f, int o, void* a) { return real(f)->pMethods->xFileControl(real(f), o, a); },
    [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
    [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // version 1: no shared memory, no mapping
};

int abrir(sqlite3_vfs*, sqlite3_filename nombre, sqlite3_file* f, int flags, int* salida) {
  auto* fichero = reinterpret_cast<Fichero*>(f);
  // SQLite closes a file whose pMethods is set even if opening it failed; null prevents that.
  fichero->base.pMethods = nullptr;
  const int resultado = original->xOpen(original, nombre, fichero->real(), flags, salida);
  if (resultado != SQLITE_OK || !fichero->real()->pMethods) return resultado;
  fichero->sinSitio = (flags & lleno) != 0;
  fichero->base.pMethods = &metodos;
  return SQLITE_OK;
}

}  // namespace

// The system's write, except that the limit of a TopeFichero says what a full disk says.
extern "C" ssize_t write(int descriptor, const void* datos, size_t largo) {
  // Goes straight to the kernel, because this definition stands in for the library's write().
  const auto escrito = static_cast<ssize_t>(::syscall(SYS_write, descriptor, datos, largo));
  if (escrito < 0 && errno == EFBIG && topeComoDiscoLleno) errno = ENOSPC;
  return escrito;
}

DiscoLleno::DiscoLleno(Archivo archivo) {
  original = sqlite3_vfs_find(nullptr);
  disco = *original;
  disco.iVersion = 1;
  disco.zName = "disco_lleno";
  disco.szOsFile = static_cast<int>(sizeof(Fichero)) + original->szOsFile;
  disco.xOpen = abrir;
  lleno = archivo;
  // Registered as the default, it serves the connections opened from now on that name no other
  // file system.
  sqlite3_vfs_register(&disco, 1);
}

DiscoLleno::~DiscoLleno() {
  sqlite3_vfs_unregister(&disco);
  sqlite3_vfs_register(original, 1);
}

TopeFichero::TopeFichero(rlim_t bytes) {
  struct sigaction ignorar {};
  ignorar.sa_handler = SIG_IGN;
  // By default this signal ends the process; when it is ignored, the write fails with EFBIG.
  sigaction(SIGXFSZ, &ignorar, &senal_);
  getrlimit(RLIMIT_FSIZE, &limite_);
  // The hard limit stays as it was, so that the destructor can raise the soft one again.
  const rlimit tope{bytes, limite_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tope);
  topeComoDiscoLleno = true;
}

TopeFichero::~TopeFichero() {
  topeComoDiscoLleno = false;
  setrlimit(RLIMIT_FSIZE, &limite_);
  sigaction(SIGXFSZ, &senal_, nullptr);
}
