#pragma once

#include <ctime>

// A wall clock set back: while an object lives, the time of day that the
// process reads (the real-time clocks of clock_gettime, gettimeofday, time)
// is `segundos` behind; the monotonic clocks go on as they were.
class RelojAtrasado {
 public:
  explicit RelojAtrasado(time_t segundos);
  ~RelojAtrasado();
  RelojAtrasado(const RelojAtrasado&) = delete;
  RelojAtrasado& operator=(const RelojAtrasado&) = delete;
};
