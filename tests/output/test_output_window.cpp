// The output window: its layout, its scroll bars and "Edit Output".
#include <gtest/gtest.h>

#include <functional>

#include "drivers/SETOTHER.h"
#include "forms/FrmEditTable.h"
#include "forms/FrmOutput.h"
#include "forms/SessionWindows.h"
#include "output/OutputWindow.h"
#include "output/TableWindows.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

namespace {

// Each test starts a fresh session and opens a new calculation whose form 1 holds two labelled
// parameters and one title line, then loads and draws the output window from them.
class OutputWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUp();
    Integer newCalculation = FileNewCalculation;
    FileCommand(newCalculation);
    FrmCalc& w = CalcForms[1];
    // LastPar 1 means positions 0 and 1 are in use, matching the two labels and values set below.
    G.LastPar = 1;
    w.cmdParLabel[0].Caption = "&Alpha";
    w.txtParValue[0].Text = "0.05";
    w.cmdParLabel[1].Caption = "&Power";
    w.txtParValue[1].Text = "0.8";
    G.TitleLines = {"Design"};
    frmOutput_Load();
    DrawOutputWindow();
  }
  // Tests set its answer to act in the Edit dialog while cmdEditOutput_Click has it open.
  DialogPlatform platform;
};

TEST_F(OutputWindow, ButtonsShareTheBottomEdgeAndTheLastSlot) {
  // Client area 582 x 292 pixels, buttons 81 x 25, right edge 582.
  const FrmOutput& f = frmOutput;
  // Positions are in twips, 15 per pixel, with buttons laid from the right edge; for example, Edit
  // stands at (582 - 243) * 15 = 5085.
  EXPECT_EQ(f.cmdEditOutput.Left, (582 - 3 * 81) * 15);
  EXPECT_EQ(f.cmdCancel.Left, (582 - 2 * 81) * 15);
  EXPECT_EQ(f.cmdCopyOutput.Left, (582 - 81) * 15);
  EXPECT_EQ(f.cmdPrintOutput.Left, f.cmdCopyOutput.Left);
  EXPECT_EQ(f.cmdEditOutput.Top, (292 - 25) * 15);
  // The horizontal bar fills the space left of the three button slots.
  EXPECT_EQ(f.HScroll1.Width, (582 - 3 * 81) * 15);
  // A small output needs no bars.
  EXPECT_FALSE(f.HScroll1.Visible);
  EXPECT_FALSE(f.VScroll1.Visible);
  // Narrower than three buttons, the first slots stop at the left edge.
  frmOutput_Resize(100 * 15, 292 * 15);
  EXPECT_EQ(f.cmdEditOutput.Left, 0);
  EXPECT_EQ(f.cmdCopyOutput.Left, 19 * 15);
  EXPECT_EQ(f.HScroll1.Width, 0);
}

TEST_F(OutputWindow, AResizeScrollsBackToTheTopLeftCorner) {
  // A picture larger than the 500 x 300 window needs both bars.
  SetOutputScrollBars(2000, 1500);
  frmOutput_Resize(500 * 15, 300 * 15);
  EXPECT_TRUE(frmOutput.HScroll1.Visible);
  EXPECT_TRUE(frmOutput.VScroll1.Visible);
  // Scroll values are negative offsets, so the picture's Left becomes -300 * 15 twips.
  frmOutput_HScroll1_Change(-300);
  frmOutput_VScroll1_Change(-200);
  EXPECT_EQ(frmOutput.picOutput.Left, -300 * 15);
  frmOutput_Resize(600 * 15, 400 * 15);
  EXPECT_EQ(frmOutput.HScroll1.Value, 0);
  EXPECT_EQ(frmOutput.VScroll1.Value, 0);
  EXPECT_EQ(frmOutput.picOutput.Left, 0);
  EXPECT_EQ(frmOutput.picOutput.Top, 0);
}

TEST_F(OutputWindow, EditOutputHidesTheTableControlsAndRedrawsUnlessCancelled) {
  frmEditTable_Load();
  SetColumnControlsVisible(frmEditTable, true);
  const std::string font = G.OutFontName;
  platform.answer = [] {
    frmEditTable.cmbFonts.Text = "Courier New";
    frmEditTable_cmdCancel_Click();
  };
  // Cancel must leave the font and AbortFlag as they were, yet the window is still redrawn.
  cmdEditOutput_Click();
  EXPECT_FALSE(frmEditTable.cmbCol.Visible);
  EXPECT_FALSE(frmEditTable.lblDec.Visible);
  EXPECT_EQ(frmEditTable.Caption, "Edit Output");
  EXPECT_EQ(frmEditTable.HelpContextID, 1012);
  EXPECT_FALSE(IsTrue(G.AbortFlag));
  EXPECT_EQ(G.OutFontName, font);
  EXPECT_EQ(frmOutput.VScroll1.Max, -5);  // one title line, one parameter line: 0 + 0 + 5 lines

  platform.answer = [] {
    frmEditTable.cmbFonts.Text = "Courier New";
    frmEditTable.txtTitle.Text = "New title\r\nsecond line";
    frmEditTable_cmdOK_Click();
  };
  // OK stores the chosen font and splits the title box at each CRLF into separate title lines.
  cmdEditOutput_Click();
  EXPECT_EQ(G.OutFontName, "Courier New");
  EXPECT_EQ(G.TitleLines, (std::vector<std::string>{"New title", "second line"}));
  // The picture grew by the second title line.
  EXPECT_EQ(frmOutput.VScroll1.Max, -6);
}

}  // namespace
