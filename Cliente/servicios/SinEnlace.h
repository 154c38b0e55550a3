#pragma once

#include <QFile>
#include <QString>
#include <sys/types.h>

// Opens `ruta` with the system's open flags `banderas`, only when it is a
// regular file of one name: never through a symbolic link in its place
// (ELOOP, also for a link that leads nowhere with O_CREAT), never something
// else (a FIFO, a device, a folder: ENXIO or EISDIR), never a file with other
// hard links (EMLINK). The open never waits, and O_TRUNC empties the file only
// once it passed. The descriptor is not passed on to the programs this one
// starts. Answers the descriptor, or -1 with errno set.
int AbrirSinEnlace(const QString& ruta, int banderas, mode_t modo = 0666);

// The same for `fichero`, which takes the descriptor in `modoQt` and closes
// it; false with errno set when the file could not be opened.
bool AbrirSinEnlace(QFile& fichero, const QString& ruta, int banderas, QIODevice::OpenMode modoQt,
                    mode_t modo = 0666);

// What the user is told, naming `ruta`, when AbrirSinEnlace refused the file
// it found there (errno `error`); empty for any other failure.
QString RechazoSinEnlace(const QString& ruta, int error);
