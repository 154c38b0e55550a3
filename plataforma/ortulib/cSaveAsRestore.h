#pragma once

#include "com/Adaptador.h"
#include "ortulib/Entorno.h"

// "SvrOrtuLib.cSaveAsRestore": backup and restore of a database file through
// file dialogs. Every property is set before CrearBackup or CrearRestore.
//
// The copies are recognised by a mark: the text held in column BDCampo of
// table BDTabla of the database BDLectura. A backup stamps the copy with it
// (the file's application id); a restore takes only a file that carries it.
class cSaveAsRestore : public com::Clase<cSaveAsRestore> {
 public:
  static const com::TablaMiembros<cSaveAsRestore>& miembros();

  void setArchivoOrigen(const QString& v) { archivoOrigen_ = v; }
  void setArchivoDestino(const QString& v) { archivoDestino_ = v; }
  void setRutaOrigen(const QString& v) { rutaOrigen_ = v; }
  void setRutaDestino(const QString& v) { rutaDestino_ = v; }
  void setFiltro(const QString& v) { filtro_ = v; }
  void setIdioma(plataforma::Integer v) { idioma_ = v; }
  void setParent(plataforma::Long v) { parent_ = v; }
  void setBDLectura(const QString& v) { bdLectura_ = v; }
  void setBDTabla(const QString& v) { bdTabla_ = v; }
  void setBDCampo(const QString& v) { bdCampo_ = v; }

  // Asks where to save a copy of RutaOrigen + ArchivoOrigen (offering
  // RutaDestino + ArchivoDestino) and writes it, never over that database nor
  // a file the program keeps (Entorno::vedados). False when the user cancels.
  bool CrearBackup();
  // Asks for a copy (offering RutaOrigen + ArchivoOrigen) and, once the user
  // has agreed to lose the current data, puts its contents into RutaDestino +
  // ArchivoDestino. True exactly when that file was replaced; false when the
  // user cancels or declines. The replaced contents stay until the whole
  // copy is in.
  bool CrearRestore();
  // The copy the last CrearBackup wrote or CrearRestore read.
  QString ArchivoCopia() const { return archivoCopia_; }

 private:
  // The program's window of Parent, or none.
  QWidget* padre() const;
  QString elegir(ortulib::PeticionArchivo::Tipo tipo, const QString& inicial) const;
  plataforma::Long marca() const;
  // The whole of `origen` stamped with the mark, as the bytes of the copy `elegido`.
  QByteArray copiaMarcada(const QString& origen, const QString& elegido) const;

  QString archivoOrigen_, archivoDestino_, rutaOrigen_, rutaDestino_, filtro_;
  QString bdLectura_, bdTabla_, bdCampo_;
  QString archivoCopia_;
  plataforma::Integer idioma_ = 0;
  plataforma::Long parent_ = 0;
};
