/*
 * Takes the place of the C library's clock functions, calls the real ones and subtracts a shared
 * delay from the time of day. The constructor sets the delay and the destructor clears it, so
 * objects do not add up.
 */
#include "RelojAtrasado.h"

#include <atomic>
#include <dlfcn.h>
#include <sys/time.h>

namespace {

// Atomic because other threads may read the clock while it changes.
std::atomic<time_t> atraso{0};

template <typename Funcion>
Funcion delSistema(const char* nombre) {
  // RTLD_NEXT finds the definition after this one; a plain call would call itself.
  return reinterpret_cast<Funcion>(::dlsym(RTLD_NEXT, nombre));
}

}  // namespace

// The system's clocks, the time of day set back by the RelojAtrasado that lives.
extern "C" int clock_gettime(clockid_t reloj, timespec* momento) noexcept {
  static const auto sistema = delSistema<int (*)(clockid_t, timespec*)>("clock_gettime");
  const int resultado = sistema(reloj, momento);
  if (resultado == 0 && (reloj == CLOCK_REALTIME || reloj == CLOCK_REALTIME_COARSE)) momento->tv_sec -= atraso;
  return resultado;
}

extern "C" int gettimeofday(timeval* momento, void* zona) noexcept {
  static const auto sistema = delSistema<int (*)(timeval*, void*)>("gettimeofday");
  const int resultado = sistema(momento, zona);
  if (resultado == 0) momento->tv_sec -= atraso;
  return resultado;
}

extern "C" time_t time(time_t* momento) noexcept {
  static const auto sistema = delSistema<time_t (*)(time_t*)>("time");
  // The caller's variable gets only the delayed time.
  const time_t ahora = sistema(nullptr) - atraso;
  if (momento) *momento = ahora;
  return ahora;
}

RelojAtrasado::RelojAtrasado(time_t segundos) { atraso = segundos; }

RelojAtrasado::~RelojAtrasado() { atraso = 0; }
