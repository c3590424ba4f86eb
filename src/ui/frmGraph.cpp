/*
 * Shows a session's graph window: GraphPicture paints the image held by the graph form's picture
 * surface, and FrmGraphWindow lays out that picture and its edit button from the FrmGraph at its
 * window index in GraphForms. A double click, the context menu's save entry and the edit button
 * each call a core handler and then FrmMainWindow::AfterEvent, so the whole shell refreshes. A
 * resize first reports the client size in twips to the core, then mirrors the layout the core
 * computed.
 */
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

// The picture box: shows the image the core draws on through the picture's surface, and
// forwards double clicks and the save command.
class GraphPicture : public QWidget {
 public:
  GraphPicture(Integer windowIndex, QWidget* parent) : QWidget(parent), winIndex(windowIndex) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // An index past the end of GraphForms leaves only the white fill.
    if (winIndex >= static_cast<Integer>(GraphForms.size())) return;
    // dynamic_cast yields null when the surface is empty or not a QtSurface, so only the white
    // background shows then.
    if (const auto* surface =
            dynamic_cast<const QtSurface*>(GraphForms[winIndex].picPlot.Picture.get()))
      painter.drawImage(0, 0, surface->Image());
  }
  void mouseDoubleClickEvent(QMouseEvent*) override {
    picPlot_DblClick(winIndex);
    FrmMainWindow::AfterEvent();
  }
  void contextMenuEvent(QContextMenuEvent* event) override {
    QMenu menu(this);
    QAction* save = menu.addAction("Save Picture &As...");
    // Escape or a click outside the menu returns nullptr, which is not save, so nothing is saved.
    if (menu.exec(event->globalPos()) != save) return;
    SaveGraphPicture(winIndex);
    FrmMainWindow::AfterEvent();
  }

 private:
  Integer winIndex;
};

FrmGraphWindow::FrmGraphWindow(Integer windowIndex)
    : SessionSubWindow(KindGraph, windowIndex),
      picPlot(new GraphPicture(windowIndex, client)),
      cmdEditGraph(new QPushButton(client)) {
  connect(cmdEditGraph, &QPushButton::clicked, this, [this] {
    cmdEditGraph_Click(WinIndex());
    FrmMainWindow::AfterEvent();
  });
}

FrmGraph& FrmGraphWindow::Graph() const { return GraphForms[WinIndex()]; }

QWidget* FrmGraphWindow::Picture() const { return picPlot; }

TextBox* FrmGraphWindow::Cover() const { return &Graph().txtHide; }

void FrmGraphWindow::Mirror() {
  // Graph() indexes GraphForms without a bounds check, so mirroring stops as soon as the view has
  // no form.
  if (FormState() == nullptr) return;
  SessionSubWindow::Mirror();
  const FrmGraph& form = Graph();
  MirrorControl(*picPlot, form.picPlot);
  MirrorControl(*cmdEditGraph, form.cmdEditGraph);
  // Raised after mirroring so the button stays above the picture where the two overlap.
  cmdEditGraph->raise();
  picPlot->update();
}

void FrmGraphWindow::resizeEvent(QResizeEvent* event) {
  SessionSubWindow::resizeEvent(event);
  if (FormState() == nullptr) return;
  // The core lays the form out for the new client size first; Mirror then copies that layout onto
  // the widgets.
  frmGraph_Resize(WinIndex(), Twips(client->width()), Twips(client->height()));
  Mirror();
}
