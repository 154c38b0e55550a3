#pragma once

// The mouse pointer of the whole program: the hourglass while an action works.
void PunteroReloj();
void PunteroNormal();

// The hourglass for the life of the guard; the pointer it found comes back
// however the guarded work ends.
class Reloj {
 public:
  Reloj();
  ~Reloj();
  Reloj(const Reloj&) = delete;
  Reloj& operator=(const Reloj&) = delete;

 private:
  bool habia_;
};

// While one lives the program is in the database on the user's behalf: the
// hourglass shows and no window starts another action or closes; when the
// last one ends, by return or by error, both are as they were.
class EnBaseDatos {
 public:
  EnBaseDatos();
  ~EnBaseDatos();
  EnBaseDatos(const EnBaseDatos&) = delete;
  EnBaseDatos& operator=(const EnBaseDatos&) = delete;

  static bool activo();

 private:
  Reloj reloj_;
};
