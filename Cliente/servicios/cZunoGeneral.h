#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "servicios/Contexto.h"

// The program's general class: the language code and offset, date texts in
// each language's order, and two code lists of the read database.
// Date texts: "dd/mm/yyyy" for code "C", "yyyy/mm/dd" for any other code;
// date numbers are yyyymmdd; the empty date is "" and 0.
class cZunoGeneral {
 public:
  // The production page the production host shows now.
  QWidget* ctlZunoProduccion() const { return produccion_; }
  void setCtlZunoProduccion(QWidget* pagina) { produccion_ = pagina; }

  // The language code "C" or "E"; reading or setting it sets BaseIdioma
  // (1000 for "E", else 0); setting it also saves it.
  QString IDI() const;
  void setIDI(const QString& codigo);

  // The code the date routines follow; setting it saves nothing and leaves BaseIdioma.
  QString fecidioma() const { return idioma_; }
  void setFecidioma(const QString& codigo) { idioma_ = codigo; }

  QString fecVacia() const { return QString(); }

  Long miYear(const QString& sFecha) const;
  Long StringToLong(const QString& sFecha, Long MinimoAno = 0) const;
  bool EsFecha(const QString& Cadena, Long MinimoAno = 0) const;
  // With `invertido` the number's digits are read as ddmmyyyy.
  QString LongToString(Long lFecha, bool invertido = false) const;
  QString SufijoFecha(Long intDia) const;

  void LeerIdioma();
  // The stored language for this run's texts, read and not written back.
  void TomarIdiomaGuardado();
  void ModificarIdioma(const QString& sIdioma);
  // The read database's code rows of the model of those kinds (PM, MA ...),
  // by code: a(column, row), rows from 1; Null when none.
  Variant CargarListasProd(const QString& strModelo, const QStringList& tipos);
  Variant RellenarBancos();

 private:
  bool castellano() const { return idioma_ == u"C"; }
  QString idioma_;
  QPointer<QWidget> produccion_;
};

// The run's general object.
inline cZunoGeneral& gGeneral() { return contexto().global<cZunoGeneral>(); }
