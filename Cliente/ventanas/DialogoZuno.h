#pragma once

#include <QDialog>

// A modal window the program draws: it closes by its own buttons alone, so
// Escape closes nothing. Qt's own dialogs (file choice, printer set-up) keep Qt's keys.
class DialogoZuno : public QDialog {
  Q_OBJECT
 public:
  explicit DialogoZuno(QWidget* padre = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};
