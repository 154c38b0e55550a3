#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

// While it lives, an action that waits on the FIFO `fifo` (none when empty)
// for more than ten seconds is let go: the FIFO's other end is opened, to
// read what is written (`lector`) or to write nothing and close.
class VigiaFifo {
 public:
  VigiaFifo(const QString& fifo, bool lector)
      : hilo_([this, nombre = QFile::encodeName(fifo), lector] { vigilar(nombre, lector); }) {}
  ~VigiaFifo() { terminar(); }
  // Stops watching; answers whether a wait had to be let go.
  bool terminar() {
    terminada_ = true;
    if (hilo_.joinable()) hilo_.join();
    return esperaba_;
  }

 private:
  void vigilar(const QByteArray& fifo, bool lector) {
    if (fifo.isEmpty()) return;
    for (int i = 0; i < 100 && !terminada_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (terminada_) return;
    esperaba_ = true;
    const int otro = ::open(fifo.constData(), (lector ? O_RDONLY : O_WRONLY) | O_NONBLOCK);
    for (char resto[512]; lector && !terminada_;)
      if (::read(otro, resto, sizeof resto) <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::close(otro);
  }

  std::atomic<bool> terminada_ = false, esperaba_ = false;
  std::thread hilo_;
};
