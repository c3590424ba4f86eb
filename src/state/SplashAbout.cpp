/*
 * Builds the splash window and the About box. Each is first replaced by a default-constructed
 * form, so nothing from an earlier showing survives. Their controls are then placed at fixed
 * coordinates, their texts set, and they are marked Loaded and Visible. Both show the same
 * VersionText. ShowAboutBox loads the box and hands it to the platform as a modal window;
 * AboutBoxOK unloads it.
 */
#include "state/SplashAbout.h"

#include "forms/FrmAboutBox.h"
#include "forms/FrmSplash.h"
#include "platform/Platform.h"
#include "state/StartUp.h"

namespace {

constexpr int VersionMajor = 1;
constexpr int VersionMinor = 0;
constexpr int VersionRevision = 8;

}  // namespace

std::string VersionText() {
  return "Version " + std::to_string(VersionMajor) + "." + std::to_string(VersionMinor) + "." +
         std::to_string(VersionRevision);
}

void LoadSplash() {
  frmSplash = FrmSplash{};
  frmSplash.Width = 7200;
  frmSplash.Height = 3900;
  // The frame is inset 60 on every side: 60 + 7080 + 60 = 7200 and 60 + 3780 + 60 = 3900.
  Place(frmSplash.Frame1, 60, 60, 7080, 3780);
  Place(frmSplash.imgLogo, 240, 240, 6600, 1200);
  Place(frmSplash.lblVersion, 240, 1530, 6600, 300);
  Place(frmSplash.lblPlatform, 240, 1950, 6600, 960);
  Place(frmSplash.lblHelp, 240, 3000, 6600, 600);
  frmSplash.lblVersion.Caption = VersionText();
  frmSplash.lblPlatform.Caption =
      "To start a new session open the &File menu and choose one of New Calculation, New Table, "
      "New Graph or New Monte Carlo Simulation. Then choose  from the &Test Procedures or "
      "&Sample Distributions menu.";
  frmSplash.lblHelp.Caption =
      "Press key F1 at any time to get an explanation of the current test or for any other "
      "assistance.";
  frmSplash.Loaded = true;
  frmSplash.Visible = true;
}

void UnloadSplash() { UnloadForm(frmSplash); }

void LoadAboutBox() {
  frmAboutBox = FrmAboutBox{};
  frmAboutBox.Width = 5400;
  frmAboutBox.Height = 2700;
  // The box is centred. On a screen 9600 wide, Left is (9600 - 5400) / 2 = 2100. A screen narrower
  // than the box gives a negative Left.
  frmAboutBox.Left = (platform().ScreenWidth() - frmAboutBox.Width) / 2;
  frmAboutBox.Top = (platform().ScreenHeight() - frmAboutBox.Height) / 2;
  frmAboutBox.Caption = std::string("About ") + AppTitle;
  Place(frmAboutBox.pic_ApplicationIcon, 240, 240, 720, 720);
  Place(frmAboutBox.lbl_ProgName, 1200, 240, 3900, 420);
  Place(frmAboutBox.lbl_Version, 1200, 720, 3900, 300);
  // A height of 0 makes the separator a horizontal line from 240 to 5100.
  Place(frmAboutBox.linSeparator, 240, 1320, 4860, 0);
  Place(frmAboutBox.cmd_OK, 3840, 1620, 1260, 420);
  frmAboutBox.lbl_ProgName.Caption = AppTitle;
  frmAboutBox.lbl_Version.Caption = VersionText();
  frmAboutBox.cmd_OK.Caption = "OK";
  frmAboutBox.Loaded = true;
  frmAboutBox.Visible = true;
}

void ShowAboutBox() {
  LoadAboutBox();
  // The box must be loaded before it is shown modally.
  platform().ShowModal(frmAboutBox);
}

void AboutBoxOK() { UnloadForm(frmAboutBox); }
