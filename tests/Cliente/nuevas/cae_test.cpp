#include <gtest/gtest.h>

#include "declarants/CAE.h"

namespace {

TEST(CAE, TheCheckOfPrefixProvinceKeyAndLetter) {
  struct Caso {
    const char* cae;
    plataforma::Long ejercicio;
    bool valido;
  } casos[] = {
      {"ES00020AC001M", 2014, true},   // N = 20830001, remainder 5
      {"ES00020AC0A1S", 2014, true},   // letters among the three: N = 02001012001001
      {"ES00020V2001E", 2010, true},   // remainder 22
      {"ES00020V2001E", 2016, true},
      {"ES00020AC001Y", 2014, false},  // wrong letter
      {"ES00020AC0a1S", 2014, false},  // lower case
      {"es00020AC001M", 2014, false},
      {"ES00021AC001M", 2014, false},  // another province
      {"ES00020ZZ001M", 2014, false},  // unknown key
      {"ES00020AC001", 2014, false},   // 12 characters
      {" ES00020AC001", 2014, false},
      {"ES00020AC001 ", 2014, false},  // a trailing blank
      {"ES00020AC001M ", 2014, false},
      {"ES00020AC001XM", 2014, false},  // 14 characters
      {"ES00020L4001G", 2014, false},  // L4 has a number only from 2015
      {"ES00020L4001G", 2015, true},
      {"", 2014, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ValidarCAE(QString::fromLatin1(c.cae), c.ejercicio), c.valido) << c.cae << " " << c.ejercicio;
}

TEST(CAE, EsNumericoAcceptsDigitsOnlyAndTheEmptyText) {
  for (const char* si : {"", "123", "007"}) EXPECT_TRUE(EsNumerico(QString::fromLatin1(si))) << si;
  for (const char* no : {"12A", " 12", "1,2"}) EXPECT_FALSE(EsNumerico(QString::fromLatin1(no))) << no;
}

}  // namespace
