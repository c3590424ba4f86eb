#pragma once
// What the four session windows share in the shell: a child window of the main window that
// mirrors its form struct (caption, place, size, cover box) and forwards its close request.
// Its controls sit at fixed places on a page as large as the form's layout; a window made
// smaller than that page scrolls.
#include <QMdiSubWindow>
#include <string>

class QScrollArea;

#include "forms/Controls.h"
#include "state/Types.h"

class SessionSubWindow : public QMdiSubWindow {
  Q_OBJECT
 public:
  SessionSubWindow(Integer sessionKind, Integer windowIndex);

  Integer Kind() const { return kind; }
  Integer WinIndex() const { return winIndex; }
  // The session tag the window was made for; a new window replaces it when the tag changes.
  const std::string& Tag() const { return tag; }
  // The form struct of the window, or nullptr once it is gone.
  Form* FormState() const;

  // Brings the window in line with its form struct.
  virtual void Mirror();
  // The outer size the form's layout gives the window, in pixels.
  QSize LayoutSize() const;
  // The window is dropped by the shell because its form is gone: no close question.
  void Discard();

 protected:
  // The cover box of the kind, if it has one.
  virtual TextBox* Cover() const { return nullptr; }
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

  // The page that holds the controls.
  QWidget* client;

 private:
  Integer kind;
  Integer winIndex;
  std::string tag;
  QWidget* cover;
  QScrollArea* scroller;
  QRect appliedGeometry;
  bool discarded = false;

  WindowState ShownState() const;
  void ShowState(WindowState state);
  // The page keeps the size of the layout's inner area, at least.
  void FitPageToLayout();
};
