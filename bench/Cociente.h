#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The work a benchmark measures, run inside this call: an instruction count
// (scripts/bench --instructions) takes in only what runs here. With
// ZUNO_MEDIDAS set, the program writes there how many times it ran.
struct Medidas {
  long veces = 0;
  ~Medidas() {
    const char* archivo = std::getenv("ZUNO_MEDIDAS");
    if (!archivo) return;
    if (std::FILE* f = std::fopen(archivo, "w")) {
      std::fprintf(f, "%ld\n", veces);
      std::fclose(f);
    }
  }
};
inline Medidas medidas;

[[gnu::noinline]] inline void Medido(const std::function<void()>& trabajo) {
  ++medidas.veces;
  trabajo();
}

// The console report followed by each measure's ratio to its baseline, by
// the benchmarks' names without their arguments.
class Cociente : public benchmark::ConsoleReporter {
 public:
  struct Razon {
    const char* que;
    const char* medida;
    const char* base;
    double objetivo = 0;             // 0: none
    const char* contra = "raw SQLite";  // what the baseline is
  };
  explicit Cociente(std::vector<Razon> razones) : razones_(std::move(razones)) {}

  // With ZUNO_INSTRUCCIONES naming a file of "benchmark instructions" lines
  // (each measured call's count), prints the ratios of those counts and
  // answers true: the program then has nothing to run.
  bool informarInstrucciones() {
    const char* archivo = std::getenv("ZUNO_INSTRUCCIONES");
    if (!archivo) return false;
    std::ifstream cuentas(archivo);
    std::string nombre;
    double instrucciones = 0;
    while (cuentas >> nombre >> instrucciones) medidas_[nombre] = instrucciones;
    imprimir("instructions");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const std::string nombre = r.benchmark_name();
      medidas_[nombre.substr(0, nombre.find('/'))] = r.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    imprimir("wall time");
  }

 private:
  void imprimir(const char* medida) {
    for (const Razon& r : razones_) {
      if (!medidas_.count(r.medida) || !medidas_.count(r.base)) continue;
      std::printf("%s / %s, %s: %.2f", r.que, r.contra, medida, medidas_[r.medida] / medidas_[r.base]);
      if (r.objetivo > 0) std::printf(" (target: within %g)", r.objetivo);
      std::printf("\n");
    }
  }

  std::vector<Razon> razones_;
  std::map<std::string, double> medidas_;
};
