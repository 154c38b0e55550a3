#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <span>
#include <utility>
#include <vector>

#include "ventanas/Selector.h"

class QLineEdit;
class QWidget;

// A code a list offers of its own: the code and its description's string id.
struct CodigoFijo {
  const char* codigo;
  int descripcion;
};

// The code list of a production page: the read database's codes of a model
// and of its kinds, or the list's own codes (`fijos`), in two columns (code,
// description). Each row carries its entry's code as its key; with
// continuation rows a long description goes on over a second row of the
// same entry, whose code column is blank.
struct ListaCodigos {
  const char* modelo;                  // "554"
  std::span<const char* const> tipos;  // kinds of the code table: {"MA"}, {"PM", "PE"}
  bool continuacion = false;           // long descriptions go on over continuation rows
  int mensaje = 343;                   // the duplicate-code message: its text id
  int titulo = 344;                    // and its title id
  int descripcion = 5000;              // the description column's width, in twips
  int anchoMaximo = 0;                 // the widest the list may be, in twips (0: as its columns)
  std::span<const CodigoFijo> fijos = {};
  bool encabezado = true;              // the description column shows its heading
  // Closed without a pick (by a key, the focus gone), the list gives the focus to
  // the column's first amount box while it takes input; else a key gives it to the button.
  bool cerrarEnPrimera = false;
  QRgb fondo = 0;                      // the list's background, 0xRRGGBB (0: the window's)
};

// A column of the page: its key box (locked, shows the code), the drop-down
// button at the box's right end, the control that takes the focus after a
// pick (the column's first amount box) and, for a key made of two codes (a
// product and its grade), the box of the other code.
struct ColumnaCodigo {
  QLineEdit* clave = nullptr;
  QWidget* boton = nullptr;
  QWidget* primera = nullptr;
  QLineEdit* pareja = nullptr;
};

// A description as a list with continuation rows shows it: cut once, at the last
// blank of its first 50 characters (at the 50th without one) when it has 50
// or more; the rest goes on a continuation row unless it is only blanks
// (then `second` is empty).
std::pair<QString, QString> PartirDescripcion(const QString& descripcion);

// The code picker of the production pages on the page's one pick list: a
// click on a key box or its button, or Enter on the button, opens the list at
// the button (to the left of it where the list would pass the page's right
// edge); a click on a row, or Enter, picks; closed without a pick by a key
// (Escape, Enter or Tab with no row), the list gives the button the focus
// back. A code that a key box of the page shows, the column's own included,
// is refused with the page's message and the list opens again on that code;
// a key of two codes is refused for the pair another column shows, and the
// pair the column already shows only moves the focus, to an enabled
// control. A pick writes the code, as the list spells it, into the key box and
// tells the page (`elegida`), then moves the focus to the column's first
// amount box. Delete on a key box or its button clears the key (`vaciada`).
// Codes are compared trimmed and without regard to case.
class SelectorCodigos : public QObject {
  Q_OBJECT
 public:
  SelectorCodigos(Selector* lista, const ListaCodigos& ajustes, std::vector<ColumnaCodigo> columnas);

  // Fills the list from the read database, descriptions in the current language.
  void Rellenar();
  // Opens the list for column n (from 1) with the entry of code `actual`
  // selected (by its first row), else the first row.
  void Abrir(int columna, const QString& actual = {});
  // Empties column n's key box and tells the page; an empty key changes nothing.
  void Vaciar(int columna);

  Selector* lista() const { return lista_; }

 signals:
  // Column n's key box holds a new code: the page opens the column and binds it.
  void elegida(int columna);
  // Column n's key box was emptied: the page empties and closes the column.
  void vaciada(int columna);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Elegir(const QString& codigo);
  void Cerrada();
  // The column whose key box or button is `control`, from 1; 0 for none.
  int columnaDe(const QObject* control) const;
  int columnaServida() const;
  bool usada(const QString& codigo, int columna) const;
  void ponerColumnas();
  void anadirEntrada(const QString& codigo, const QString& descripcion);

  Selector* lista_;
  ListaCodigos ajustes_;
  std::vector<ColumnaCodigo> columnas_;
};
