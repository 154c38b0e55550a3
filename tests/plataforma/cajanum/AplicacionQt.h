#pragma once

#include <gtest/gtest.h>

#include <QApplication>

// One QApplication for the whole test program, made before the first test runs.
class AplicacionQt : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char nombre[] = "prueba";
    static char* argv[] = {nombre, nullptr};
    if (!QApplication::instance()) aplicacion_ = new QApplication(argc, argv);
  }
  void TearDown() override { delete aplicacion_; }

 private:
  QApplication* aplicacion_ = nullptr;
};

inline ::testing::Environment* const entornoQt = ::testing::AddGlobalTestEnvironment(new AplicacionQt);
