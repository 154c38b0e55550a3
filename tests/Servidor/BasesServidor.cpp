/*
 * Creates the reference tables of the read database in SQL and gives them a handful of fixed rows,
 * passing one ordered list of statements to the inherited `ejecutar`.
 */
#include "BasesServidor.h"

// The base constructor has finished before this body runs, so `lec` already holds its path.
BasesServidor::BasesServidor() {
  // Each table is created before its inserts, which name no columns, so values must follow the
  // declared order. T00_GENERAL gets no row here. Bank 2095 goes in before 0049, and code 5 before
  // 1, so insertion order differs from code order.
  ejecutar(lec, {
      "CREATE TABLE T00_GENERAL (T00_EJEPERMIN TEXT(6), T00_EJEPERMAX TEXT(6), T00_URLACT TEXT(255))",
      "CREATE TABLE T01_PROVINCIAS (TPRO_CODI SHORT, TPRO_NCAS TEXT(30), TPRO_NEUS TEXT(30))",
      "insert into T01_PROVINCIAS values (1, 'Álava', 'Araba')",
      "insert into T01_PROVINCIAS values (20, 'Lorvena', 'Lorvena')",
      "CREATE TABLE T02_MUNICIPIOS (TMUN_CODI SHORT, TMUN_NOMB TEXT(50))",
      "insert into T02_MUNICIPIOS values (7, 'Zunbabal')",
      "CREATE TABLE T03_SIGLASVIA (TSIG_CODI TEXT(2), TSIG_NCAS TEXT(30), TSIG_NEUS TEXT(30))",
      "insert into T03_SIGLASVIA values ('CL', 'Calle', 'Kalea')",
      "CREATE TABLE TBANCOS (TBAN_CODI TEXT(4), TBAN_COLA TEXT(70))",
      "insert into TBANCOS values ('2095', 'Kutxa')",
      "insert into TBANCOS values ('0049', 'Banco')",
      "CREATE TABLE TAUX_ADMCOM (TADM_COD TEXT(2), TADM_DESC TEXT(60), TADM_DESE TEXT(60))",
      "insert into TAUX_ADMCOM values ('20', '20 - Diputación Foral de Lorvena', '20 - Lorvenako Foru Aldundia')",
      "insert into TAUX_ADMCOM values ('01', '01 - Andalucía', '01 - Andaluzia')",
      "CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), T06_NOMC TEXT(255), T06_NOME TEXT(255), T06_GRADO TEXT(1))",
      "insert into T06_TIPOS3 values ('558', 'EP', '5', 'Cerveza', 'Garagardoa', 'S')",
      "insert into T06_TIPOS3 values ('558', 'EP', '1', 'Cerveza sin', 'Garagardo gabe', '')",
      "insert into T06_TIPOS3 values ('558', 'PM', '2', 'Malta', 'Malta', '')",
  });
}
