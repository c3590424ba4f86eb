#pragma once
// The Graph window of a session in the shell: the picture the graph is drawn on and the
// "&Edit Graph" button. A double click on the picture edits the graph too; its context menu
// saves the picture as PNG, SVG or PDF.
#include "forms/FrmGraph.h"
#include "ui/SessionSubWindow.h"

class QPushButton;
class GraphPicture;

class FrmGraphWindow : public SessionSubWindow {
  Q_OBJECT
 public:
  explicit FrmGraphWindow(Integer windowIndex);

  void Mirror() override;

  QWidget* Picture() const;
  QPushButton* EditButton() const { return cmdEditGraph; }

 protected:
  TextBox* Cover() const override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  FrmGraph& Graph() const;

  GraphPicture* picPlot;
  QPushButton* cmdEditGraph;
};
