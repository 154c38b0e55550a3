#pragma once

#include <QFileDialog>
#include <QString>

class QWidget;

// The file dialog of the declarant file, to open one (the import) or to save
// one (the export, which asks about a file already there itself): titled
// `titulo`, in the folder of `ruta` with its name given, the filter "*.txt"
// and the default extension "txt", so that a name typed without an
// extension is that of its ".txt" file. Answers the file chosen, or the
// empty text when the user gave none up.
QString ElegirFicheroDeclarantes(QWidget* padre, const QString& titulo, const QString& ruta,
                                 QFileDialog::AcceptMode modo);
