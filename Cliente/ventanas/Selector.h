#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <span>

#include "ventanas/Formulario.h"

// The program's one pick list: a report-style list hidden until it opens for
// a control of its window (a box, a line), over the other controls. Its rows
// carry a key (in an item role) and one text per column; a row may be
// unavailable (greyed: picking it is refused). A click on a row picks it, as
// Enter picks the selected row (a click on an empty list closes it); Escape,
// Tab where it does not pick, or the loss of the focus to another control of
// the window closes it; closed by a key or a click on it, it gives the focus
// back to the control it was opened for (the button of the column it serves),
// so that the next key lands there; typed characters, as the text fields' filter lets them through, search its
// first column by all that was typed. The list keeps the name of what
// it was last opened for (`servido`) until it opens again. Consecutive rows
// of one key are one entry spread over several rows: any of them picks the
// key. The windows talk to it through its signals.
class Selector : public QTreeWidget {
  Q_OBJECT
 public:
  // How a pick was made: a click (or a double click), Enter, Tab or Shift+Tab.
  enum class Gesto { Clic, Intro, Tab, TabAtras };
  Q_ENUM(Gesto)
  // Why the list closed without a pick: Escape; Enter, Tab or a click with
  // no row selected; Tab or Shift+Tab where they do not pick; the focus
  // gone elsewhere.
  enum class Cierre { Escape, SinFila, Tab, Foco };
  Q_ENUM(Cierre)

  // What differs between the program's lists.
  struct Ajustes {
    // The row (from 1) selected on opening when no key is asked or the list
    // lacks it; the first row where the list is shorter.
    int filaInicial = 1;
    // Tab and Shift+Tab pick as Enter does (the window moves the focus on);
    // otherwise they close the list without a pick.
    bool tabElige = false;
  };

  // A column: its heading (none: empty) and width in twips; a column of
  // width 0, after those shown, holds data that is never seen.
  struct Columna {
    Texto titulo;
    int ancho;
  };

  explicit Selector(QWidget* padre = nullptr);

  void ponerAjustes(const Ajustes& ajustes) { ajustes_ = ajustes; }

  // Sets the columns, removing every row; the list becomes as wide as its
  // columns together, or `anchoMaximo` twips when they take more: its last
  // column then narrows to fit, now and as the other columns grow.
  void ponerColumnas(std::span<const Columna> columnas, int anchoMaximo = 0);
  // One column without heading that keeps the list as wide as it stands
  // (as its design made it).
  void ponerColumnaUnica();
  // Removes every row.
  void vaciar();
  // Appends a row, available, with the texts of its first columns. Every
  // column seen but the last grows to hold its text, the list with it; a
  // text longer than the last column is broken at its blanks over lines of
  // its row. A text its column cuts (a word wider than the last column, a
  // row broken before that column narrowed) shows whole as its cell's tooltip.
  void anadirFila(const QString& clave, const QStringList& celdas);
  // Greys a row (unavailable) or makes it available again; no row of that key: nothing.
  void marcarDisponible(const QString& clave, bool disponible);
  bool disponible(const QString& clave) const;
  bool contiene(const QString& clave) const;
  // The text of a row's column (from 0); "" when the list holds no such row.
  QString celda(const QString& clave, int columna) const;
  int filas() const { return topLevelItemCount(); }
  // The keys of the rows, in order (an entry of several rows once a row).
  QStringList claves() const;
  // The key of the selected row; "" when none.
  QString seleccionada() const;

  // Opens for `servido` with its top-left corner at `punto` of its parent,
  // or, given a right limit (`limite` pixels of its parent; 0: none) that
  // it would reach there, that far to the left of `punto` as it is wide;
  // with the row of key `actual` selected, else the row of its settings
  // (the first), and takes the focus; `vuelta` takes it back when the list
  // closes without a pick, but for the focus gone elsewhere. An empty list
  // opens without either. A list that this place would leave partly off the
  // screen, or off the part of its parent that shows, moves in just enough
  // to show whole.
  void abrirEn(QPoint punto, QWidget* vuelta, const QString& servido, const QString& actual = {}, int limite = 0);
  const QString& servido() const { return servido_; }
  // Closes it without a pick (nothing is signalled).
  void cerrar();

  // Picks the selected row as Enter does.
  void elegir();

 signals:
  // An available row was picked; the list has closed.
  void elegida(const QString& clave, Selector::Gesto gesto);
  // An unavailable row was picked: the list stays open, nothing selected.
  void rechazada(const QString& clave);
  // The user closed the list without a pick.
  void cerrada(Selector::Cierre motivo);

 protected:
  bool event(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void keyboardSearch(const QString& texto) override;

 private:
  // What is typed selects the first row whose text in the first column
  // begins with all that was typed within a short pause (QApplication's
  // keyboard input interval), one that equals it before any other; while
  // what was typed leads to no row, no row is selected. Backspace takes the
  // last character back.
  class Busqueda {
   public:
    // The row found for one more character; nullptr when none is.
    QTreeWidgetItem* buscar(const QTreeWidget& lista, QChar caracter);
    void reiniciar() { buscado_.clear(); }

   private:
    QString buscado_;
    QElapsedTimer reloj_;
  };

  // Selects with the current row the other rows of its entry.
  void seleccionarEntrada();
  void elegir(Gesto gesto);
  QRect zonaVisible() const;
  QTreeWidgetItem* fila(const QString& clave) const;
  // Makes the row current and the one selected.
  void hacerActual(QTreeWidgetItem* elemento);
  int ultimaVisible() const;
  void ajustarColumnas(QTreeWidgetItem& elemento);
  // What a cell's text leaves free of its column's width.
  int margenCelda() const;
  // Whether a line of the cell's text is wider than its column allows.
  bool cortada(const QTreeWidgetItem& elemento, int columna) const;
  // The list's width for `ancho` pixels wanted: no more than its widest, the rest taken from its last column.
  int alMaximo(int ancho);
  // Hides the list; its loss of the focus then signals nothing.
  void ocultar();
  void cerrarPorUsuario(Cierre motivo);

  QString servido_;
  QPointer<QWidget> vuelta_;
  bool ocultando_ = false;
  int anchoMaximo_ = 0;  // pixels; 0: none
  Ajustes ajustes_;
  Busqueda busqueda_;
};

// The heading of a pick list's description column, the same in both languages.
inline constexpr Texto TituloDescripcion = "Descripción";

namespace tipo {
// The kind of control of a design's pick list: hidden, out of the tab order.
QWidget* Selector(QWidget* padre);
}  // namespace tipo
