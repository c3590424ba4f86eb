#pragma once
// The Table window of a session in the shell: the table's picture, moved inside the window by
// two scroll bars, and the "Edit Table" button. A double click on the picture also edits.
#include "forms/FrmTable.h"
#include "ui/SessionSubWindow.h"

class QLabel;
class QPushButton;
class QScrollBar;

class FrmTableWindow : public SessionSubWindow {
  Q_OBJECT
 public:
  explicit FrmTableWindow(Integer windowIndex);

  void Mirror() override;

  QLabel* Picture() const { return picTable; }
  QScrollBar* HorizontalBar() const { return hScroll; }
  QScrollBar* VerticalBar() const { return vScroll; }
  QPushButton* EditButton() const { return cmdEditTable; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FrmTable& Table() const;

  QLabel* picTable;
  QScrollBar* hScroll;
  QScrollBar* vScroll;
  QPushButton* cmdEditTable;
  bool mirroring = false;
};
