#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <QPlainTextEdit>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "DiscoLleno.h"
#include "Entorno.h"
#include "VentanasModales.h"
#include "VigiaFifo.h"
#include "declarants/Exportar.h"
#include "declarants/frmZunoExportar.h"
#include "declarants/frmZunoExportarFichero.h"
#include "declarants/frmZunoImportar.h"
#include "declarants/Importar.h"
#include "variant/VariantArray.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Errores.h"

namespace {

QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

void escribir(const QString& ruta, const QByteArray& contenido) {
  QFile f(ruta);
  f.open(QIODevice::WriteOnly);
  f.write(contenido);
}

// A file line from its fifteen fields, each padded to its width.
QByteArray linea(const QStringList& campos) {
  const int anchos[] = {9, 40, 2, 30, 5, 2, 2, 2, 3, 2, 5, 3, 25, 3, 7};
  QString l;
  for (int k = 0; k < 15; ++k) l += campos[k].leftJustified(anchos[k], u' ');
  return l.toLatin1() + "\r\n";
}

const QList<Variant> conocido = {"12345678Z", "Peña Núñez, S.L.", "CL", "Mayor", Long(7), "A", "", "3", "IZQ",
                                 std::uint8_t(20), Long(20001), Integer(69), "Zunbabal", Integer(943), Long(123456)};

// The fields of a right line of a new declarant.
const QStringList LineaNueva = {"22222222J", "Ana", "CL", "Mayor", "00007", "", "", "", "", "20", "20001", "069",
                                "Zunbabal", "943", "0123456"};

// The declarant 11111111H "Existente", stored before an import.
void guardarExistente(const Entorno& e) {
  e.declarante({"11111111H", "Existente", "CL", "Vieja", Long(1), "", "", "", "", std::uint8_t(20), Long(20001),
                Integer(7), "Zunbabal", Integer(943), Long(1)});
}

// A click on a check box's square.
void marcar(QWidget* casilla) { QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(8, casilla->height() / 2)); }

void pulsar(const Formulario& f, const char* boton) {
  QTest::mouseClick(f.control(QString::fromLatin1(boton)), Qt::LeftButton);
}

// Explorar of a file window with `tecleado` typed into the dialog's name box
// and accepted; answers the dialog's title and the files it gave.
std::pair<QString, QStringList> explorar(const Formulario& f, const QString& tecleado) {
  QString titulo;
  QStringList elegidos;
  const Vigia<QFileDialog> eleccion([&](QFileDialog* d) {
    if (!TeclearFichero(d, tecleado)) return false;
    titulo = d->windowTitle();
    elegidos = d->selectedFiles();
    static_cast<QDialog*>(d)->accept();
    return true;
  });
  pulsar(f, "picExplorar");
  return {titulo, elegidos};
}

// The import window on the file `ruta`, shown.
frmZunoImpDeclarantes* abrirImportacion(const QString& ruta) {
  auto* ventana = new frmZunoImpDeclarantes;
  ventana->formulario().control<QLabel>(u"lblFichero")->setText(ruta);
  ventana->show();
  return ventana;
}

// The messages that a click on the import's Aceptar shows, each accepted; an
// error report or a wait on the FIFO `fifo` (VigiaFifo) fails the test.
QStringList mensajesSinEsperar(const Formulario& f, const QString& fifo, bool lector) {
  VigiaFifo vigia(fifo, lector);
  Respuestas r({1});
  const SinModales sinInformes("frmZunoGestErrores");
  pulsar(f, "picAceptar");
  EXPECT_FALSE(vigia.terminar()) << "the import waited on the FIFO";
  return r.textos;
}

TEST(Fichero, AnExportedDeclarantIsItsExactLineAndImportsBackTheSame) {
  Entorno origen;
  const Long codigo = origen.declarante(conocido);
  plataforma::VariantArray codigos(0, 0);
  codigos(0) = codigo;
  gExportaciones().vBufferDtes = codigos;
  const QString ruta = origen.carpeta.filePath("salida.txt");

  auto* exportar = new frmZunoFicheroAExportar;
  const Formulario& f = exportar->formulario();
  EXPECT_EQ(f.control<QLabel>(u"lblFichero")->text(), origen.carpeta.path() + "/Declaran.txt");
  f.control<QLabel>(u"lblFichero")->setText(ruta);
  exportar->show();
  pulsar(f, "picAceptar");
  const QByteArray esperada = QByteArray("12345678Z") + "Pe\xF1" "a N\xFA\xF1" "ez, S.L." + QByteArray(24, ' ') + "CL" +
                              "Mayor" + QByteArray(25, ' ') + "00007" + "A " + "  " + "3 " + "IZQ" + "20" + "20001" +
                              "069" + "Zunbabal" + QByteArray(17, ' ') + "943" + "0123456" + "\r\n";
  ASSERT_EQ(esperada.size(), 142);
  EXPECT_EQ(leer(ruta), esperada);
  EXPECT_TRUE(f.control(u"lblAviso")->isVisible());
  // At the end the progress bar fills its whole track.
  QWidget* barra = f.control(u"shpBarra");
  EXPECT_TRUE(barra->isVisible());
  EXPECT_EQ(barra->width(), f.control(u"shpFondo")->width());
  const QImage pintada = barra->grab().toImage();
  EXPECT_EQ(pintada.pixelColor(pintada.width() / 2, pintada.height() / 2), QColor(0x00, 0x00, 0x80));
  EXPECT_TRUE(f.control(u"picContinuar")->isVisible());
  EXPECT_FALSE(f.control(u"picAceptar")->isVisible());
  pulsar(f, "picContinuar");

  Entorno destino;
  const Formulario& g = abrirImportacion(ruta)->formulario();
  EXPECT_EQ(mensajesSinEsperar(g, QString(), false), QStringList{});
  EXPECT_EQ(g.control<QLabel>(u"lblNumImp")->text(), "1");
  EXPECT_EQ(g.control<QLabel>(u"lblNumTot")->text(), "1");
  EXPECT_FALSE(g.control(u"lblFicheroErrores")->isVisible());
  const Long nuevo = destino.crear("svrZuno.cZunoDeclarante").llamar("NifRepetido", {"12345678Z"}).toLong();
  ASSERT_NE(nuevo, 0);
  const plataforma::VariantArray leido = destino.cargar(nuevo).array();
  for (int k = 1; k <= 15; ++k) EXPECT_TRUE(leido(k) == conocido[k - 1]) << "slot " << k << " " << leido(k).toString().toStdString();
  pulsar(g, "picContinuar");
}

TEST(Fichero, AValueTooWideLeavesItsDeclarantOutAndADeclinedOverwriteIsNotAnnouncedAsFinished) {
  Entorno e;
  QList<Variant> ancho = conocido, largo = conocido, relleno = conocido;
  ancho[0] = "11111111H";
  ancho[14] = Long(12345678);  // eight digits in a field of seven
  largo[0] = "22222222J";
  largo[5] = "ABC";  // a letter of three characters in a field of two
  relleno[0] = "33333333P";
  relleno[5] = "B   ";  // blanks after it are no part of it
  plataforma::VariantArray codigos(0, 3);
  codigos(0) = e.declarante(ancho);
  codigos(1) = e.declarante(largo);
  codigos(2) = e.declarante(conocido);
  codigos(3) = e.declarante(relleno);
  gExportaciones().vBufferDtes = codigos;
  const QString ruta = e.carpeta.filePath("salida.txt");
  escribir(ruta, "antes\r\n");

  auto* exportar = new frmZunoFicheroAExportar;
  const Formulario& f = exportar->formulario();
  f.control<QLabel>(u"lblFichero")->setText(ruta);
  exportar->show();
  {
    Respuestas r({2});
    pulsar(f, "picAceptar");
    EXPECT_EQ(r.textos, QStringList{"El fichero seleccionado existe. ¿Desea sobreescribirlo?"});
  }
  EXPECT_EQ(leer(ruta), "antes\r\n");
  EXPECT_FALSE(f.control(u"lblAviso")->isVisible());
  EXPECT_TRUE(f.control(u"picAceptar")->isVisible());
  {
    Respuestas r({1, 1});
    pulsar(f, "picAceptar");
    ASSERT_EQ(r.textos.size(), 2);
    EXPECT_EQ(r.textos[1], "Estos declarantes no se han exportado:\n"
                           "11111111H Peña Núñez, S.L.: su campo Teléfono no cabe en el fichero.\n"
                           "22222222J Peña Núñez, S.L.: su campo Letra no cabe en el fichero.");
  }
  const QByteArray escrito = leer(ruta);
  EXPECT_EQ(escrito.size(), 2 * 142);
  EXPECT_TRUE(escrito.startsWith("12345678Z"));
  EXPECT_EQ(escrito.mid(142, 9), "33333333P");
  EXPECT_EQ(escrito.mid(142 + 86, 2), "B ");
  EXPECT_TRUE(f.control(u"lblAviso")->isVisible());
  pulsar(f, "picContinuar");
}

TEST(Fichero, AnImportCountsStoresAndLogsEveryLine) {
  Entorno e;
  guardarExistente(e);
  const QStringList bueno = LineaNueva;
  QStringList existente = bueno, malo = bueno, otro = bueno;
  existente[0] = "11111111H";
  malo[0] = "44444444A";
  malo[1] = "";
  malo[11] = "0A9";
  malo[14] = "12345AB";
  otro[0] = "33333333P";
  const QString ruta = e.carpeta.filePath("entrada.txt");
  escribir(ruta, linea(bueno) + linea(existente) + "12345678Z Juan\r\n" + linea(malo) + linea(otro) + linea(bueno));

  struct Caso {
    bool automatico;
    QList<int> respuestas;  // the option's warning, then the questions
    QStringList cuentas;    // imported, incorrect, replaced, ignored, total
    int preguntas;
  } casos[] = {
      {false, {2, 1}, {"2", "2", "1", "1", "6"}, 2},
      {true, {1}, {"0", "2", "4", "0", "6"}, 0},
  };
  for (const Caso& c : casos) {
    auto* ventana = new frmZunoImpDeclarantes;
    const Formulario& f = ventana->formulario();
    f.control<QLabel>(u"lblFichero")->setText(ruta);
    ventana->show();
    Respuestas r(c.respuestas);
    if (c.automatico) marcar(f.control(u"chkAutomatico"));
    pulsar(f, "picAceptar");
    QStringList cuentas;
    for (const char* l : {"lblNumImp", "lblNumInc", "lblNumSus", "lblNumIgn", "lblNumTot"})
      cuentas << f.control<QLabel>(QString::fromLatin1(l))->text();
    EXPECT_EQ(cuentas, c.cuentas) << c.automatico;
    EXPECT_EQ(r.textos.size(), c.preguntas + (c.automatico ? 1 : 0));
    if (!c.automatico) {
      EXPECT_EQ(r.textos[0], "El declarante 11111111H existe anteriormente. ¿Está seguro de querer reemplazarlo?");
    }
    EXPECT_TRUE(f.control(u"lblFicheroErrores")->isVisible());
    // In Windows-1252, one byte a character, as the declarant file.
    EXPECT_EQ(leer(e.carpeta.filePath("Errores.log")),
              "Linea 3 - NIF 12345678Z: La l\xEDnea tiene 14 caracteres y un declarante ocupa 140: no se puede leer\r\n"
              "Linea 4 - NIF 44444444A: Falta el nombre del declarante\r\n"
              "Linea 4 - NIF 44444444A: El c\xF3" "digo de municipio debe ser num\xE9rico.\r\n"
              "Linea 4 - NIF 44444444A: El N\xFAmero de Tel\xE9" "fono debe ser num\xE9rico\r\n");
    pulsar(f, "picContinuar");
  }
  com::Referencia declarantes = e.crear("svrZuno.cZunoDeclarante");
  EXPECT_EQ(declarantes.llamar("NumeroDeclarantes").toLong(), 3);
  const Long ana = declarantes.llamar("NifRepetido", {"22222222J"}).toLong();
  const plataforma::VariantArray leido = e.cargar(ana).array();
  EXPECT_EQ(leido(2).toString(), "Ana");
  EXPECT_EQ(leido(4).toString(), "Mayor");
  EXPECT_EQ(leido(15).toLong(), 123456);
  EXPECT_NE(declarantes.llamar("NifRepetido", {"33333333P"}).toLong(), 0);
  EXPECT_EQ(e.cargar(declarantes.llamar("NifRepetido", {"11111111H"}).toLong()).array()(2).toString(), "Ana");
}

// The widths a control takes, as they come.
class Anchos : public QObject {
 public:
  explicit Anchos(QWidget* w) { w->installEventFilter(this); }
  QList<int> anchos;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize) anchos << static_cast<QWidget*>(o)->width();
    return QObject::eventFilter(o, e);
  }
};

// The import's progress bar is painted, and it fills line by line to its whole track.
TEST(Fichero, TheImportsProgressBarFillsAsItsLinesAreStored) {
  Entorno e;
  QStringList otro = LineaNueva, tercero = LineaNueva;
  otro[0] = "33333333P";
  tercero[0] = "11111111H";
  const QString ruta = e.carpeta.filePath("entrada.txt");
  escribir(ruta, linea(LineaNueva) + linea(otro) + "12345678Z Juan\r\n" + linea(tercero));

  auto* ventana = new frmZunoImpDeclarantes;
  const Formulario& f = ventana->formulario();
  f.control<QLabel>(u"lblFichero")->setText(ruta);
  ventana->show();
  QWidget* barra = f.control(u"shpBarra");
  const int pista = f.control(u"shpFondo")->width();
  Anchos anchos(barra);
  pulsar(f, "picAceptar");
  EXPECT_EQ(f.control<QLabel>(u"lblNumImp")->text(), "3");
  // Shown empty, then a quarter for each line stored; the wrong third line adds nothing until the fourth.
  EXPECT_EQ(anchos.anchos, QList<int>({0, pista / 4, pista * 2 / 4, pista}));
  EXPECT_TRUE(barra->isVisible());
  EXPECT_EQ(barra->width(), pista);
  const QImage pintada = barra->grab().toImage();
  EXPECT_EQ(pintada.pixelColor(pintada.width() / 2, pintada.height() / 2), QColor(0x00, 0x00, 0x80));
  pulsar(f, "picContinuar");
}

TEST(Fichero, AMissingFileIsNamedAndTheImportWindowStaysUsableForAnotherFile) {
  Entorno e;
  auto* ventana = new frmZunoImpDeclarantes;
  const Formulario& f = ventana->formulario();
  ventana->show();
  const QString falta = f.control<QLabel>(u"lblFichero")->text();
  {
    Respuestas r({1});
    pulsar(f, "picAceptar");
    EXPECT_EQ(r.textos, QStringList{"El fichero indicado no existe.\n" + QDir::toNativeSeparators(falta)});
  }
  for (const char* boton : {"picAceptar", "picCancelar", "picExplorar"}) EXPECT_TRUE(f.control(QString(boton))->isVisible()) << boton;
  EXPECT_FALSE(f.control(u"picContinuar")->isVisible());
  EXPECT_FALSE(f.control(u"lblAviso")->isVisible());

  const QString ruta = e.carpeta.filePath("otro.txt");
  escribir(ruta, linea({"22222222J", "Ana", "CL", "Mayor", "00007", "", "", "", "", "20", "20001", "069", "Zunbabal",
                        "943", "0123456"}));
  // The file's path typed into the dialog's name box, then accepted.
  EXPECT_EQ(explorar(f, ruta).first, "Abrir fichero de declarantes");
  EXPECT_EQ(f.control<QLabel>(u"lblFichero")->text(), ruta);
  pulsar(f, "picAceptar");
  EXPECT_EQ(f.control<QLabel>(u"lblNumImp")->text(), "1");
  EXPECT_TRUE(f.control(u"picContinuar")->isVisible());
  EXPECT_TRUE(f.control(u"lblAviso")->isVisible());
  pulsar(f, "picContinuar");
}

// Something other than a file of its own in the log's place (a symbolic link
// to a file elsewhere or to none, a hard link to a file elsewhere, a FIFO) is
// told naming the log, without waiting: what it leads to is neither emptied
// nor made, and nothing is imported.
TEST(Fichero, AnythingButAFileOfItsOwnAsTheErrorLogIsToldNamingItAndLeftUntouched) {
  const char* const enlace = " porque es un enlace simbólico, no un fichero. ";
  const struct {
    const char* caso;
    const char* dicho;
  } casos[] = {
      {"symbolic link", enlace},
      {"symbolic link to none", enlace},
      {"hard link", " porque es un enlace duro: otro fichero comparte su contenido. "},
      {"fifo", " porque no es un fichero normal. "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString caso = QString::fromLatin1(c.caso);
    Entorno e;
    QTemporaryDir fuera;
    const QString destino = fuera.filePath("ajeno.txt");
    const bool destinoExiste = caso != "symbolic link to none" && caso != "fifo";
    if (destinoExiste) escribir(destino, "no es de Zuno\n");
    const QString log = e.carpeta.filePath("Errores.log");
    if (caso == "fifo") ASSERT_EQ(::mkfifo(QFile::encodeName(log).constData(), 0600), 0);
    else if (caso == "hard link") ASSERT_EQ(::link(QFile::encodeName(destino).constData(), QFile::encodeName(log).constData()), 0);
    else ASSERT_TRUE(QFile::link(destino, log));
    const QString ruta = e.carpeta.filePath("entrada.txt");
    QStringList sinNombre = LineaNueva;
    sinNombre[1] = "";
    escribir(ruta, linea(LineaNueva) + linea(sinNombre));
    const Formulario& f = abrirImportacion(ruta)->formulario();
    EXPECT_EQ(mensajesSinEsperar(f, caso == "fifo" ? log : QString(), true),
              QStringList{"Zuno no abre " + QDir::toNativeSeparators(log) + QString::fromUtf8(c.dicho) +
                          "Bórrelo o cámbiele el nombre, y vuelva a intentarlo."});
    EXPECT_EQ(QFile::exists(destino), destinoExiste);
    if (destinoExiste) {
      EXPECT_EQ(leer(destino), "no es de Zuno\n");
    }
    if (caso.startsWith("symbolic")) {
      EXPECT_EQ(QFileInfo(log).symLinkTarget(), destino);
    }
    EXPECT_EQ(e.crear("svrZuno.cZunoDeclarante").llamar("NumeroDeclarantes").toLong(), 0);
    EXPECT_FALSE(f.control(u"picContinuar")->isVisible());
    pulsar(f, "picCancelar");
  }
}

// An import that cannot store a line stores none: the database stays as it
// was, no count is shown, and the report and the log name the line (when
// there is one) and the real cause.
TEST(Fichero, AnImportThatCannotStoreEveryLineStoresNoneAndNamesTheCause) {
  const QStringList nuevo = LineaNueva;
  QStringList existente = nuevo, otro = nuevo, nulo = nuevo;
  existente[0] = "11111111H";
  existente[1] = "Reemplazo";
  otro[0] = "33333333P";
  nulo[0] = "33333333P";
  nulo[1] = QString("Jo") + QChar(u'\0') + "n";
  struct Caso {
    const char* caso;
    QStringList tercera;  // the third line of the file
    // Makes the failure; it lasts while the answer lives.
    std::function<std::shared_ptr<void>(const Entorno&)> fallo;
    const char* linea;  // the line named; "" when no line fails
    const char* causa;
  };
  const Caso casos[] = {
      {"NUL in a field", nulo, [](const Entorno&) { return nullptr; }, "Linea 3 - NIF 33333333P: ", "T01_NOMB"},
      {"full disk at an insert", otro,
       [](const Entorno&) { return std::make_shared<DiscoLleno>(DiscoLleno::Diario); },
       "Linea 1 - NIF 22222222J: ", "No hay espacio suficiente en el disco"},
      {"a code past 32 bits", otro,
       [](const Entorno& e) {
         e.ejecutar(e.mod, {"update sqlite_sequence set seq = 4294967301 where name = 'T01_DECLARANTES'"});
         return nullptr;
       },
       "Linea 1 - NIF 22222222J: ",
       "No se ha guardado el nuevo declarante: recibiría el código 4294967302, que el programa no puede manejar, "
       "porque los códigos de los declarantes ya han pasado de 32 bits. No se ha cambiado nada."},
      {"full disk at the commit", otro,
       [](const Entorno&) { return std::make_shared<DiscoLleno>(DiscoLleno::Base); }, "",
       "No hay espacio suficiente en el disco"},
      {"write lock held", otro,
       [](const Entorno& e) {
         auto otraCopia = dao::Database::abrir(e.mod);
         otraCopia->beginTrans();
         return otraCopia;
       },
       "", "el archivo ya está en uso"},
  };
  for (const Caso& c : casos) {
    Entorno e;
    guardarExistente(e);
    const QString ruta = e.carpeta.filePath("entrada.txt");
    escribir(ruta, linea(nuevo) + linea(existente) + linea(c.tercera));
    auto* ventana = new frmZunoImpDeclarantes;
    const Formulario& f = ventana->formulario();
    f.control<QLabel>(u"lblFichero")->setText(ruta);
    ventana->show();
    {
      Respuestas r({1});
      marcar(f.control(u"chkAutomatico"));
    }
    QString informe;
    AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* w) {
      informe = w->formulario().control<QPlainTextEdit>(u"txtError(3)")->toPlainText();
      w->accept();
    });
    {
      const std::shared_ptr<void> fallo = c.fallo(e);
      pulsar(f, "picAceptar");
    }
    const QString log = DeWindows1252(leer(e.carpeta.filePath("Errores.log")));
    for (const QString& texto : {informe, log}) {
      EXPECT_TRUE(texto.contains(QString::fromUtf8(c.linea)) && texto.contains(QString::fromUtf8(c.causa)))
          << c.caso << ": " << texto.toStdString();
      EXPECT_TRUE(texto.contains("No se ha importado ningún declarante")) << c.caso;
    }
    if (!*c.linea) {
      EXPECT_FALSE(log.contains("Linea ")) << c.caso;
    }
    EXPECT_FALSE(informe.contains("cannot rollback")) << c.caso;
    for (const char* l : {"lblNumImp", "lblNumSus", "lblNumTot"})
      EXPECT_EQ(f.control<QLabel>(QString::fromLatin1(l))->text(), "0") << c.caso;
    EXPECT_FALSE(f.control(u"lblAviso")->isVisible()) << c.caso;
    com::Referencia declarantes = e.crear("svrZuno.cZunoDeclarante");
    EXPECT_EQ(declarantes.llamar("NumeroDeclarantes").toLong(), 1) << c.caso;
    EXPECT_EQ(e.cargar(declarantes.llamar("NifRepetido", {"11111111H"}).toLong()).array()(2).toString(), "Existente")
        << c.caso;
    pulsar(f, "picContinuar");
  }
}

// While the user thinks over a question of the import, another copy of the
// program can still save. A declarant it adds meanwhile with a NIF of the
// file is not replaced unasked: nothing is imported.
TEST(Fichero, TheImportAsksNothingWhileItHoldsTheDatabase) {
  Entorno e;
  guardarExistente(e);
  QStringList existente = LineaNueva;
  existente[0] = "11111111H";
  QStringList nuevo = existente;
  nuevo[0] = "55555555K";
  const QString ruta = e.carpeta.filePath("entrada.txt");
  escribir(ruta, linea(existente) + linea(nuevo));
  auto* ventana = new frmZunoImpDeclarantes;
  const Formulario& f = ventana->formulario();
  f.control<QLabel>(u"lblFichero")->setText(ruta);
  ventana->show();
  bool guardado = false;
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* w) {
    try {
      auto otraCopia = dao::Database::abrir(e.mod);
      otraCopia->execute("insert into T01_DECLARANTES (T01_NIF, T01_NOMB) values ('55555555K', 'Otra copia')");
      guardado = true;
    } catch (const plataforma::Error& error) {
      ADD_FAILURE() << error.description().toStdString();
    }
    w->Aceptar();
  });
  QString informe;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* w) {
    informe = w->formulario().control<QPlainTextEdit>(u"txtError(3)")->toPlainText();
    w->accept();
  });
  pulsar(f, "picAceptar");
  EXPECT_TRUE(guardado);
  EXPECT_TRUE(informe.startsWith("Linea 2 - NIF 55555555K: Otra copia del programa ha dado de alta el declarante "
                                 "55555555K durante la importación."))
      << informe.toStdString();
  com::Referencia declarantes = e.crear("svrZuno.cZunoDeclarante");
  EXPECT_EQ(declarantes.llamar("NumeroDeclarantes").toLong(), 2);
  EXPECT_EQ(e.cargar(declarantes.llamar("NifRepetido", {"11111111H"}).toLong()).array()(2).toString(), "Existente");
  pulsar(f, "picContinuar");
}

// The texts of a list's items in one column, in order.
QStringList columna(QTreeWidget* lista, int c) {
  QStringList t;
  for (int i = 0; i < lista->topLevelItemCount(); ++i) t << lista->topLevelItem(i)->text(c);
  return t;
}

// Clicks the item of a list that shows that NIF.
void elegirNif(QTreeWidget* lista, const QString& nif) {
  const auto elementos = lista->findItems(nif, Qt::MatchExactly, 1);
  ASSERT_EQ(elementos.size(), 1) << nif.toStdString();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(elementos[0]).center());
}

// Three declarants stored out of NIF order, each named after its NIF's first digit ("Declarante 1").
void tresDeclarantes(Entorno& e) {
  for (const char* nif : {"33333333P", "11111111H", "22222222J"}) {
    QList<Variant> d = conocido;
    d[0] = nif;
    d[1] = QStringLiteral("Declarante %1").arg(QLatin1String(nif).left(1));
    e.declarante(d);
  }
}

// The export selection window and its two lists.
struct Seleccion {
  frmZunoExpDeclarantes* ventana = new frmZunoExpDeclarantes;
  const Formulario& f = ventana->formulario();
  QTreeWidget* todos = f.control<QTreeWidget>(u"lsvDeclarantes");
  QTreeWidget* elegidos = f.control<QTreeWidget>(u"lsvDeclarantesExp");
  // Shows it as the active window.
  bool mostrar() {
    ventana->show();
    ventana->activateWindow();
    return QTest::qWaitForWindowActive(ventana);
  }
};

// The export file window that the selection's Aceptar opens, its file set to `ruta`; nullptr when none opens.
frmZunoFicheroAExportar* abrirFichero(const Formulario& seleccion, const QString& ruta) {
  pulsar(seleccion, "picAceptar");
  QApplication::processEvents();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* v = qobject_cast<frmZunoFicheroAExportar*>(w); v && v->isVisible()) {
      v->formulario().control<QLabel>(u"lblFichero")->setText(ruta);
      return v;
    }
  return nullptr;
}

// The declarants chosen one by one, one taken back, and the file written of those left.
TEST(Fichero, TheDeclarantsChosenInTheSelectionWindowAreTheOnesExported) {
  Entorno e;
  tresDeclarantes(e);
  Seleccion seleccion;
  ASSERT_TRUE(seleccion.mostrar());
  auto& [ventana, f, todos, elegidos] = seleccion;
  const auto disponibles = [&] {
    QStringList b;
    for (const char* boton : {"picUnoF", "picTodosF", "picUnoB", "picTodosB", "picAceptar"})
      if (f.control(QString::fromLatin1(boton))->isEnabled()) b << boton;
    return b;
  };
  EXPECT_EQ(columna(todos, 1), (QStringList{"11111111H", "22222222J", "33333333P"}));
  EXPECT_EQ(todos->currentItem(), todos->topLevelItem(0));
  EXPECT_EQ(disponibles(), (QStringList{"picUnoF", "picTodosF"}));

  elegirNif(todos, "22222222J");
  pulsar(f, "picUnoF");
  EXPECT_EQ(columna(todos, 1), (QStringList{"11111111H", "33333333P"}));
  EXPECT_EQ(todos->currentItem()->text(1), "33333333P");
  pulsar(f, "picUnoF");
  elegirNif(todos, "11111111H");
  pulsar(f, "picUnoF");
  EXPECT_EQ(todos->topLevelItemCount(), 0);
  EXPECT_EQ(columna(elegidos, 1), (QStringList{"11111111H", "22222222J", "33333333P"}));
  EXPECT_EQ(columna(elegidos, 2), (QStringList{"Declarante 1", "Declarante 2", "Declarante 3"}));
  EXPECT_EQ(disponibles(), (QStringList{"picTodosB", "picAceptar"}));

  elegirNif(elegidos, "22222222J");
  pulsar(f, "picUnoB");
  EXPECT_EQ(columna(todos, 1), QStringList{"22222222J"});
  EXPECT_EQ(columna(elegidos, 1), (QStringList{"11111111H", "33333333P"}));

  const QString ruta = e.carpeta.filePath("elegidos.txt");
  frmZunoFicheroAExportar* fichero = abrirFichero(f, ruta);
  ASSERT_TRUE(fichero);
  pulsar(fichero->formulario(), "picAceptar");
  const QByteArray resto = QByteArray("CL") + "Mayor" + QByteArray(25, ' ') + "00007" + "A " + "  " + "3 " + "IZQ" +
                           "20" + "20001" + "069" + "Zunbabal" + QByteArray(17, ' ') + "943" + "0123456" + "\r\n";
  EXPECT_EQ(leer(ruta), "11111111HDeclarante 1" + QByteArray(28, ' ') + resto + "33333333PDeclarante 3" +
                            QByteArray(28, ' ') + resto);
  pulsar(fichero->formulario(), "picContinuar");
}

// A declarant chosen with Down offers ">" as one clicked does, and ">" moves it.
TEST(Fichero, ADeclarantChosenByTheKeysCanBeMoved) {
  Entorno e;
  tresDeclarantes(e);
  Seleccion seleccion;
  ASSERT_TRUE(seleccion.mostrar());
  auto& [ventana, f, todos, elegidos] = seleccion;
  pulsar(f, "picTodosF");
  for (const char* nif : {"22222222J", "11111111H"}) {
    elegirNif(elegidos, nif);
    pulsar(f, "picUnoB");
  }
  // The declarant taken back stands unselected in a list that has the focus.
  ASSERT_EQ(columna(todos, 1), (QStringList{"11111111H", "22222222J"}));
  ASSERT_EQ(QApplication::focusWidget(), todos);
  EXPECT_FALSE(f.control(u"picUnoF")->isEnabled());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(todos->selectedItems(), QList<QTreeWidgetItem*>{todos->topLevelItem(1)});
  EXPECT_TRUE(f.control(u"picUnoF")->isEnabled());
  pulsar(f, "picUnoF");
  EXPECT_EQ(columna(todos, 1), QStringList{"11111111H"});
  EXPECT_EQ(columna(elegidos, 1), (QStringList{"22222222J", "33333333P"}));
  delete ventana;
}

// A declarant whose NIF, name or code cannot be read among good ones: the
// selection offers every declarant, the damaged one with what can be read,
// and the export leaves it out, named by what can be read of it, else by its
// place in the list, saying which field cannot be read.
TEST(Fichero, ADeclarantThatCannotBeReadIsOfferedAndTheExportNamesItLeftOut) {
  const struct {
    const char* dano;
    QStringList nifs, nombres;
    const char* dicho;
  } casos[] = {
      {"T01_NIF = NULL", {"", "11111111H", "33333333P"}, {"Declarante 2", "Declarante 1", "Declarante 3"},
       "Declarante 2: no se puede leer su campo NIF."},
      {"T01_NOMB = NULL", {"11111111H", "22222222J", "33333333P"}, {"Declarante 1", "", "Declarante 3"},
       "22222222J: no se puede leer su campo Nombre."},
      {"T01_NIF = NULL, T01_NOMB = NULL", {"", "11111111H", "33333333P"}, {"", "Declarante 1", "Declarante 3"},
       "Nº 1 de la lista: no se puede leer su campo NIF."},
      // A code past 32 bits, by which nothing can be loaded, is never read as another code.
      {"T01_CSDE = 4294967303",
       {"11111111H", "22222222J", "33333333P"},
       {"Declarante 1", "Declarante 2", "Declarante 3"},
       "Nº 2 de la lista: no se puede leer su campo código."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dano);
    Entorno e;
    tresDeclarantes(e);
    e.ejecutar(e.mod, {QStringLiteral("update T01_DECLARANTES set %1 where T01_NIF = '22222222J'")
                           .arg(QLatin1String(c.dano))});
    const QString ruta = e.carpeta.filePath("salida.txt");
    frmZunoFicheroAExportar* fichero = nullptr;
    {
      const SinModales sinInformes("frmZunoGestErrores");
      Seleccion seleccion;
      ASSERT_TRUE(seleccion.mostrar());
      auto& [ventana, f, todos, elegidos] = seleccion;
      EXPECT_EQ(columna(todos, 1), c.nifs);
      EXPECT_EQ(columna(todos, 2), c.nombres);
      pulsar(f, "picTodosF");
      EXPECT_EQ(columna(elegidos, 1), c.nifs);
      EXPECT_EQ(columna(elegidos, 2), c.nombres);
      fichero = abrirFichero(f, ruta);
    }
    ASSERT_TRUE(fichero);
    {
      Respuestas r({1});
      pulsar(fichero->formulario(), "picAceptar");
      EXPECT_EQ(r.textos, QStringList{"Estos declarantes no se han exportado:\n" + QString::fromUtf8(c.dicho)});
    }
    const QByteArray escrito = leer(ruta);
    EXPECT_EQ(escrito.size(), 2 * 142);
    EXPECT_TRUE(escrito.startsWith("11111111HDeclarante 1"));
    EXPECT_EQ(escrito.mid(142, 21), "33333333PDeclarante 3");
    pulsar(fichero->formulario(), "picContinuar");
  }
}

}  // namespace

// Values reach the statements only bound: twenty times the lines prepare no other statement text.
TEST(Fichero, AnImportOfTwoHundredLinesPreparesTheStatementsOfOneOfTen) {
  std::vector<std::size_t> textos;
  for (int lineas : {10, 200}) {
    Entorno e;
    QByteArray contenido;
    for (int i = 0; i < lineas; ++i) {
      const int dni = 10000000 + i;
      QStringList campos = LineaNueva;
      campos[0] = QString::number(dni) + QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[dni % 23]);
      campos[1] = QStringLiteral("Declarante %1").arg(i);
      campos[14] = QString::number(1000000 + i);
      contenido += linea(campos);
    }
    const QString ruta = e.carpeta.filePath("entrada.txt");
    escribir(ruta, contenido);
    auto* ventana = new frmZunoImpDeclarantes;
    const Formulario& f = ventana->formulario();
    f.control<QLabel>(u"lblFichero")->setText(ruta);
    ventana->show();
    Respuestas r({1});
    marcar(f.control(u"chkAutomatico"));
    pulsar(f, "picAceptar");
    EXPECT_EQ(f.control<QLabel>(u"lblNumImp")->text(), QString::number(lineas));
    pulsar(f, "picContinuar");
    EXPECT_EQ(e.crear("svrZuno.cZunoDeclarante").llamar("NumeroDeclarantes").toLong(), lineas);
    textos.push_back(dao::textosPreparados());
  }
  EXPECT_EQ(textos[1], textos[0]);
}

namespace {

// The files of a folder whose names begin with `nombre`, hidden ones too.
QStringList ficherosDe(const QString& carpeta, const QString& nombre) {
  QStringList f;
  for (const QString& n : QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (n.startsWith(nombre) || n.startsWith(u'.' + nombre)) f << n;
  return f;
}

// The export file window on the declarants of those codes, its file set to `ruta`.
frmZunoFicheroAExportar* exportacion(const QList<Long>& codigos, const QString& ruta) {
  plataforma::VariantArray a(0, static_cast<int>(codigos.size()) - 1);
  for (int i = 0; i < codigos.size(); ++i) a(i) = codigos[i];
  gExportaciones().vBufferDtes = a;
  auto* ventana = new frmZunoFicheroAExportar;
  ventana->formulario().control<QLabel>(u"lblFichero")->setText(ruta);
  ventana->show();
  return ventana;
}

}  // namespace

// An export over an earlier declarant file on a disk full at several levels:
// the window says the file was not written and why, naming it, the earlier
// file stays byte for byte with no part file beside it, and the export can be
// tried again; with room, the new file takes its place whole.
TEST(Fichero, AnExportOnAFullDiskKeepsTheEarlierFileAndSaysTheDiskIsFull) {
  Entorno e;
  tresDeclarantes(e);
  const QString ruta = e.carpeta.filePath("Declaran.txt");
  QByteArray anterior;
  for (int i = 0; i < 48; ++i) anterior += linea(LineaNueva);
  ASSERT_EQ(anterior.size(), 6816);
  escribir(ruta, anterior);
  frmZunoFicheroAExportar* ventana = exportacion({1, 2, 3}, ruta);
  const Formulario& f = ventana->formulario();
  for (const rlim_t libre : {rlim_t{0}, rlim_t{100}, rlim_t{3 * 142 - 1}}) {
    SCOPED_TRACE(libre);
    {
      Respuestas r({1, 1});
      const TopeFichero tope(libre);
      pulsar(f, "picAceptar");
      EXPECT_EQ(r.textos, (QStringList{"El fichero seleccionado existe. ¿Desea sobreescribirlo?",
                                       "Zuno no ha podido escribir el fichero " + QDir::toNativeSeparators(ruta) +
                                           ": el disco está lleno. Si ya existía, queda como estaba."}));
    }
    EXPECT_EQ(leer(ruta), anterior);
    EXPECT_EQ(ficherosDe(e.carpeta.path(), "Declaran.txt"), QStringList{"Declaran.txt"});
    EXPECT_FALSE(f.control(u"lblAviso")->isVisible());
    EXPECT_TRUE(f.control(u"picAceptar")->isVisible());
  }
  {
    Respuestas r({1});
    pulsar(f, "picAceptar");
  }
  EXPECT_EQ(leer(ruta).size(), 3 * 142);
  EXPECT_TRUE(leer(ruta).startsWith("33333333PDeclarante 3"));
  EXPECT_TRUE(f.control(u"lblAviso")->isVisible());
  pulsar(f, "picContinuar");
}

// An export over a declarant file of mode 0600, named itself or through a
// link: the new file keeps that mode, and the link stays with the file it
// leads to replaced.
TEST(Fichero, AnExportOverAFileOfMode0600KeepsTheModeAndALinkStays) {
  Entorno e;
  tresDeclarantes(e);
  QTemporaryDir fuera;
  const QString real = fuera.filePath("Declaran.txt"), enlace = e.carpeta.filePath("Declaran.txt");
  for (const bool porEnlace : {false, true}) {
    SCOPED_TRACE(porEnlace);
    const QString ruta = porEnlace ? enlace : real;
    escribir(real, linea(LineaNueva));
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0600), 0);
    if (porEnlace) {
      ASSERT_TRUE(QFile::link(real, enlace));
    }
    frmZunoFicheroAExportar* ventana = exportacion({1, 2, 3}, ruta);
    {
      Respuestas r({1});
      pulsar(ventana->formulario(), "picAceptar");
    }
    EXPECT_EQ(QFileInfo(ruta).isSymLink(), porEnlace);
    EXPECT_EQ(leer(real).size(), 3 * 142);
    struct stat estado {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &estado), 0);
    EXPECT_EQ(estado.st_mode & 0777, 0600u);
    EXPECT_EQ(ficherosDe(fuera.path(), "Declaran.txt"), QStringList{"Declaran.txt"});
    pulsar(ventana->formulario(), "picContinuar");
  }
}

// Texts the file cannot hold: a line break, a control, a letter or an emoji
// outside its code page. Each such declarant is left out and named with its
// field and the character; the others are exported and import back field for
// field. When every declarant chosen is left out, nothing is written.
TEST(Fichero, TextsTheFileCannotHoldLeaveTheirDeclarantOutNamedAndTheOthersExportWhole) {
  Entorno e;
  QList<Variant> salto = conocido, lodz = conocido, emoji = conocido, control = conocido, otro = conocido;
  salto[0] = "11111111H";
  salto[1] = "Peña\nNúñez, S.L.";
  lodz[0] = "22222222J";
  lodz[1] = "ŁÓDŹ BROWARY";
  emoji[0] = "33333333P";
  emoji[12] = "Zunbabal 🍺";
  control[0] = "44444444A";
  control[3] = QString("Mayor") + QChar(0x81);  // a byte the code page leaves undefined
  otro[0] = "55555555K";
  otro[1] = "Ibáñez € Œuvre";
  const QList<Long> codigos{e.declarante(salto), e.declarante(conocido), e.declarante(lodz), e.declarante(emoji),
                            e.declarante(control), e.declarante(otro)};
  const QString ruta = e.carpeta.filePath("salida.txt");
  frmZunoFicheroAExportar* ventana = exportacion(codigos, ruta);
  {
    Respuestas r({1});
    pulsar(ventana->formulario(), "picAceptar");
    EXPECT_EQ(r.textos, QStringList{
        "Estos declarantes no se han exportado:\n"
        "11111111H Peña Núñez, S.L.: su campo Nombre tiene un salto de línea u otro carácter de control, que el "
        "fichero no admite.\n"
        "22222222J ŁÓDŹ BROWARY: su campo Nombre tiene el carácter «Ł», que el fichero no admite.\n"
        "33333333P Peña Núñez, S.L.: su campo Nombre del municipio tiene el carácter «🍺», que el fichero no admite.\n"
        "44444444A Peña Núñez, S.L.: su campo Nombre de la vía pública tiene un salto de línea u otro carácter de control, que "
        "el fichero no admite."});
  }
  const QByteArray escrito = leer(ruta);
  EXPECT_EQ(escrito.size(), 2 * 142);
  EXPECT_FALSE(escrito.contains('?'));
  pulsar(ventana->formulario(), "picContinuar");

  // Every declarant chosen left out: the file stays as it was, and the window says so.
  frmZunoFicheroAExportar* nada = exportacion({codigos[0], codigos[2]}, ruta);
  {
    Respuestas r({1, 1});
    pulsar(nada->formulario(), "picAceptar");
    ASSERT_EQ(r.textos.size(), 2);
    EXPECT_TRUE(r.textos[1].startsWith("No se ha exportado ningún declarante: el fichero " +
                                       QDir::toNativeSeparators(ruta) + " queda como estaba.\n11111111H "))
        << r.textos[1].toStdString();
  }
  EXPECT_EQ(leer(ruta), escrito);
  EXPECT_FALSE(nada->formulario().control(u"lblAviso")->isVisible());
  EXPECT_TRUE(nada->formulario().control(u"picAceptar")->isVisible());
  pulsar(nada->formulario(), "picCancelar");

  Entorno destino;
  const Formulario& g = abrirImportacion(ruta)->formulario();
  EXPECT_EQ(mensajesSinEsperar(g, QString(), false), QStringList{});
  EXPECT_EQ(g.control<QLabel>(u"lblNumImp")->text(), "2");
  EXPECT_EQ(g.control<QLabel>(u"lblNumInc")->text(), "0");
  for (const QList<Variant>& d : {conocido, otro}) {
    const Long nuevo = destino.crear("svrZuno.cZunoDeclarante").llamar("NifRepetido", {d[0]}).toLong();
    ASSERT_NE(nuevo, 0) << d[0].toString().toStdString();
    const plataforma::VariantArray leido = destino.cargar(nuevo).array();
    for (int k = 1; k <= 15; ++k)
      EXPECT_TRUE(leido(k) == d[k - 1]) << "slot " << k << " " << leido(k).toString().toStdString();
  }
  pulsar(g, "picContinuar");
}

// A file to import that is no regular file (a FIFO, a link to a device) or
// is larger than any declarant file is not read: the import ends at once,
// saying why and naming it, and nothing is imported.
TEST(Fichero, AnImportFromAnythingButARegularFileOfADeclarantFilesSizeEndsAtOnceSayingWhy) {
  const struct {
    const char* caso;
    const char* dicho;
  } casos[] = {
      {"fifo", " porque no es un fichero normal. Elija el fichero de declarantes."},
      {"link to /dev/zero", " porque no es un fichero normal. Elija el fichero de declarantes."},
      {"larger than the limit", ": un fichero de declarantes no pasa de 16777216 bytes. Elija el fichero de declarantes."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString caso = QString::fromLatin1(c.caso);
    Entorno e;
    const QString ruta = e.carpeta.filePath("entrada.txt");
    if (caso == "fifo") ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    else if (caso == "link to /dev/zero") ASSERT_TRUE(QFile::link("/dev/zero", ruta));
    else {
      escribir(ruta, linea(LineaNueva));
      ASSERT_TRUE(QFile::resize(ruta, TopeFicheroDeclarantes + 1));
    }
    const Formulario& f = abrirImportacion(ruta)->formulario();
    EXPECT_EQ(mensajesSinEsperar(f, caso == "fifo" ? ruta : QString(), false),
              QStringList{"Zuno no lee " + QDir::toNativeSeparators(ruta) + QString::fromUtf8(c.dicho)});
    EXPECT_EQ(e.crear("svrZuno.cZunoDeclarante").llamar("NumeroDeclarantes").toLong(), 0);
    EXPECT_FALSE(f.control(u"picContinuar")->isVisible());
    EXPECT_TRUE(f.control(u"picAceptar")->isVisible());
    pulsar(f, "picCancelar");
  }
}

// The save dialog of the export gives a name typed without an extension the
// extension ".txt", and one typed with its own keeps it.
TEST(Fichero, TheExportsFileChoiceGivesANameWithoutExtensionTxt) {
  Entorno e;
  tresDeclarantes(e);
  frmZunoFicheroAExportar* ventana = exportacion({1, 2, 3}, e.carpeta.filePath("Declaran.txt"));
  const Formulario& f = ventana->formulario();
  const auto [titulo, elegidos] = explorar(f, "salida");
  EXPECT_EQ(titulo, "Cambiar fichero de salida");
  EXPECT_EQ(elegidos, QStringList{e.carpeta.filePath("salida.txt")});
  EXPECT_EQ(f.control<QLabel>(u"lblFichero")->text(), e.carpeta.filePath("salida.txt"));
  explorar(f, "salida.dat");
  EXPECT_EQ(f.control<QLabel>(u"lblFichero")->text(), e.carpeta.filePath("salida.dat"));
  pulsar(f, "picAceptar");
  EXPECT_EQ(leer(e.carpeta.filePath("salida.dat")).size(), 3 * 142);
  EXPECT_FALSE(QFile::exists(e.carpeta.filePath("salida")));
  pulsar(f, "picContinuar");
}

// The import's file choice opens a name typed without an extension as the
// ".txt" file beside it, as the export's does; one typed with its own keeps it.
TEST(Fichero, TheImportsFileChoiceOpensANameWithoutExtensionAsItsTxtFile) {
  Entorno e;
  for (const char* nombre : {"prueba.txt", "prueba.dat"}) escribir(e.carpeta.filePath(nombre), linea(LineaNueva));
  auto* ventana = new frmZunoImpDeclarantes;
  const Formulario& f = ventana->formulario();
  ventana->show();
  auto* fichero = f.control<QLabel>(u"lblFichero");
  fichero->setText(e.carpeta.filePath("Declaran.txt"));
  EXPECT_EQ(explorar(f, "prueba").second, QStringList{e.carpeta.filePath("prueba.txt")});
  EXPECT_EQ(fichero->text(), e.carpeta.filePath("prueba.txt"));
  explorar(f, "prueba.dat");
  EXPECT_EQ(fichero->text(), e.carpeta.filePath("prueba.dat"));
  explorar(f, "prueba");
  pulsar(f, "picAceptar");
  EXPECT_EQ(f.control<QLabel>(u"lblNumImp")->text(), "1");
  pulsar(f, "picContinuar");
}

// The program's databases, by their names or through a link, are never the
// export's file: chosen in the dialog they are refused and the path stays;
// a path that leads to one is refused before the overwrite question. Both
// databases stay byte for byte, and the declarants are all there.
TEST(Fichero, AnExportToTheProgramsDatabaseByItsNameOrALinkIsRefusedAndTheDatabaseStaysWhole) {
  Entorno e;
  tresDeclarantes(e);
  const SinModales sinInformes("frmZunoGestErrores");
  const QString enlace = e.carpeta.filePath("enlace.txt");
  ASSERT_TRUE(QFile::link(e.mod, enlace));
  const QByteArray modificacion = leer(e.mod), lectura = leer(e.lec);
  const QString propuesto = e.carpeta.filePath("Declaran.txt");
  for (const QString& ruta : {e.mod, enlace, e.lec}) {
    SCOPED_TRACE(ruta.toStdString());
    const Formulario& f = exportacion({1, 2, 3}, propuesto)->formulario();
    {
      Respuestas r({1});
      const QStringList elegidos = explorar(f, ruta).second;
      ASSERT_EQ(elegidos.size(), 1);
      EXPECT_EQ(r.textos, QStringList{"El fichero " + QDir::toNativeSeparators(elegidos[0]) +
                                      " es uno de los ficheros de datos del propio programa: Zuno no lo sobreescribe. "
                                      "Elija otro fichero."});
    }
    EXPECT_EQ(f.control<QLabel>(u"lblFichero")->text(), propuesto);
    f.control<QLabel>(u"lblFichero")->setText(ruta);
    {
      Respuestas r({1, 1});
      pulsar(f, "picAceptar");
      EXPECT_EQ(r.textos, QStringList{"El fichero " + QDir::toNativeSeparators(ruta) +
                                      " es uno de los ficheros de datos del propio programa: Zuno no lo sobreescribe. "
                                      "Elija otro fichero."});
    }
    EXPECT_TRUE(f.control(u"picAceptar")->isVisible());
    EXPECT_FALSE(f.control(u"lblAviso")->isVisible());
    pulsar(f, "picCancelar");
  }
  EXPECT_EQ(leer(e.mod), modificacion);
  EXPECT_EQ(leer(e.lec), lectura);
  EXPECT_TRUE(QFileInfo(enlace).isSymLink());
  EXPECT_EQ(e.crear("svrZuno.cZunoDeclarante").llamar("NumeroDeclarantes").toLong(), 3);
}

// Blanks in front of a text are part of it: an export and an import give
// them back; only the blanks that pad a field to its width go.
TEST(Fichero, BlanksInFrontOfATextComeBackFromAnExportAndAnImport) {
  Entorno origen;
  QList<Variant> conBlancos = conocido;
  conBlancos[1] = "  Peña Núñez, S.L.";
  conBlancos[3] = " Mayor";
  conBlancos[5] = " B";
  conBlancos[12] = "   Zunbabal";
  const Long codigo = origen.declarante(conBlancos);
  const QString ruta = origen.carpeta.filePath("salida.txt");
  const Formulario& f = exportacion({codigo}, ruta)->formulario();
  pulsar(f, "picAceptar");
  ASSERT_EQ(leer(ruta).mid(9, 20), "  Pe\xF1" "a N\xFA\xF1" "ez, S.L.  ");
  pulsar(f, "picContinuar");

  Entorno destino;
  const Formulario& g = abrirImportacion(ruta)->formulario();
  EXPECT_EQ(mensajesSinEsperar(g, QString(), false), QStringList{});
  EXPECT_EQ(g.control<QLabel>(u"lblNumImp")->text(), "1");
  const Long nuevo = destino.crear("svrZuno.cZunoDeclarante").llamar("NifRepetido", {"12345678Z"}).toLong();
  ASSERT_NE(nuevo, 0);
  const plataforma::VariantArray leido = destino.cargar(nuevo).array();
  for (int k = 1; k <= 15; ++k)
    EXPECT_TRUE(leido(k) == conBlancos[k - 1]) << "slot " << k << " \"" << leido(k).toString().toStdString() << '"';
  pulsar(g, "picContinuar");
}
