#include "forms/FrmTable.h"

namespace {

constexpr int BarThickness = 255;  // 17 pixels
constexpr int PictureMargin = 75;  // 5 pixels
// Client area of the 8850 x 4800 twips window until the shell reports its own.
constexpr int ClientWidth = 8730;
constexpr int ClientHeight = 4380;

}  // namespace

FrmTable::FrmTable() {
  ScaleWidth = ClientWidth;
  ScaleHeight = ClientHeight;
  HScroll1.Height = BarThickness;
  VScroll1.Width = BarThickness;
  cmdEditTable.Caption = "Edit Table";
  cmdEditTable.Width = 1215;
  cmdEditTable.Height = 375;
  cmdEditTable.Visible = false;
  PicTable.Left = PictureMargin;
  PicTable.Top = PictureMargin;
  PicTable.Width = ScaleWidth - VScroll1.Width - 2 * PictureMargin;
  PicTable.Height = ScaleHeight - HScroll1.Height;
}
