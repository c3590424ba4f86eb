#pragma once
// A window outside the session area that the program moves itself (the selection form, the
// splash): it floats above the main window and mirrors its form's caption, place and size.
// Places are measured from the top left of the main window's client area.
#include <QWidget>

#include "forms/Controls.h"

class ToolWindow : public QWidget {
  Q_OBJECT
 public:
  // The program docks these windows itself, so they offer no minimise, maximise or close box.
  ToolWindow(Form& toolForm, QWidget* mainWindow,
             Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  // origin: the main window's client area in screen coordinates.
  virtual void Mirror(QPoint origin);
  const Form& FormState() const { return form; }

 protected:
  Form& form;
};
