/*
 * Runs the program's online update check against an HTTP server on loopback, with a URL handler in
 * the browser's place, and looks at the windows, state and files it leaves. The fixture writes the
 * server's address into the read database and has the global update object load it; a test then
 * sets the server's answer and runs the check while watchers answer the modal windows. These tests
 * run once for each language base. Two plain tests at the end read INI keys and the saved setting
 * directly.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <optional>

#include "AplicacionQt.h"
#include "BasesServicios.h"
#include "DiscoLleno.h"
#include "VentanasModales.h"
#include "RelojAtrasado.h"
#include "servicios/Cadenas.h"
#include "shell/ActOnline.h"
#include "shell/frmZunoInicio.h"
#include "ventanas/Errores.h"

namespace {

// An HTTP server on loopback that answers every request with one descriptor.
class ServidorPrueba : public QObject {
 public:
  ServidorPrueba() {
    // No port is given, so the system picks a free one, and direccion() reads it back.
    servidor_.listen(QHostAddress::LocalHost);
    connect(&servidor_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = servidor_.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [this, s] {
          // A request can come in pieces, so the bytes gather until the blank line that ends the
          // headers. The buffer is shared by the connections, so requests have to come one at a
          // time.
          recibido_ += s->readAll();
          if (!recibido_.contains("\r\n\r\n")) return;
          peticiones << QString::fromLatin1(recibido_.left(recibido_.indexOf("\r\n")));
          recibido_.clear();
          // The length announced is that of the whole body even when it trickles, so the client
          // knows that the answer is incomplete until the last byte.
          s->write("HTTP/1.1 " + estado + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                   QByteArray::number(cuerpo.size()) + "\r\nConnection: close\r\n\r\n");
          if (goteoMs == 0) {
            s->write(cuerpo);
            s->disconnectFromHost();
            return;
          }
          // The body one byte at a time, each after the last.
          auto* goteo = new QTimer(s);
          // The count lives in the lambda, so each connection has its own. With a body of 3 bytes
          // the ticks send positions 0, 1 and 2; after the third the count is 3 and the connection
          // closes. The timer is a child of the socket and goes with it.
          connect(goteo, &QTimer::timeout, s, [this, s, goteo, enviados = qsizetype(0)]() mutable {
            s->write(cuerpo.mid(enviados++, 1));
            if (enviados < cuerpo.size()) return;
            goteo->stop();
            s->disconnectFromHost();
          });
          goteo->start(goteoMs);
        });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }

  // The update address as the library gives it: in capitals.
  QString direccion() const { return QStringLiteral("HTTP://127.0.0.1:%1/ZUNO/VERSION.ASP").arg(servidor_.serverPort()); }
  // SetUp has already stored the address when a test calls this, so the check still goes to the
  // old port, where nothing listens any more.
  void cerrar() { servidor_.close(); }

  QByteArray estado = "200 OK";
  QByteArray cuerpo;
  int goteoMs = 0;  // when not 0, the body is sent one byte each so many milliseconds
  QStringList peticiones;

 private:
  QTcpServer servidor_;
  QByteArray recibido_;
};

// Stands in for the browser: takes the addresses handed to it.
class Navegador : public QObject {
  Q_OBJECT
 public:
  // Qt calls the handler by its name, so abrir has to stay invokable and take one QUrl.
  Navegador() {
    QDesktopServices::setUrlHandler("http", this, "abrir");
    QDesktopServices::setUrlHandler("https", this, "abrir");
  }
  // The registration holds for the whole process, so it is taken back before the object goes.
  ~Navegador() override {
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
  }
  Q_INVOKABLE void abrir(const QUrl& url) { abiertas << url; }
  QList<QUrl> abiertas;
};

// The version goes in just as given, so a test can pass blanks around it or leave a part out, as
// in "3.40".
QByteArray descriptor(const char* version, const char* url = "http://descargas.zuno.invalid/Zuno.exe",
                      const char* descripcion = "Nueva versión, con los modelos de 2019") {
  return QByteArray("[informacion]\r\ncurrentversion=") + version + "\r\ndownloadurl=" + url +
         "\r\ndescripcion=" + QByteArray(descripcion) + "\r\n";
}

// The parameter is the language base, 0 or 1000, which is added to a string's number: text 571 is
// read as 571 or as 1571.
class Actualizacion : public ::testing::TestWithParam<Integer> {
 protected:
  void SetUp() override {
    contexto().BaseIdioma = GetParam();
    // Stored in lower case, so a request that arrives for /ZUNO/VERSION.ASP shows that the address
    // went through the library, which gives it in capitals. It has to be stored before
    // ObtenerURLAct reads it.
    bases.ejecutar(bases.lec, {QStringLiteral("update T00_GENERAL set T00_URLACT = '%1'")
                                   .arg(servidor.direccion().toLower())});
    // The object is global, so it is made anew first; otherwise a ComVer of 1 or a shortened
    // deadline would pass from one test to the next.
    a = cZunoActOnline();
    a.ObtenerURLAct();
    // The program counts as version 3.40.1, against which the versions offered are compared.
    a.ProgVer1 = "3";
    a.ProgVer2 = "40";
    a.ProgVer3 = "1";
    a.ActFile = bases.carpeta.filePath("Zuno");
    a.ActOnline = 1;
  }

  QString idioma() const { return GetParam() == 0 ? "c" : "e"; }
  QString fichero(const char* nombre) const { return bases.carpeta.filePath(nombre); }

  // Runs the check; `ventana` answers the update window when it shows.
  bool comprobar(bool desdePreferencias, std::function<void(FrmZunoVersionCheck*)> ventana = {}) {
    SiSeAbre<> respuesta("FrmZunoVersionCheck", [&](QWidget* w) {
      if (ventana) ventana(static_cast<FrmZunoVersionCheck*>(w));
      // Closes the window when `ventana` has left it open, since the check waits until it closes.
      if (w->isVisible()) static_cast<QDialog*>(w)->accept();
    });
    // True means that the program has to end, as after a click on the download address.
    const bool terminar = ComprobarActualizacion(desdePreferencias);
    vistaVersion = respuesta.vista();
    return terminar;
  }

  // While it lives, an update window that shows fails the test and is closed.
  static SiSeAbre<> sinOferta() {
    // The caller has to keep the result in a variable; otherwise it is destroyed at once and
    // watches nothing.
    return SiSeAbre<>("FrmZunoVersionCheck", [](QWidget* w) {
      ADD_FAILURE() << "the update window showed";
      static_cast<QDialog*>(w)->reject();
    });
  }

  // Runs a check that ends in the no-connection window; answers its caption and texts.
  QStringList sinConexion(std::function<void(frmZunoSinConexion*)> ventana = {}) {
    QStringList textos;
    SiSeAbre<> respuesta("frmZunoSinConexion", [&](QWidget* w) {
      auto* v = static_cast<frmZunoSinConexion*>(w);
      // The texts are copied while the window is open. If it never shows, the list stays empty and
      // the vista() check below fails.
      textos << v->windowTitle() << v->formulario().control<QLabel>(u"lblTituloC")->text()
             << v->formulario().control<QLabel>(u"lblTituloE")->text();
      EXPECT_TRUE(v->windowFlags() & Qt::WindowStaysOnTopHint);
      if (ventana) ventana(v);
      // Clicked after `ventana`, so that a box ticked there is already set when the window closes.
      v->formulario().control<QPushButton>(u"CmdContinuar")->click();
    });
    const SiSeAbre<> oferta = sinOferta();
    EXPECT_FALSE(ComprobarActualizacion(false));
    EXPECT_TRUE(respuesta.vista());
    return textos;
  }

  BasesServicios bases;
  ServidorPrueba servidor;
  Navegador navegador;
  // The same object that ComprobarActualizacion works on: what a test sets here steers the check,
  // and SitAct and ComVer tell how it went.
  cZunoActOnline& a = gActOnline();
  bool vistaVersion = false;
};

// The blanks around the version do not count, so " 3.40.1 " equals the program's own 3.40.1.
TEST_P(Actualizacion, TheSameVersionShowsNothingAtStart) {
  servidor.cuerpo = descriptor(" 3.40.1 ");
  EXPECT_FALSE(comprobar(false));
  EXPECT_FALSE(vistaVersion);
  EXPECT_EQ(servidor.peticiones, QStringList{"GET /ZUNO/VERSION.ASP?Programa=Zuno&idioma=" + idioma() + " HTTP/1.1"});
  // SitAct is 3 once a descriptor has been read; further tests find 1 for no connection and 4 for
  // an answer that is no descriptor.
  EXPECT_EQ(a.SitAct, 3);
  EXPECT_EQ(a.ComVer, 0);
  EXPECT_TRUE(QFile::exists(fichero("version.ini")));
}

// With the same version the check opens no window at start, but from the preferences the user gets
// one with the download button off.
TEST_P(Actualizacion, FromThePreferencesTheWindowShowsWithoutDownload) {
  servidor.cuerpo = descriptor("3.40.1");
  EXPECT_FALSE(comprobar(true, [](FrmZunoVersionCheck* v) {
    const Formulario& f = v->formulario();
    EXPECT_FALSE(f.control<QPushButton>(u"CmdActualizar")->isEnabled());
    EXPECT_EQ(f.control<QLabel>(u"LblActual")->text(), "3.40.1");
    EXPECT_EQ(f.control<QLabel>(u"LblDisponible")->text(), "3.40.1");
    EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Actualizar versión"));
  }));
  EXPECT_TRUE(vistaVersion);
  EXPECT_EQ(a.SitAct, 3);
}

TEST_P(Actualizacion, AnotherVersionOffersTheDownload) {
  // Any difference is an offer, not just a higher number: 3.39.9 is lower, and 3.040.1 differs
  // only because "040" and "40" are not the same text.
  for (const char* ofrecida : {"3.41.0", "3.39.9", "3.040.1"}) {
    servidor.cuerpo = descriptor(ofrecida);
    EXPECT_FALSE(comprobar(false, [&](FrmZunoVersionCheck* v) {
      const Formulario& f = v->formulario();
      EXPECT_EQ(f.control<QLabel>(u"LblDisponible")->text(), ofrecida);
      EXPECT_EQ(f.control<QLineEdit>(u"TxtUrl")->text(), "http://descargas.zuno.invalid/Zuno.exe");
      EXPECT_EQ(f.control<QLineEdit>(u"TxtPath")->text(), a.ActFile);
      EXPECT_EQ(f.control<QPlainTextEdit>(u"TxtInfo")->toPlainText(),
                QString::fromUtf8("Nueva versión, con los modelos de 2019"));
      f.control<QPushButton>(u"CmdActualizar")->click();
      // The button closes the window itself, so comprobar has nothing left to accept.
      EXPECT_FALSE(v->isVisible());
    }));
    EXPECT_TRUE(vistaVersion) << ofrecida;
    EXPECT_EQ(a.ComVer, 1);
  }
  EXPECT_EQ(navegador.abiertas.size(), 3);
  EXPECT_EQ(navegador.abiertas.value(0), QUrl("http://descargas.zuno.invalid/Zuno.exe"));
  QFile pagina(fichero("temphtm.HTM"));
  ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
  EXPECT_EQ(pagina.readAll(),
            "<HTML>  <BODY ONLOAD='document.formulario.submit();'>  <FORM NAME='formulario' "
            "action='http://descargas.zuno.invalid/Zuno.exe' method=post>  </FORM></BODY> </HTML>");

  // A difference found once still counts when the same version is offered later.
  servidor.cuerpo = descriptor("3.40.1");
  // ComVer is still 1 from the loop, as SetUp makes the object anew only between tests.
  comprobar(false);
  EXPECT_TRUE(vistaVersion);
}

// The address box and the button both open the browser, but only the click on the address makes
// the check answer true.
TEST_P(Actualizacion, ClickingTheAddressHandsItOverAndEndsTheProgram) {
  servidor.cuerpo = descriptor("4.0.0");
  EXPECT_TRUE(comprobar(false, [](FrmZunoVersionCheck* v) {
    QTest::mouseClick(v->formulario().control<QLineEdit>(u"TxtUrl"), Qt::LeftButton);
  }));
  EXPECT_EQ(navegador.abiertas, QList<QUrl>{QUrl("http://descargas.zuno.invalid/Zuno.exe")});
}

TEST_P(Actualizacion, TheDownloadAddressIsData) {
  servidor.cuerpo = descriptor("4.0.0", "https://d.zuno.invalid/a?b='x'&c=<y>\"z\"");
  comprobar(false, [](FrmZunoVersionCheck* v) { v->formulario().control<QPushButton>(u"CmdActualizar")->click(); });
  ASSERT_EQ(navegador.abiertas.size(), 1);
  EXPECT_EQ(navegador.abiertas[0].host(), "d.zuno.invalid");
  QFile pagina(fichero("temphtm.HTM"));
  ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
  const QByteArray html = pagina.readAll();
  // The 8 skips the length of action=' so that the text starts at the address. The cut at the next
  // quote would come too soon if a quote of the address had reached the page as it is.
  const QByteArray accion = html.mid(html.indexOf("action='") + 8);
  // Quotes and ampersands become HTML entities, while angle brackets and double quotes are
  // percent-encoded: 'x' turns into &#39;x&#39; and <y> into %3Cy%3E.
  EXPECT_EQ(accion.left(accion.indexOf('\'')), "https://d.zuno.invalid/a?b=&#39;x&#39;&amp;c=%3Cy%3E%22z%22");
  // Closed before the loop removes the file, which some systems refuse while it is open.
  pagina.close();

  // Two schemes that are not for the web, a name without a scheme and an address without a host:
  // each is refused with a message that names it.
  for (const char* otra : {"file:///etc/passwd", "javascript:alert(1)", "zuno.exe", "http://"}) {
    // The page of the accepted address, left in place, would make the check that no page was
    // written fail.
    QFile::remove(fichero("temphtm.HTM"));
    servidor.cuerpo = descriptor("4.0.0", otra);
    QString aviso;
    comprobar(false, [&](FrmZunoVersionCheck* v) {
      // The message opens inside the click, while the update window is still up, so it needs a
      // watcher of its own here.
      SiSeAbre<> respuesta("frmZunoMsgBox", [&](QWidget* m) {
        aviso = TextoDelMensaje(m);
        static_cast<frmZunoMsgBox*>(m)->Aceptar();
      });
      v->formulario().control<QPushButton>(u"CmdActualizar")->click();
    });
    EXPECT_TRUE(aviso.contains(QString::fromUtf8(otra))) << otra;
    EXPECT_FALSE(QFile::exists(fichero("temphtm.HTM"))) << otra;
  }
  EXPECT_EQ(navegador.abiertas.size(), 1);
}

// The offer shows the rows of its design and names where the download comes
// from before anything is opened: the address from its start, where its host
// stands, the whole address in its tooltip.
TEST_P(Actualizacion, TheOfferShowsItsRowsAndTheDownloadAddressFromItsStart) {
  const QByteArray largo =
      "www.hacienda.lorvena.eus.descargas.oficiales.programas.actualizaciones.version.zunos.seguro.evil.example";
  // `servidor` is the host that the browser has to get. In the second case descargas.zuno.invalid
  // stands before the @ and is only user information, so the host is evil.example; in the third
  // the ü gives the ASCII form xn--bcher-kva.example. That literal is split after \xbc because the
  // c of "cher" would be read as one more hex digit.
  const struct {
    QByteArray direccion;
    QByteArray servidor;
  } casos[] = {
      {"https://evil.example/zuno.exe", "evil.example"},
      {"https://descargas.zuno.invalid@evil.example/" + QByteArray(300, 'a') + "/zuno.exe", "evil.example"},
      {"https://b\xc3\xbc" "cher.example/zuno.exe", "xn--bcher-kva.example"},
      {"https://" + largo + "/zuno.exe", largo},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.servidor.constData());
    servidor.cuerpo = descriptor("99.0.1", c.direccion.constData());
    comprobar(false, [&](FrmZunoVersionCheck* v) {
      // Holds in each round because the round before took its address out of the list.
      EXPECT_TRUE(navegador.abiertas.isEmpty());
      const Formulario& f = v->formulario();
      QStringList rotulos;
      // Captions have names in lower case "lbl" and values in "Lbl"; the comparison minds case, so
      // the values stay out.
      for (const QLabel* l : v->findChildren<QLabel*>())
        if (l->objectName().startsWith(u"lbl")) rotulos << l->text();
      EXPECT_EQ(rotulos, (QStringList{"ACTUALIZAR VERSIÓN", "Oraingoa / Actual", "Erabilgarria / Disponible",
                                      "Argibideak / Información", "Deskarga helbidea / Dirección de descarga",
                                      "Fitxategia / Fichero"}));
      auto* url = f.control<QLineEdit>(u"TxtUrl");
      EXPECT_EQ(url->text(), QString::fromUtf8(c.direccion));
      EXPECT_EQ(url->cursorPosition(), 0);  // its start, host included, is what the box shows
      // The tooltip is read back as HTML, so characters escaped for it compare equal to those of
      // the address.
      EXPECT_EQ(QTextDocumentFragment::fromHtml(url->toolTip()).toPlainText(), QString::fromUtf8(c.direccion));
      EXPECT_EQ(f.control<QLabel>(u"LblDisponible")->text(), "99.0.1");
      f.control<QPushButton>(u"CmdActualizar")->click();
    });
    EXPECT_TRUE(vistaVersion);
    ASSERT_FALSE(navegador.abiertas.isEmpty());
    // FullyEncoded gives the host in ASCII form, as the case table has it; the default would give
    // back the ü.
    EXPECT_EQ(navegador.abiertas.takeLast().host(QUrl::FullyEncoded), QString::fromLatin1(c.servidor));
  }
}

// A server that trickles its answer holds the check no longer than the
// deadline of the whole download: then it is no connection.
TEST_P(Actualizacion, ATricklingServerHoldsTheCheckOnlyUntilTheDeadline) {
  // At one byte each 300 ms at most six arrive in 2000 ms, so the deadline falls inside the body.
  // Bytes keep coming all the while, so a limit on silence alone would not end the download.
  a.PlazoDescargaMs = 2000;
  servidor.goteoMs = 300;  // the whole answer would take half a minute
  servidor.cuerpo = descriptor("4.0.0");
  sinConexion();
  EXPECT_EQ(a.SitAct, 1);
  EXPECT_FALSE(QFile::exists(fichero("version.ini")));
}

// The same at start: the splash goes on to the main window after the deadline.
TEST_P(Actualizacion, TheSplashGoesOnAfterTheDeadlineOfATricklingServer) {
  a.PlazoDescargaMs = 2000;
  servidor.goteoMs = 300;
  servidor.cuerpo = descriptor("4.0.0");
  frmZunoInicio inicio;
  bool buscando = false;
  SiSeAbre<> respuesta("frmZunoSinConexion", [&](QWidget* w) {
    // Read while the no-connection window is up: the label shows during the check and has to be
    // hidden once Cargar returns.
    buscando = inicio.formulario().control(u"LblAct")->isVisible();
    static_cast<frmZunoSinConexion*>(w)->formulario().control<QPushButton>(u"CmdContinuar")->click();
  });
  const SiSeAbre<> oferta = sinOferta();
  EXPECT_TRUE(inicio.Cargar());
  EXPECT_TRUE(respuesta.vista());
  EXPECT_TRUE(buscando);
  EXPECT_FALSE(inicio.formulario().control(u"LblAct")->isVisible());
  EXPECT_EQ(a.SitAct, 1);
}

// A clock set back an hour during the check holds the splash no longer: the
// main window comes after the usual wait of 3 to 4 seconds. A wait on the
// wall clock would last the hour; the test ends it after 6 seconds.
TEST_P(Actualizacion, AClockSetBackAnHourDuringTheCheckHoldsTheSplashOnlyItsUsualWait) {
  servidor.cerrar();
  // Empty until the no-connection window shows, so that the clock goes back in the middle of the
  // check; declared out here, it keeps the clock back until the test ends.
  std::optional<RelojAtrasado> atrasado;
  frmZunoInicio inicio;
  SiSeAbre<> respuesta("frmZunoSinConexion", [&](QWidget* w) {
    atrasado.emplace(3600);
    static_cast<frmZunoSinConexion*>(w)->formulario().control<QPushButton>(u"CmdContinuar")->click();
  });
  const SiSeAbre<> oferta = sinOferta();
  bool cortada = false;
  QTimer tope;
  tope.setSingleShot(true);
  QObject::connect(&tope, &QTimer::timeout, [&] {
    cortada = true;
    // Leaves the event loop, so that a splash still waiting returns and the test can fail instead
    // of hanging.
    QCoreApplication::exit();
  });
  tope.start(6000);
  // Runs on a monotonic clock, so the hour set back does not enter the time measured.
  QElapsedTimer espera;
  espera.start();
  EXPECT_TRUE(inicio.Cargar());
  EXPECT_TRUE(respuesta.vista());
  EXPECT_FALSE(cortada) << "the splash waited on the clock set back";
  EXPECT_GE(espera.elapsed(), 3000);
}

// An answer larger than a descriptor may be (64 KB) is no descriptor, even
// when a whole one stands in front: nothing is written, and the data error
// says it is too large, in both languages. One of exactly 64 KB is taken.
TEST_P(Actualizacion, AnAnswerAboveTheCapWritesNothingAndIsToldTooLarge) {
  constexpr qsizetype Tope = 64 * 1024;
  const QByteArray valido = descriptor("4.0.0");
  // One byte above the cap, 1 MB and 20 MB.
  for (const qsizetype tamano : {Tope + 1, qsizetype(1) << 20, qsizetype(20) << 20}) {
    // The descriptor ends with a line break, so the filler is one long line that starts with ';',
    // a comment in an INI file. Only the size can make the answer wrong.
    servidor.cuerpo = valido + QByteArray(tamano - valido.size(), ';');
    EXPECT_EQ(sinConexion(),
              (QStringList{"Datos erróneos / Datu okerrak dira",
                           "La respuesta del servidor de actualizaciones es demasiado grande (más de 65536 bytes) "
                           "para ser un fichero de versión.",
                           "Eguneratze-zerbitzariaren erantzuna handiegia da (65536 byte baino gehiago) "
                           "bertsio-fitxategi bat izateko."}))
        << tamano;
    EXPECT_EQ(a.SitAct, 4) << tamano;
    EXPECT_FALSE(QFile::exists(fichero("version.ini"))) << tamano;
  }
  // The accepted size comes last because it leaves a version.ini, which the checks in the loop
  // must not find.
  servidor.cuerpo = valido + QByteArray(Tope - valido.size(), ';');
  comprobar(false);
  EXPECT_TRUE(vistaVersion);
  EXPECT_EQ(a.SitAct, 3);
  EXPECT_EQ(QFileInfo(fichero("version.ini")).size(), Tope);
}

// A link in the descriptor's place is taken away, not written through.
TEST_P(Actualizacion, ALinkAsTheDescriptorIsNotWrittenThrough) {
  QTemporaryDir fuera;
  const QString ajeno = fuera.filePath("ajeno.ini"), nadie = fuera.filePath("nadie.ini");
  QFile f(ajeno);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("de otro\n");
  f.close();
  servidor.cuerpo = descriptor("3.40.1");
  // The first target exists and must keep its text; the second does not, and a write through the
  // link would create it.
  for (const QString& destino : {ajeno, nadie}) {
    ASSERT_TRUE(QFile::link(destino, fichero("version.ini")));
    comprobar(false);
    EXPECT_EQ(a.SitAct, 3) << destino.toStdString();
    EXPECT_FALSE(QFileInfo(fichero("version.ini")).isSymLink());
    // By now version.ini is a plain file, and a link cannot be made where a file stands.
    ASSERT_TRUE(QFile::remove(fichero("version.ini")));
  }
  EXPECT_FALSE(QFile::exists(nadie));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "de otro\n");
}

// The descriptor, and the hand-off page of a download, on a full disk: each
// is told naming it, the earlier one stays byte for byte, as the message
// says, and no part of the new one is left.
TEST_P(Actualizacion, ADescriptorOrAHandOffPageOnAFullDiskKeepsTheEarlierOneAsTold) {
  const auto lleno = [&](const char* nombre) {
    // Both texts go in with one call, so a % in the path is not taken for a place to fill.
    return Cadena(571 + GetParam()).arg(QDir::toNativeSeparators(fichero(nombre)), Cadena(572 + GetParam()));
  };
  const auto restos = [&] {
    // The wildcards on both sides and the hidden files also catch a temporary file named after the
    // real one.
    return QDir(bases.carpeta.path()).entryList({"*version.ini*", "*temphtm.HTM*"}, QDir::Files | QDir::Hidden);
  };
  const auto contenido = [&](const char* nombre) {
    QFile f(fichero(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray descriptorAnterior = descriptor("3.40.1"), paginaAnterior = "<HTML>anterior</HTML>";
  for (const auto& [nombre, bytes] : {std::pair{"version.ini", descriptorAnterior}, std::pair{"temphtm.HTM", paginaAnterior}}) {
    QFile f(fichero(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  servidor.cuerpo = descriptor("4.0.0");
  QString aviso;
  {
    // The block ends the limit and both watchers before the second check, which has to write its
    // descriptor and show the offer.
    SiSeAbre<> respuesta("frmZunoMsgBox", [&](QWidget* m) {
      aviso = TextoDelMensaje(m);
      static_cast<frmZunoMsgBox*>(m)->Aceptar();
    });
    const SiSeAbre<> oferta = sinOferta();
    const TopeFichero tope(0);
    // Without its descriptor on disk the check goes no further: 4.0.0 is newer, but no offer
    // shows.
    EXPECT_FALSE(ComprobarActualizacion(false));
  }
  EXPECT_EQ(aviso, lleno("version.ini"));
  EXPECT_EQ(contenido("version.ini"), descriptorAnterior);
  EXPECT_EQ(restos(), (QStringList{"temphtm.HTM", "version.ini"}));

  QString informe;
  comprobar(false, [&](FrmZunoVersionCheck* v) {
    SiSeAbre<> respuesta("frmZunoGestErrores", [&](QWidget* m) {
      informe = m->findChild<QPlainTextEdit*>("txtCausa")->toPlainText();
      static_cast<QDialog*>(m)->reject();
    });
    // Set only once the offer is open, when version.ini has already been written, so that just the
    // page fails.
    const TopeFichero tope(0);
    v->formulario().control<QPushButton>(u"CmdActualizar")->click();
  });
  // The page's failure comes up in the error window, not in a message box as the descriptor's
  // does.
  EXPECT_EQ(informe, lleno("temphtm.HTM"));
  EXPECT_EQ(contenido("temphtm.HTM"), paginaAnterior);
  EXPECT_EQ(contenido("version.ini"), servidor.cuerpo);
  EXPECT_EQ(restos(), (QStringList{"temphtm.HTM", "version.ini"}));
  EXPECT_TRUE(navegador.abiertas.isEmpty());
}

TEST_P(Actualizacion, AnUnreadableDescriptorShowsTheDataError) {
  // The window shows both languages at once, so these texts do not depend on the test's parameter.
  const QStringList datos{Cadena(239) + " / " + Cadena(1239), Cadena(240), Cadena(1240)};
  servidor.cuerpo = descriptor("3.40");
  EXPECT_EQ(sinConexion(), datos);
  EXPECT_EQ(a.SitAct, 4);
  // The two parts that "3.40" does have are stored even though the missing third makes the
  // descriptor unreadable.
  EXPECT_EQ(a.ActVer1, "3");
  EXPECT_EQ(a.ActVer2, "40");
  // No section at all, another section, the right section without a version, and an empty body.
  for (QByteArray malo : {QByteArray("no es un descriptor"), QByteArray("[otra]\ncurrentversion=3.40.1\n"),
                          QByteArray("[informacion]\ndownloadurl=http://x.invalid/\n"), QByteArray()}) {
    servidor.cuerpo = malo;
    EXPECT_EQ(sinConexion(), datos) << malo.constData();
  }
}

TEST_P(Actualizacion, NoServerShowsTheConnectionError) {
  servidor.cerrar();
  EXPECT_EQ(sinConexion(), (QStringList{Cadena(237) + " / " + Cadena(1237), Cadena(238), Cadena(1238)}));
  EXPECT_EQ(a.SitAct, 1);
}

TEST_P(Actualizacion, AServerErrorIsNoConnection) {
  servidor.estado = "404 Not Found";
  // The body is a whole, newer descriptor, so it is the status alone that makes this no
  // connection.
  servidor.cuerpo = descriptor("4.0.0");
  sinConexion();
  EXPECT_EQ(a.SitAct, 1);
  EXPECT_FALSE(QFile::exists(fichero("version.ini")));
}

TEST_P(Actualizacion, TickingNoVolverAConsultarSavesTheSetting) {
  servidor.cerrar();
  sinConexion([](frmZunoSinConexion* v) {
    auto* casilla = v->formulario().control<QCheckBox>(u"ChkNoPreg");
    EXPECT_FALSE(casilla->isChecked());
    casilla->click();
  });
  EXPECT_EQ(a.ActOnline, 0);
  // A value that was never saved, so the 0 below can only come from the stored setting.
  a.ActOnline = 5;
  a.LeerActOnline();
  EXPECT_EQ(a.ActOnline, 0);

  // The box starts ticked because the setting is 0; the click unticks it, and 1 is saved.
  sinConexion([](frmZunoSinConexion* v) {
    auto* casilla = v->formulario().control<QCheckBox>(u"ChkNoPreg");
    EXPECT_TRUE(casilla->isChecked());
    casilla->click();
  });
  a.LeerActOnline();
  EXPECT_EQ(a.ActOnline, 1);
}

// Runs each test of the fixture twice, once with each language base.
INSTANTIATE_TEST_SUITE_P(Idiomas, Actualizacion, ::testing::Values(Integer{0}, Integer{1000}));

TEST(LeerIni, KeysOfASection) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("version.ini");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The same key has another value before the first section and in [Otra], so a search that
  // ignores sections would give 0.0.0 or 1.1.1. The section asked for is written with blanks and
  // in capitals and still has to match.
  f.write("currentversion=0.0.0\r\n[Otra]\r\ncurrentversion=1.1.1\r\n[ INFORMACION ]\r\n; comentario=x\r\n"
          "CurrentVersion = 3.40.1 \r\ndescripcion=\"entre comillas\"\r\nvacia=\r\nlarga=" +
          QByteArray(1500, 'x') + "\r\nacento=versi\xf3n\r\n[siguiente]\r\ndownloadurl=http://no\r\n");
  f.close();
  struct Caso {
    const char* clave;
    QString valor;
  };
  // The 1500 characters are cut to 1023, the byte \xf3 is read as ó, and a key that is missing,
  // commented out or in the next section gives an empty text, just as an empty one does.
  const Caso casos[] = {
      {"currentversion", "3.40.1"},      {"descripcion", "entre comillas"}, {"vacia", ""},
      {"larga", QString(1023, u'x')},    {"acento", QString::fromUtf8("versión")},
      {"downloadurl", ""},               {"comentario", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(LeerIni("informacion", c.clave, ruta), c.valor) << c.clave;
  // A missing file is not like a missing key: it throws error 53.
  try {
    LeerIni("informacion", "currentversion", carpeta.filePath("falta.ini"));
    FAIL();
  } catch (const plataforma::Error& e) {
    EXPECT_EQ(e.number(), 53);
  }
}

TEST(ActOnline, SettingsAndAddressThroughTheLibrary) {
  BasesServicios bases;
  cZunoActOnline a;
  a.ObtenerURLAct();
  EXPECT_EQ(a.URLAct, "HTTP://ACTUALIZACIONES.ZUNO.INVALID/VERSION.ASP");
  a.ActOnline = 1;
  a.GuardarActOnline();
  // Changed after saving, so the 1 read back comes from the store and not from the member.
  a.ActOnline = 0;
  a.LeerActOnline();
  EXPECT_EQ(a.ActOnline, 1);
}

}  // namespace

#include "actonline_test.moc"
