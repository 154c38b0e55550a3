/*
 * Runs a modal Qt file dialog for the declarant file and returns a single path, or an empty text
 * when it is cancelled.
 */
#include "declarants/DialogoFichero.h"

#include "servicios/Conversiones.h"

QString ElegirFicheroDeclarantes(QWidget* padre, const QString& titulo, const QString& ruta,
                                 QFileDialog::AcceptMode modo) {
  QFileDialog dialogo(padre, titulo, Directorio(ruta), QStringLiteral("*.txt (*)"));
  dialogo.setAcceptMode(modo);
  // ExistingFile allows one file that already exists, so first() below is the whole choice.
  if (modo == QFileDialog::AcceptOpen) dialogo.setFileMode(QFileDialog::ExistingFile);
  else dialogo.setOption(QFileDialog::DontConfirmOverwrite);
  dialogo.setDefaultSuffix(QStringLiteral("txt"));
  dialogo.selectFile(ruta);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().first();
}
