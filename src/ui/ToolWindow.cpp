#include "ui/ToolWindow.h"

#include <algorithm>

#include "ui/Twips.h"

ToolWindow::ToolWindow(Form& form, QWidget* mainWindow, Qt::WindowFlags flags)
    : QWidget(mainWindow, flags), form(form) {
  setMinimumSize(0, 0);
}

void ToolWindow::Mirror(QPoint origin) {
  if (!form.Loaded || !form.Visible) {
    hide();
    return;
  }
  // An empty title would show the program's name instead of nothing.
  setWindowTitle(form.Caption.empty() ? QString(" ") : QStr(form.Caption));
  const QRect place = PixelRect(form);
  move(origin + place.topLeft());
  // A window cannot be mapped with no height; one pixel below the title bar stands for zero.
  resize(place.width(), std::max(place.height(), 1));
  show();
}
