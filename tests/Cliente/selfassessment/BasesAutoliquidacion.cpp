#include "BasesAutoliquidacion.h"

#include "declarants/cZunoDeclarante.h"

using plataforma::Variant;

namespace {

struct Tipo {
  const char* modelo;
  int periodo;
  const char* epigrafe;
  long millonesimas;
  const char* grado = "N";
};
constexpr Tipo tipos[] = {
    {"562", 1, "1", 61710000}, {"562", 1, "2", 6250000}, {"562", 1, "3", 28700000}, {"562", 1, "4", 47820000},
    {"562", 4, "1", 62000000}, {"562", 4, "2", 7000000}, {"562", 4, "3", 29000000}, {"562", 4, "4", 48000000},
    {"563", 1, "1", 913280000}, {"563", 1, "2", 714630000}, {"563", 1, "3", 100000000},
    {"563", 4, "1", 950000000}, {"563", 4, "2", 750000000},
    {"561", 1, "A1", 500000, "S"}, {"561", 1, "B2", 124600}, {"561", 1, "C3", 2750000},
    {"566", 1, "2B", 500000}, {"566", 1, "P1", 20000000}, {"566", 1, "B", 24100000},
    {"566", 4, "2B", 600000}, {"566", 4, "P1", 25000000},
};

// The typology of each model's returns.
int tipologia(const char* modelo) {
  const QLatin1String m(modelo);
  return m == u"561" ? 2 : m == u"562" ? 3 : m == u"563" ? 4 : 6;
}

}  // namespace

BasesAutoliquidacion::BasesAutoliquidacion() {
  ejecutar(lec, {"CREATE TABLE T05_TIPOS2 (T05_MOD TEXT(3), T05_EJER LONG, T05_PER LONG, T05_EPIEXT TEXT(6), "
                 "T05_TIPO DOUBLE, T05_GRADO TEXT(1), T05_NOMC TEXT(150), T05_NOME TEXT(150))"});
  for (const Tipo& t : tipos)
    ejecutar(lec, {QStringLiteral("insert into T05_TIPOS2 values ('%1', 2010, %2, '%3', %4, '%5', 'Producto %1 %3', "
                                  "'%1 %3 produktua')")
                       .arg(QLatin1String(t.modelo))
                       .arg(t.periodo)
                       .arg(QLatin1String(t.epigrafe))
                       .arg(t.millonesimas)
                       .arg(QLatin1String(t.grado))});
  cZunoDeclarante& d = gDeclarante();
  d.escribir("CSDE", codigoDeclarante);
  d.setModo(0);
  d.InicializaDatos();
}

Long BasesAutoliquidacion::cabecera(const char* modelo, int ejercicio, const char* periodicidad, const char* periodo,
                                    const char* tta) const {
  ejecutar({QStringLiteral("insert into T02_DECLARACIONES (T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, T02_MODELO, "
                           "T02_TIPOL, T02_IMPFIN, T02_CAE, T02_TTA) values (%1, %2, '%3', '%4', '%5', %6, 0, "
                           "'ES00020AB001X', '%7')")
                .arg(codigoDeclarante)
                .arg(ejercicio)
                .arg(QLatin1String(periodicidad), QLatin1String(periodo), QLatin1String(modelo))
                .arg(tipologia(modelo))
                .arg(QLatin1String(tta))});
  return valor(QStringLiteral("select max(T02_SECDEC) from T02_DECLARACIONES")).toLong();
}

Variant Leer(com::Objeto& registro, const QString& propiedad) {
  return registro.invocar(propiedad, com::Invocacion::Llamada, {});
}

void Asignar(com::Objeto& registro, const QString& propiedad, const Variant& valor) {
  Variant v = valor;
  registro.invocar(propiedad, com::Invocacion::Asignacion, std::span<Variant>(&v, 1));
}

void AbrirRegistro(com::Objeto& registro, Long secdec, Long ejercicio, const QString& periodo, const char* tta) {
  Asignar(registro, "SECDEC", secdec);
  Leer(registro, "InicializarDatos");
  Asignar(registro, "Ejercicio", ejercicio);
  Asignar(registro, "Periodo", periodo);
  Asignar(registro, "CAE", "ES00020AB001X");
  Asignar(registro, "TTA", QString::fromLatin1(tta));
  Leer(registro, "CargarDeclaracion");
}
