#pragma once

#include <QMap>
#include <QTemporaryDir>
#include <optional>

#include "BasesAutoliquidacion.h"
#include "ImpresionAPdf.h"
#include "printing/Grabacion.h"
#include "printing/RutinasImpresion.h"
#include "printing/cZunoImprimir.h"
#include "servicios/Contexto.h"

// A record read by name whose values the test gives (the models whose
// records are built elsewhere print from it alike).
class RegistroPrueba : public com::Objeto {
 public:
  QMap<QString, plataforma::Variant> valores;
  QString nombreClase() const override { return QStringLiteral("RegistroPrueba"); }
  plataforma::Variant invocar(const QString& miembro, com::Invocacion, std::span<plataforma::Variant>) override;
};

// The databases, a known declarant (CL/ MAYOR 5, 2º, 943 123456, DONOSTIA
// 20001, province 20) and the print options of a return of the first quarter
// of 2010 presented on 26/04/2017, every copy chosen.
struct BasesImpresion : BasesAutoliquidacion {
  BasesImpresion();
  // The options for the model's print key and record.
  cZunoImprimir& opciones(const char* clase, com::Objeto& registro);
};

// A production return of the model's print key held by `r`, of the first
// quarter of 2010 (from 2009) or of 2008.
struct BasesProduccion : BasesImpresion {
  explicit BasesProduccion(const char* clase) : clase(clase) {}
  cZunoImprimir& opciones(bool desde2009);
  // The era's production print routine.
  static const RutinaImpresion& rutina(bool desde2009);
  // The chosen copies as recorded.
  QList<DocumentoGrabado> imprimir(bool desde2009);
  const char* clase;
  RegistroPrueba r;
};

// The first text stroke that reads `texto`; nullopt when none does.
std::optional<Trazo> Buscar(const DocumentoGrabado& d, const QString& texto);
// Every text stroke that reads `texto`.
QList<Trazo> Textos(const DocumentoGrabado& d, const QString& texto);
// Whether a box (or line) with those corners was drawn, within 0.1 mm.
bool Recuadro(const DocumentoGrabado& d, double x1, double y1, double x2, double y2);
bool Linea(const DocumentoGrabado& d, double x1, double y1, double x2, double y2);

// Where a text stands as the primitives place it: the x they were given for
// its alignment (its left end, its right end, the band's middle) and its y
// (the top for centred texts, 0.35 of its height below the top otherwise).
enum class Como { Texto, Centrado, Izquierda, Derecha };
double XDe(const Trazo& t, Como como);
double YDe(const Trazo& t, Como como);

// The stroke of that text standing at (x, y) as `como` places it, within 0.1 mm; nullopt when none does.
std::optional<Trazo> En(const DocumentoGrabado& d, const QString& texto, Como como, double x, double y);

// What prints over something else on a page: two texts whose characters'
// inked areas meet, or a text whose inked area a line or a box's edge
// crosses; one description each.
QStringList Encimas(const DocumentoGrabado& d);
// The area a text's characters ink, in millimetres.
QRectF Entintado(const Trazo& texto);
// The lines and box edges that a picture printed after them covers; one description each.
QStringList Tapadas(const DocumentoGrabado& d);

// The pictures printed at fewer than 300 dots per inch; one description each.
QStringList Borrosas(const DocumentoGrabado& d);

// A picture's printed size in millimetres.
QSizeF Milimetros(const Trazo& imagen);

// A record by name that answers every value it is not given as a full return
// would: epigraph codes "1.10.1", the first deduction concept, rates of three
// whole digits and six decimals, degrees of 99,99, amounts of nine whole digits.
struct RegistroLleno : RegistroPrueba {
  plataforma::Variant invocar(const QString& miembro, com::Invocacion, std::span<plataforma::Variant>) override;
};

// A 562 return of the first quarter of 2010: line 1 of 1.234,00, line 3 of
// 100,00, deductions of 5,00; `imprimir` records its four copies.
struct Con562 : BasesImpresion {
  Con562();
  QList<DocumentoGrabado> imprimir();
};

// The routine that prints the self-assessment returns.
const RutinaImpresion& RutinaAutoLiq();


// The interface in the language of `base` (0 Spanish, 1000 Basque) while the object lives.
struct Idioma {
  explicit Idioma(plataforma::Integer base) { contexto().BaseIdioma = base; }
  ~Idioma() { contexto().BaseIdioma = 0; }
};

// A stroke of that text at that place in that face, size and weight.
void Ver(const DocumentoGrabado& d, const QString& texto, Como como, double x, double y, const char* cara,
         double tamano, bool negrita, const std::string& donde = {});

// The texts that read as amounts, in the order drawn.
QStringList Importes(const DocumentoGrabado& d);
// Whether a fill with those corners (within 0.05 mm) and colour was drawn.
bool Rellenado(const DocumentoGrabado& d, double x1, double y1, double x2, double y2, QRgb color);

// The labels of the grid sections: 5-point bold "MS Sans Serif" unless told.
inline const Fuente FuenteRotulo = {QStringLiteral("MS Sans Serif"), 5, true, false};
// A heading line centred on x `centro` with its top at y, italic for the Basque.
void VerEncabezado(const DocumentoGrabado& d, const char* texto, double centro, double y, bool cursiva,
                   const std::string& donde);
// A bilingual label: its Basque half italic, its Spanish half upright after
// " / ", both with their top at y, the pair centred in the band from x.
void VerBilingue(const DocumentoGrabado& d, const char* euskera, const char* castellano, double x, double ancho,
                 double y, const std::string& donde, const Fuente& fuente = FuenteRotulo);

// A text expected at a place in a face, size and weight; VerTodos checks each with Ver.
struct Esperado {
  const char* texto;
  Como como;
  double x, y;
  const char* cara;
  double tamano;
  bool negrita;
};
void VerTodos(const DocumentoGrabado& d, std::initializer_list<Esperado> esperados, const std::string& donde);

// The record of a model whose record class is built elsewhere, with the
// header and the totals every block reads.
RegistroPrueba registro(plataforma::Integer ejercicio, double cuoIng);
// A tax line's values by name: "Epigrafe3", "BasImp3" ...
void linea(RegistroPrueba& r, int k, const QString& epigrafe, double base, double tipo, double cuota);
// The copies of the return held by `r` printed under that print key.
QList<DocumentoGrabado> imprimir(BasesImpresion& bases, const char* clase, com::Objeto& r);
