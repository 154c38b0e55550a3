/*
 * Keeps the component's messages as Spanish and Basque pairs and wraps a finished message in an
 * error. A caller picks a message with texto(), fills its numbered markers with arg() and, for a
 * failure, hands the result to error(). Nothing here depends on state, as the language comes in
 * with each call.
 */
#include "ortulib/Textos.h"

#include "ortulib/Ortulib.h"

namespace ortulib {

namespace {
// Both texts of a pair need the same numbered markers, because the caller fills them without
// knowing which language was picked.
struct Par {
  const char* cas;
  const char* eus;
};

// In the order of Texto.
constexpr Par Textos[] = {
    {"Crear copia de seguridad", "Segurtasun kopia sortu"},
    {"Restaurar copia de seguridad", "Segurtasun kopia leheneratu"},
    {"No se puede crear la carpeta '%1'.", "Ezin da '%1' karpeta sortu."},
    {"La base de datos '%1' no contiene la marca de las copias de seguridad (%2.%3).",
     "'%1' datu-baseak ez dauka segurtasun kopien marka (%2.%3)."},
    {"El archivo '%1' no es una copia de seguridad de este programa.",
     "'%1' fitxategia ez da programa honen segurtasun kopia bat."},
    {"La copia de seguridad '%1' está dañada.", "'%1' segurtasun kopia hondatuta dago."},
    {"El archivo '%1' es la propia base de datos de la copia.", "'%1' fitxategia kopiaren datu-basea bera da."},
    {"No se ha podido copiar '%1' en '%2': %3", "Ezin izan da '%1' '%2' fitxategian kopiatu: %3"},
    {"No se ha podido guardar la copia de seguridad '%1': %2. Si ya existía una copia con ese nombre, queda como "
     "estaba.",
     "Ezin izan da '%1' segurtasun kopia gorde: %2. Izen horretako kopia bat lehendik bazegoen, zegoen bezala "
     "geratzen da."},
    {"No se ha podido restaurar la copia de seguridad '%1' en '%2': %3. Los datos actuales quedan como estaban.",
     "Ezin izan da '%1' segurtasun kopia '%2' fitxategian leheneratu: %3. Oraingo datuak zeuden bezala geratzen "
     "dira."},
    {"El archivo '%1' está en uso por otro programa.", "Beste programa bat '%1' fitxategia erabiltzen ari da."},
    {"No se puede abrir la página '%1'.", "Ezin da '%1' orria ireki."},
    {"Los datos actuales (declarantes y declaraciones) se sustituirán por los de la copia '%1'. ¿Desea continuar?",
     "Oraingo datuak (aitortzaileak eta aitorpenak) '%1' kopiakoekin ordeztuko dira. Jarraitu nahi duzu?"},
    {"La dirección '%1' no es una página web (http o https): no se abre.",
     "'%1' helbidea ez da web orri bat (http edo https): ez da irekitzen."},
};
}  // namespace

QString texto(Texto t, plataforma::Integer idioma) {
  // The enumerator's value is the row: SinMarca is 3 and takes the fourth pair. A new text goes at
  // the same position in both lists, or the messages after it are mismatched.
  const Par& par = Textos[static_cast<int>(t)];
  return QString::fromUtf8(idioma == 0 ? par.cas : par.eus);
}

plataforma::Error error(const QString& descripcion) {
  // Returns the error instead of throwing it, so the throw stands at the caller.
  return plataforma::Error(75, Fuente, descripcion);
}

}  // namespace ortulib
