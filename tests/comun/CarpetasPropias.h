#pragma once

#include <QTemporaryDir>

// The folders of one test process: its home, the user's data, configuration,
// cache, state and run-time folders and its temporary folder, all under one
// folder made when the object is and removed with it. Made before the
// application object, so that every path the program asks for lies inside.
class CarpetasPropias {
 public:
  CarpetasPropias();
  CarpetasPropias(const CarpetasPropias&) = delete;
  CarpetasPropias& operator=(const CarpetasPropias&) = delete;

 private:
  QTemporaryDir raiz_;
};
