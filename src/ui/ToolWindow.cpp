#include "ui/ToolWindow.h"

#include <algorithm>

#include "ui/Twips.h"

ToolWindow::ToolWindow(Form& toolForm, QWidget* mainWindow, Qt::WindowFlags flags)
    : QWidget(mainWindow, flags), form(toolForm) {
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
  // The form's size includes the title bar and borders, once the window manager has added them.
  // A window cannot be mapped with no height; one pixel below the title bar stands for zero.
  const QSize decoration = frameGeometry().size() - size();
  resize(std::max(place.width() - decoration.width(), 1),
         std::max(place.height() - decoration.height(), 1));
  show();
}
