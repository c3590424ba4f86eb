/*
 * Sets the Edit Graph button's caption and size, and starts with the covering box hidden.
 */
#include "forms/FrmGraph.h"

FrmGraph::FrmGraph() {
  cmdEditGraph.Caption = "&Edit Graph";
  cmdEditGraph.Width = 1215;
  cmdEditGraph.Height = 345;
  txtHide.Visible = false;
}
