#include "ui/frmGraph.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "forms/SessionWindows.h"
#include "graphs/GraphWindow.h"
#include "state/DIMGLOB.h"
#include "ui/ControlMirror.h"
#include "ui/QtSurface.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"

// The picture box: a persistent image that the core draws on through its surface; the widget
// shows the image and forwards resizes, double clicks and the save command.
class GraphPicture : public QWidget {
 public:
  GraphPicture(Integer winIndex, QWidget* parent) : QWidget(parent), winIndex(winIndex), surface(1, 1) {}

  QtSurface& Surface() { return surface; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, surface.Image());
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    surface.SetScaleUnit(ScaleUnit::Pixels);
    surface.Resize(width(), height());
    picPlot_Resize(winIndex);
    FrmMainWindow::AfterEvent();
  }
  void mouseDoubleClickEvent(QMouseEvent*) override {
    picPlot_DblClick(winIndex);
    FrmMainWindow::AfterEvent();
  }
  void contextMenuEvent(QContextMenuEvent* event) override {
    QMenu menu(this);
    QAction* save = menu.addAction("Save Picture &As...");
    if (menu.exec(event->globalPos()) != save) return;
    SaveGraphPicture(winIndex);
    FrmMainWindow::AfterEvent();
  }

 private:
  Integer winIndex;
  QtSurface surface;
};

FrmGraphWindow::FrmGraphWindow(Integer winIndex)
    : SessionSubWindow(KindGraph, winIndex),
      picPlot(new GraphPicture(winIndex, client)),
      cmdEditGraph(new QPushButton(client)) {
  Graph().picPlot.Picture = &picPlot->Surface();
  connect(cmdEditGraph, &QPushButton::clicked, this, [this] {
    cmdEditGraph_Click(WinIndex());
    FrmMainWindow::AfterEvent();
  });
}

FrmGraphWindow::~FrmGraphWindow() {
  if (FormState() != nullptr && Graph().picPlot.Picture == &picPlot->Surface()) Graph().picPlot.Picture = nullptr;
}

FrmGraph& FrmGraphWindow::Graph() const { return GraphForms[WinIndex()]; }

QWidget* FrmGraphWindow::Picture() const { return picPlot; }

TextBox* FrmGraphWindow::Cover() const { return &Graph().txtHide; }

void FrmGraphWindow::Mirror() {
  if (FormState() == nullptr) return;
  SessionSubWindow::Mirror();
  const FrmGraph& form = Graph();
  MirrorControl(*picPlot, form.picPlot);
  MirrorControl(*cmdEditGraph, form.cmdEditGraph);
  cmdEditGraph->raise();
  picPlot->update();
}

void FrmGraphWindow::resizeEvent(QResizeEvent* event) {
  SessionSubWindow::resizeEvent(event);
  if (FormState() == nullptr) return;
  frmGraph_Resize(WinIndex(), Twips(client->width()), Twips(client->height()));
  Mirror();
}
