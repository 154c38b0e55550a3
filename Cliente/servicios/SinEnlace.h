#pragma once

#include <QFile>
#include <QString>
#include <sys/types.h>

// Opens `ruta` with the system's open flags `banderas`, never through a
// symbolic link in its place (the error is then ELOOP, also for a link that
// leads nowhere with O_CREAT) and not passed on to the programs this one
// starts. Answers the descriptor, or -1 with errno set.
int AbrirSinEnlace(const QString& ruta, int banderas, mode_t modo = 0666);

// The same for `fichero`, which takes the descriptor in `modoQt` and closes
// it; false with errno set when the file could not be opened.
bool AbrirSinEnlace(QFile& fichero, const QString& ruta, int banderas, QIODevice::OpenMode modoQt,
                    mode_t modo = 0666);
