#include "core/RegistroTabla.h"

#include <QStringList>
#include <map>

#include "dao/Database.h"
#include "dao/Esquema.h"

namespace {

com::Tipo tipoDeColumna(dao::TipoCampo tipo) {
  switch (tipo) {
    case dao::TipoCampo::Texto: return com::Tipo::Texto;
    case dao::TipoCampo::Integer: return com::Tipo::Integer;
    case dao::TipoCampo::Contador:
    case dao::TipoCampo::Long: return com::Tipo::Long;
    case dao::TipoCampo::Double: break;
  }
  return com::Tipo::Double;
}

const esquema::Columna& columnaDe(const esquema::Tabla& tabla, const char* nombre) {
  for (const esquema::Columna& c : tabla.columnas)
    if (c.nombre.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0) return c;
  throw plataforma::Error::runtime(plataforma::errores::SubindiceFueraDeIntervalo,
                                   tabla.nombre + u'.' + QLatin1String(nombre));
}

}  // namespace

TablaDeclarada::TablaDeclarada(const char* tabla, std::span<const com::Campo> declaracion)
    : esquema_(esquema::tabla(QLatin1String(tabla))), campos_(declaracion.begin(), declaracion.end()) {
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    const esquema::Columna& c = columnaDe(esquema_, campos_[i].nombre);
    columnas_.push_back(&c);
    if (campos_[i].tipo == com::Tipo::Columna) campos_[i].tipo = tipoDeColumna(c.tipo);
    if (c.tipo == dao::TipoCampo::Contador) clave_ = i;
  }
}

std::size_t TablaDeclarada::posicion(const char* columna) const {
  if (const auto i = com::buscarNombre(campos_, QLatin1String(columna))) return *i;
  throw plataforma::Error::runtime(plataforma::errores::SubindiceFueraDeIntervalo,
                                   nombre() + u'.' + QLatin1String(columna));
}

QString TablaDeclarada::lista(com::Ranura ranura) const {
  std::map<int, QString> porRanura;
  for (std::size_t i = 0; i < campos_.size(); ++i)
    if (campos_[i].*ranura != com::SinRanura) porRanura[campos_[i].*ranura] = columnas_[i]->nombre;
  QStringList columnas;
  for (const auto& [ranura, columna] : porRanura) columnas << columna;
  return columnas.join(QStringLiteral(", "));
}

RegistroTabla::RegistroTabla(const TablaDeclarada& tabla) : tabla_(tabla), valores_(tabla.campos()) {}

void RegistroTabla::asignar(const char* columna, const Variant& valor) { valores_.asignar(tabla_.posicion(columna), valor); }

const Variant& RegistroTabla::valor(const char* columna) const { return valores_.valor(tabla_.posicion(columna)); }

Long RegistroTabla::codigo() const { return valores_.valor(tabla_.clave()).toLong(); }

QString RegistroTabla::literal(const char* columna) const { return literal(tabla_.posicion(columna)); }

// A text wider than its column, or holding a NUL, is refused naming the column.
QString RegistroTabla::literal(std::size_t i) const {
  const Variant& v = valores_.valor(i);
  if (tabla_.columna(i).tipo != dao::TipoCampo::Texto) return NumeroSql(v.toDouble());
  const char* patron = tabla_.campos()[i].formato;
  const QString texto = v.isString() || !patron ? v.toString() : plataforma::numeros::formato(v.toDouble(), QLatin1String(patron));
  dao::comprobarTexto(tabla_.columna(i), texto);
  return TextoSql(texto);
}

QString RegistroTabla::asignacion(std::size_t i) const { return tabla_.columna(i).nombre + QStringLiteral(" = ") + literal(i); }

QString RegistroTabla::dondeClave() const {
  return QStringLiteral(" where %1 = %2").arg(tabla_.columna(tabla_.clave()).nombre, NumeroSql(codigo()));
}

Long RegistroTabla::Insertar() {
  QStringList columnas, literales;
  for (std::size_t i = 0; i < tabla_.campos().size(); ++i) {
    if (i == tabla_.clave()) continue;
    columnas << tabla_.columna(i).nombre;
    literales << literal(i);
  }
  gConexion().execute(QStringLiteral("insert into %1 (%2) values (%3)")
               .arg(tabla_.nombre(), columnas.join(QStringLiteral(", ")), literales.join(QStringLiteral(", "))));
  return gConexion().actual().ultimoCodigo();
}

void RegistroTabla::Actualizar(std::initializer_list<const char*> columnas) {
  QStringList asignaciones;
  for (const char* columna : columnas) asignaciones << asignacion(tabla_.posicion(columna));
  actualizar(asignaciones);
}

void RegistroTabla::Actualizar() {
  QStringList asignaciones;
  for (std::size_t i = 0; i < tabla_.campos().size(); ++i)
    if (i != tabla_.clave()) asignaciones << asignacion(i);
  actualizar(asignaciones);
}

void RegistroTabla::actualizar(const QStringList& asignaciones) {
  escribirPorClave(QStringLiteral("update %1 set %2").arg(tabla_.nombre(), asignaciones.join(QStringLiteral(", "))) + dondeClave());
}

void RegistroTabla::Borrar() { escribirPorClave(QStringLiteral("DELETE FROM ") + tabla_.nombre() + dondeClave()); }

void RegistroTabla::BorrarSiHay() { gConexion().execute(QStringLiteral("DELETE FROM ") + tabla_.nombre() + dondeClave()); }

void RegistroTabla::Seleccionar() {
  auto rs = gConexion().openRecordset(QStringLiteral("Select * from ") + tabla_.nombre() + dondeClave());
  if (!rs->eof())
    for (std::size_t i = 0; i < tabla_.campos().size(); ++i) valores_.asignar(i, rs->field(tabla_.columna(i).nombre));
  rs->close();
}

void RegistroTabla::escribirPorClave(const QString& sql) {
  dao::comprobarFilaAfectada(gConexion().execute(sql), tabla_.nombre(), tabla_.columna(tabla_.clave()).nombre, codigo());
}
