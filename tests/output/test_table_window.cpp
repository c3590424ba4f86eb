// The Table window's picture and scroll bars, and the format dialog with its title and font
// helpers.
#include <functional>

#include "TableFixture.h"
#include "drivers/SETOTHER.h"
#include "forms/SessionWindows.h"
#include "output/TableWindows.h"

namespace {

// Builds on the table layout fixture: opens a new table window and fills a 2 x 3 series. Picture
// reads the window's text through dynamic_cast to a reference, so it throws std::bad_cast unless
// the picture is a CharacterSurface.
class TableWindow : public TableLayout {
 protected:
  void SetUp() override {
    TableLayout::SetUp();
    Integer command = FileNewTable;
    FileCommand(command);
    Fill(2, 3);
  }
  static FrmTable& Window() { return TableForms[1]; }
  static std::string Picture() {
    return dynamic_cast<CharacterSurface&>(*Window().PicTable.Picture).Text();
  }

  DialogPlatform dialog;
};

}  // namespace

TEST_F(TableWindow, ScrollBarsShowOnlyForAPictureLargerThanTheWindow) {
  FrmTable& w = Window();
  // The window is sized to 600 x 300 pixels, given in twips.
  frmTable_Resize(1, 600 * 15, 300 * 15);
  // A 200 x 100 picture fits, so neither bar shows.
  SetScrollBars(w, 200, 100);
  EXPECT_FALSE(w.HScroll1.Visible);
  EXPECT_FALSE(w.VScroll1.Visible);
  SetScrollBars(w, 700, 100);
  EXPECT_TRUE(w.HScroll1.Visible);
  // Max holds the negative picture width, matching the negative values the Change handlers take.
  EXPECT_EQ(w.HScroll1.Max, -700);
  EXPECT_FALSE(w.VScroll1.Visible);
  // The layout counts 10 pixels of slack beside the vertical bar.
  SetScrollBars(w, 600 - 17 - 5, 100);
  MoveTableControls(w);
  EXPECT_TRUE(w.HScroll1.Visible);
  // The button sits at the right edge, 600 - 81 = 519 pixels, and the bar fills the space to its
  // left.
  EXPECT_EQ(w.cmdEditTable.Left, (600 - 81) * 15);
  EXPECT_EQ(w.cmdEditTable.Top, (300 - 25) * 15);
  EXPECT_EQ(w.HScroll1.Width, (600 - 81) * 15);
}

TEST_F(TableWindow, ScrollingMovesThePictureAndAResizeBringsItBack) {
  FrmTable& w = Window();
  SetScrollBars(w, 2000, 1000);
  // A value of -300 moves the picture to Left -300 * 15 = -4500 twips.
  HScroll1_Change(1, -300);
  VScroll1_Change(1, -120);
  EXPECT_EQ(w.PicTable.Left, -300 * 15);
  EXPECT_EQ(w.PicTable.Top, -120 * 15);
  // Any resize returns both bars to 0 and the picture to the corner.
  frmTable_Resize(1, 500 * 15, 400 * 15);
  EXPECT_EQ(w.HScroll1.Value, 0);
  EXPECT_EQ(w.VScroll1.Value, 0);
  EXPECT_EQ(w.PicTable.Left, 0);
  EXPECT_EQ(w.PicTable.Top, 0);
}

TEST_F(TableWindow, EditTableOkStoresFormatAndRedraws) {
  dialog.answer = [] {
    frmEditTable.cmbCol.Text = "2";
    frmEditTable.cmbDec.Text = "1";
    frmEditTable.txtTitle.Text = "New title\r\nSecond";
    frmEditTable.cmbSize.Text = "12";
    frmEditTable_cmdOK_Click();
  };
  cmdEditTable_Click(1);
  EXPECT_EQ(frmEditTable.Caption, "Edit Table");
  EXPECT_EQ(frmEditTable.HelpContextID, 1022);
  // Unlike Edit Output, Edit Table shows the column controls.
  EXPECT_TRUE(frmEditTable.cmbCol.Visible);
  EXPECT_EQ(G.TableColumns, 2);
  EXPECT_EQ(G.TableDecimals, 1);
  EXPECT_EQ(G.TitleLines, (std::vector<std::string>{"New title", "Second"}));
  EXPECT_EQ(G.OutFontSize, "12");
  EXPECT_NE(Picture().find("New title"), std::string::npos);
  // The redraw uses the stored single decimal, so cells appear as "0.1 ".
  EXPECT_NE(Picture().find("0.1 "), std::string::npos);
  EXPECT_FALSE(frmEditTable.Visible);
}

TEST_F(TableWindow, EditTableCancelKeepsEverythingAndDoesNotRedraw) {
  DrawTableWindow(Window());
  const std::string before = Picture();
  dialog.answer = [] {
    frmEditTable.cmbCol.Text = "1";
    frmEditTable.txtTitle.Text = "Other";
    frmEditTable_cmdCancel_Click();
  };
  cmdEditTable_Click(1);
  // The columns and the two title lines keep the values they held before the dialog.
  EXPECT_EQ(G.TableColumns, 4);
  EXPECT_EQ(G.TitleLines.size(), 2u);
  EXPECT_FALSE(IsTrue(G.AbortFlag));
  // An unchanged picture text shows that Cancel skipped the redraw.
  EXPECT_EQ(Picture(), before);
}

TEST_F(TableWindow, TypedColumnsBelowOneAreReadAsOneAndHalvesGoToEven) {
  const struct {
    const char* typed;
    Integer columns;
  } cases[] = {{"0", 1}, {"abc", 1}, {"-3", 1}, {"2.5", 2}, {"3.5", 4}, {"1e9", 32767}};
  for (const auto& c : cases) {
    // The lambda captures c by reference, so each pass types its own case.
    dialog.answer = [&] {
      frmEditTable.cmbCol.Text = c.typed;
      frmEditTable_cmdOK_Click();
    };
    cmdEditTable_Click(1);
    EXPECT_EQ(G.TableColumns, c.columns) << c.typed;
  }
}

TEST_F(TableWindow, TitleBoxLinesBecomeTitleLines) {
  const struct {
    std::string box;
    std::size_t lines;
  } cases[] = {{"a\r\nb\r\nc", 3}, {"a\r\nb\r\n", 2}, {"", 1}, {"\r\n\r\n", 2}};
  for (const auto& c : cases) {
    frmEditTable.txtTitle.Text = c.box;
    StoreTitleLines(frmEditTable);
    EXPECT_EQ(G.TitleLines.size(), c.lines) << c.box;
  }
  std::string twenty;
  for (int k = 0; k < 20; ++k) twenty += "line " + std::to_string(k) + "\r\n";
  frmEditTable.txtTitle.Text = twenty;
  StoreTitleLines(frmEditTable);
  // Twenty typed lines are cut to the first 16.
  ASSERT_EQ(G.TitleLines.size(), 16u);
  EXPECT_EQ(G.TitleLines[15], "line 15");
  // Writing back joins the stored lines with CRLF.
  ShowTitleLines(frmEditTable);
  EXPECT_EQ(frmEditTable.txtTitle.Text.substr(0, 8), "line 0\r\n");
}

TEST_F(TableWindow, FontHelpersShowAndStoreTheOutputFont) {
  // Loading fills sizes 6 to 28, ten column choices and decimals up to 8, and shows the current
  // font, Arial in bold.
  frmEditTable_Load();
  EXPECT_EQ(frmEditTable.cmbSize.Items.front(), "6");
  EXPECT_EQ(frmEditTable.cmbSize.Items.back(), "28");
  EXPECT_EQ(frmEditTable.cmbCol.Items.size(), 10u);
  EXPECT_EQ(frmEditTable.cmbDec.Items.back(), "8");
  EXPECT_EQ(frmEditTable.cmbFonts.Text, "Arial");
  EXPECT_EQ(frmEditTable.chkBold.Value, 1);
  frmEditTable.chkBold.Value = 0;
  frmEditTable.cmbFonts.Text = "Courier";
  // A font change updates only the preview; the globals change only once StoreFontSettings runs.
  frmEditTable_FontChanged(frmEditTable);
  EXPECT_EQ(frmEditTable.PreviewFontName, "Courier");
  EXPECT_FALSE(frmEditTable.PreviewBold);
  StoreFontSettings(frmEditTable);
  EXPECT_EQ(G.OutFontName, "Courier");
  EXPECT_EQ(G.OutFontBold, 0);
}
