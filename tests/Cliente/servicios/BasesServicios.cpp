/*
 * Creates four small tables in the read database, then points the shared context at both databases
 * and the program folder, so that routines that go through the context work on these. The
 * destructor here sets the context's language base back to 0.
 */
#include "BasesServicios.h"

#include "com/Biblioteca.h"
#include "dao/Database.h"
#include "servicios/Contexto.h"

BasesServicios::BasesServicios() {
  ejecutar(lec, {
      "CREATE TABLE T00_GENERAL (T00_EJEPERMIN TEXT(6), T00_EJEPERMAX TEXT(6), T00_URLACT TEXT(255))",
      "insert into T00_GENERAL values ('200301', '201812', 'http://actualizaciones.zuno.invalid/version.asp')",
      "CREATE TABLE T01_PROVINCIAS (TPRO_CODI SHORT, TPRO_NCAS TEXT(30), TPRO_NEUS TEXT(30))",
      "insert into T01_PROVINCIAS values (48, 'Bizkaia/Vizcaya', 'Bizkaia')",
      "insert into T01_PROVINCIAS values (1, 'Araba/Álava', 'Araba')",
      "insert into T01_PROVINCIAS values (20, 'Lorvena', 'Lorvena')",
      "CREATE TABLE T02_MUNICIPIOS (TMUN_CODI SHORT, TMUN_NOMB TEXT(50))",
      "insert into T02_MUNICIPIOS values (7, 'Zunbabal')",
      "insert into T02_MUNICIPIOS values (1, 'Lorbaga')",
      "CREATE TABLE T03_SIGLASVIA (TSIG_CODI TEXT(2), TSIG_NCAS TEXT(30), TSIG_NEUS TEXT(30))",
      "insert into T03_SIGLASVIA values ('CL', 'CALLE', 'KALEA')",
      "insert into T03_SIGLASVIA values ('AV', 'AVENIDA', 'ETORBIDEA')",
  });
  contexto().RutaMdbMod = mod;
  contexto().RutaMdbLec = lec;
  contexto().CarpetaPrograma = carpeta.path();
}

// A test may have set the base to 1000 for the second language, and the context outlives this
// object.
BasesServicios::~BasesServicios() { contexto().BaseIdioma = 0; }
