#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const std::string nombre = r.benchmark_name();
      tiempos_[nombre.substr(0, nombre.find('/'))] = r.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Razon& r : razones_) {
      if (!tiempos_.count(r.medida) || !tiempos_.count(r.base)) continue;
      std::printf("%s / %s: %.2f", r.que, r.contra, tiempos_[r.medida] / tiempos_[r.base]);
      if (r.objetivo > 0) std::printf(" (target: within %g)", r.objetivo);
      std::printf("\n");
    }
  }

 private:
  std::vector<Razon> razones_;
  std::map<std::string, double> tiempos_;
};
