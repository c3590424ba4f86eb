// The Graph window's layout and events, and saving its picture.
#include <gtest/gtest.h>

#include <memory>

#include "drivers/SETOTHER.h"
#include "forms/SessionWindows.h"
#include "graphs/GraphWindow.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"
#include "support/RecordingSurface.h"

namespace {

// Each test starts from reset globals with one new graph session in window 1. Its blank y axis
// values leave the y range to be chosen when drawn.
class GraphWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUp();
    Integer newGraph = FileNewGraph;
    FileCommand(newGraph);
    G.TitleLines = {"Head"};
    G.XValues = {0, 1, 2, 3};
    G.ZValues = {0, 1};
    G.YValues = {{0, 0}, {0, 0.2f}, {0, 0.5f}, {0, 0.9f}};
    G.XAxis = {"x", "1", "3", "1"};
    G.YAxis = {"y", "", "", ""};
    Window().picPlot.Picture = picture;
  }

  static FrmGraph& Window() { return GraphForms[1]; }
  int Drawings() const { return static_cast<int>(picture->Of(DrawnOp::Kind::Box).size()); }

  RecordingPlatform recorder;
  std::shared_ptr<RecordingSurface> picture = std::make_shared<RecordingSurface>(7, 14);
};

TEST_F(GraphWindow, PictureFillsTheWindowWithTheButtonAtItsLowerRight) {
  // 9000 by 4500 twips is the new inner size: the picture and the hidden text box take all of it,
  // and the button keeps 100 twips from the right and bottom edges.
  frmGraph_Resize(1, 9000, 4500);
  const FrmGraph& w = Window();
  EXPECT_EQ(w.picPlot.Width, 9000);
  EXPECT_EQ(w.picPlot.Height, 4500);
  EXPECT_EQ(w.cmdEditGraph.Left + w.cmdEditGraph.Width, 9000 - 100);
  EXPECT_EQ(w.cmdEditGraph.Top + w.cmdEditGraph.Height, 4500 - 100);
  EXPECT_EQ(w.cmdEditGraph.Caption, "&Edit Graph");
  EXPECT_EQ(w.txtHide.Width, 9000);
  EXPECT_EQ(w.txtHide.Height, 4500);

  // A minimised window keeps its layout.
  Window().State = WindowState::Minimized;
  frmGraph_Resize(1, 2000, 300);
  EXPECT_EQ(w.picPlot.Width, 9000);
}

// The picture's pixel size is the box size divided by 15: 9000 / 15 is 600 and 6000 / 15 is 400. A
// redraw needs both a valid result and a changed size; 6015 twips makes the height 401, which
// draws once and hides txtHide.
TEST_F(GraphWindow, AResizedPictureIsRedrawnOnlyWhileItsResultIsValid) {
  G.ResultValid = FalseFlag;
  frmGraph_Resize(1, 9000, 6000);
  EXPECT_EQ(Drawings(), 0);
  EXPECT_EQ(picture->width, 600);  // the picture follows its box, in pixels
  EXPECT_EQ(picture->height, 400);
  G.ResultValid = TrueFlag;
  frmGraph_Resize(1, 9000, 6000);  // same size: no resize of the picture
  EXPECT_EQ(Drawings(), 0);
  frmGraph_Resize(1, 9000, 6015);
  EXPECT_EQ(Drawings(), 1);
  EXPECT_FALSE(Window().txtHide.Visible);
  // The window of another session is not drawn with the current session's series.
  Integer newGraph = FileNewGraph;
  FileCommand(newGraph);
  G.ResultValid = TrueFlag;
  picPlot_Resize(1);
  // Still one drawing: window 1 no longer belongs to the current session.
  EXPECT_EQ(Drawings(), 1);
}

// The chosen name's extension is kept in whatever case it is typed; a name without one gets
// ".png". The saved size is the picture's pixel size, 9000 by 4500 twips giving 600 by 300.
TEST_F(GraphWindow, SavesTheDrawnPictureUnderTheChosenName) {
  frmGraph_Resize(1, 9000, 4500);
  Window().txtHide.Visible = false;
  recorder.fileNames = {"/tmp/curves.SVG", "/tmp/curves"};
  SaveGraphPicture(1);
  SaveGraphPicture(1);
  ASSERT_EQ(recorder.fileDialogs.size(), 2u);
  EXPECT_TRUE(recorder.fileDialogs[0].save);
  EXPECT_EQ(recorder.fileDialogs[0].filter, GraphPictureFilter);
  EXPECT_EQ(recorder.fileDialogs[0].proposedName, Window().Caption + ".png");
  ASSERT_EQ(recorder.picturesWritten.size(), 2u);
  EXPECT_EQ(recorder.picturesWritten[0].path, "/tmp/curves.SVG");
  EXPECT_EQ(recorder.picturesWritten[0].width, 600);
  EXPECT_EQ(recorder.picturesWritten[0].height, 300);
  EXPECT_EQ(recorder.picturesWritten[1].path, "/tmp/curves.png");  // no extension: PNG
  EXPECT_TRUE(recorder.messages.empty());
}

// A visible txtHide means no graph has been drawn yet, and then not even the file dialog opens. An
// empty name counts as Cancel and writes nothing. A write failure is shown after the fixed prefix
// with an exclamation icon.
TEST_F(GraphWindow, SavingReportsAFailureAndDoesNothingBeforeAGraphIsDrawn) {
  Window().txtHide.Visible = true;
  SaveGraphPicture(1);
  EXPECT_TRUE(recorder.fileDialogs.empty());

  Window().txtHide.Visible = false;
  recorder.fileNames = {""};  // Cancel
  SaveGraphPicture(1);
  EXPECT_TRUE(recorder.picturesWritten.empty());

  recorder.fileNames = {"/nowhere/graph.pdf"};
  recorder.pictureFailure = "cannot write /nowhere/graph.pdf";
  SaveGraphPicture(1);
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].text,
            "The picture was not saved: cannot write /nowhere/graph.pdf");
  EXPECT_EQ(recorder.messages[0].icon, MsgIcon::Exclamation);
}

// Only the extension of the last path part counts, read without regard to case, so a dot in a
// folder name or a bare "png" gives Unknown.
TEST(GraphFileFormatOf, ReadsTheExtensionInAnyCase) {
  EXPECT_EQ(GraphFileFormatOf("a.png"), GraphFileFormat::Png);
  EXPECT_EQ(GraphFileFormatOf("dir.x/A.SvG"), GraphFileFormat::Svg);
  EXPECT_EQ(GraphFileFormatOf("b.pdf"), GraphFileFormat::Pdf);
  EXPECT_EQ(GraphFileFormatOf("b.pdf.txt"), GraphFileFormat::Unknown);
  EXPECT_EQ(GraphFileFormatOf("dir.png/b"), GraphFileFormat::Unknown);
  EXPECT_EQ(GraphFileFormatOf("png"), GraphFileFormat::Unknown);
}

}  // namespace
