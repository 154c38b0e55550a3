#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTest>

#include "Entorno.h"
#include "declarants/Exportar.h"
#include "declarants/frmZunoExportarFichero.h"
#include "declarants/frmZunoImportar.h"
#include "variant/VariantArray.h"
#include "ventanas/CajaImagen.h"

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

// A click on a check box's square.
void marcar(QWidget* casilla) { QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(8, casilla->height() / 2)); }

void pulsar(const Formulario& f, const char* boton) {
  QTest::mouseClick(f.control(QString::fromLatin1(boton)), Qt::LeftButton);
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
  EXPECT_TRUE(f.control(u"picContinuar")->isVisible());
  EXPECT_FALSE(f.control(u"picAceptar")->isVisible());
  pulsar(f, "picContinuar");

  Entorno destino;
  auto* importar = new frmZunoImpDeclarantes;
  const Formulario& g = importar->formulario();
  g.control<QLabel>(u"lblFichero")->setText(ruta);
  importar->show();
  pulsar(g, "picAceptar");
  EXPECT_EQ(g.control<QLabel>(u"lblNumImp")->text(), "1");
  EXPECT_EQ(g.control<QLabel>(u"lblNumTot")->text(), "1");
  EXPECT_FALSE(g.control(u"lblFicheroErrores")->isVisible());
  const Long nuevo = destino.crear("svrZuno.cZunoDeclarante").llamar("NifRepetido", {"12345678Z"}).toLong();
  ASSERT_NE(nuevo, 0);
  const plataforma::VariantArray leido = destino.cargar(nuevo).array();
  for (int k = 1; k <= 15; ++k) EXPECT_TRUE(leido(k) == conocido[k - 1]) << "slot " << k << " " << leido(k).toString().toStdString();
  pulsar(g, "picContinuar");
}

TEST(Fichero, ANumberTooWideLeavesItsDeclarantOutAndADeclinedOverwriteIsNotAnnouncedAsFinished) {
  Entorno e;
  QList<Variant> ancho = conocido;
  ancho[0] = "11111111H";
  ancho[14] = Long(12345678);  // eight digits in a field of seven
  plataforma::VariantArray codigos(0, 1);
  codigos(0) = e.declarante(ancho);
  codigos(1) = e.declarante(conocido);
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
    EXPECT_TRUE(r.textos[1].endsWith("\n11111111H: Telefono")) << r.textos[1].toStdString();
  }
  const QByteArray escrito = leer(ruta);
  EXPECT_EQ(escrito.size(), 142);
  EXPECT_TRUE(escrito.startsWith("12345678Z"));
  EXPECT_TRUE(f.control(u"lblAviso")->isVisible());
  pulsar(f, "picContinuar");
}

TEST(Fichero, AnImportCountsStoresAndLogsEveryLine) {
  Entorno e;
  e.declarante({"11111111H", "Existente", "CL", "Vieja", Long(1), "", "", "", "", std::uint8_t(20), Long(20001),
                Integer(7), "Zunbabal", Integer(943), Long(1)});
  const QStringList bueno = {"22222222J", "Ana", "CL", "Mayor", "00007", "", "", "", "", "20", "20001", "069",
                             "Zunbabal", "943", "0123456"};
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
    EXPECT_EQ(QString::fromUtf8(leer(e.carpeta.filePath("Errores.log"))),
              "Linea 3 - NIF 12345678Z: La línea tiene 14 caracteres y un declarante ocupa 140: no se puede leer\r\n"
              "Linea 4 - NIF 44444444A: Falta el nombre del declarante\r\n"
              "Linea 4 - NIF 44444444A: El código de municipio debe ser numérico.\r\n"
              "Linea 4 - NIF 44444444A: El Número de Teléfono debe ser numérico\r\n");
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
  QString titulo;
  AlAbrirse<QFileDialog>([&](QFileDialog* d) {
    titulo = d->windowTitle();
    d->selectFile(ruta);
    static_cast<QDialog*>(d)->accept();
  });
  pulsar(f, "picExplorar");
  EXPECT_EQ(titulo, "Abrir fichero de declarantes");
  EXPECT_EQ(f.control<QLabel>(u"lblFichero")->text(), ruta);
  pulsar(f, "picAceptar");
  EXPECT_EQ(f.control<QLabel>(u"lblNumImp")->text(), "1");
  EXPECT_TRUE(f.control(u"picContinuar")->isVisible());
  EXPECT_TRUE(f.control(u"lblAviso")->isVisible());
  pulsar(f, "picContinuar");
}

}  // namespace
