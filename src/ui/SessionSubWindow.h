#pragma once
// What the four session windows share in the shell: a child window of the main window that
// mirrors its form struct (caption, place, size, cover box) and forwards its close request.
#include <QMdiSubWindow>
#include <string>

#include "forms/Controls.h"
#include "state/Types.h"

class SessionSubWindow : public QMdiSubWindow {
  Q_OBJECT
 public:
  SessionSubWindow(Integer kind, Integer winIndex);

  Integer Kind() const { return kind; }
  Integer WinIndex() const { return winIndex; }
  // The session tag the window was made for; a new window replaces it when the tag changes.
  const std::string& Tag() const { return tag; }
  // The form struct of the window, or nullptr once it is gone.
  Form* FormState() const;

  // Brings the window in line with its form struct.
  virtual void Mirror();
  // The window is dropped by the shell because its form is gone: no close question.
  void Discard();

 protected:
  // The cover box of the kind, if it has one.
  virtual TextBox* Cover() const { return nullptr; }
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

  QWidget* client;

 private:
  Integer kind;
  Integer winIndex;
  std::string tag;
  QWidget* cover;
  QRect appliedGeometry;
  bool discarded = false;

  WindowState ShownState() const;
  void ShowState(WindowState state);
};
